# Sourced by play.sh, test.sh and bench.sh: installs the Debian packages the build needs, once.
INDUSTRY_PACKAGES=(
    cmake g++ make pkg-config clang libclang-rt-14-dev
    libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
    libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libpng-dev fonts-dejavu-core desktop-file-utils
    libstb-dev fonts-material-design-icons-iconfont
    xvfb xauth locales
    emscripten chromium nodejs python3
)

# The number formatting test runs under a comma-decimal locale, to show the game ignores it.
INDUSTRY_TEST_LOCALE=de_DE.UTF-8

as_root() {
    if [ "$(id -u)" -ne 0 ]; then
        sudo "$@"
    else
        "$@"
    fi
}

ensure_packages() {
    local missing=()
    for pkg in "${INDUSTRY_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done
    if [ ${#missing[@]} -eq 0 ]; then
        echo "== all build packages are present"
        return
    fi
    echo "== installing missing Debian packages: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}

ensure_test_locale() {
    if locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
        return
    fi
    echo "== generating the $INDUSTRY_TEST_LOCALE locale"
    as_root localedef -i de_DE -f UTF-8 "$INDUSTRY_TEST_LOCALE"
}

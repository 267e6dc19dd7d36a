# Sourced by the scripts that build: installs the Debian packages they need, once.
# Configuring and building the desktop game (configuring also looks for the test frameworks and Python).
INDUSTRY_GAME_PACKAGES=(
    cmake g++ make pkg-config libgtest-dev libgmock-dev nlohmann-json3-dev python3
    libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libpng-dev fonts-dejavu-core
    libstb-dev fonts-material-design-icons-iconfont
)
# The tests, the sanitizer and fuzzing builds and the benchmarks.
INDUSTRY_TEST_PACKAGES=(clang libclang-rt-14-dev libbenchmark-dev desktop-file-utils xvfb xauth locales)
# The browser build and its test in headless Chromium.
INDUSTRY_BROWSER_PACKAGES=(emscripten chromium nodejs)
INDUSTRY_PACKAGES=("${INDUSTRY_GAME_PACKAGES[@]}" "${INDUSTRY_TEST_PACKAGES[@]}" "${INDUSTRY_BROWSER_PACKAGES[@]}")

# The number formatting test runs under a comma-decimal locale, to show the game ignores it.
INDUSTRY_TEST_LOCALE=de_DE.UTF-8

as_root() {
    if [ "$(id -u)" -ne 0 ]; then
        sudo "$@"
    else
        "$@"
    fi
}

# ensure_packages [PACKAGE...]: the ones named, else every list above.
ensure_packages() {
    local wanted=("$@")
    [ ${#wanted[@]} -gt 0 ] || wanted=("${INDUSTRY_PACKAGES[@]}")
    local missing=()
    for pkg in "${wanted[@]}"; do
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

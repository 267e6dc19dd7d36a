# Sourced by play.sh, test.sh and bench.sh: installs the Debian packages the build needs, once.
INDUSTRY_PACKAGES=(
    cmake g++ make pkg-config clang libclang-rt-14-dev
    libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
    libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev fonts-dejavu-core
    xvfb xauth
    emscripten chromium nodejs python3
)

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
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        sudo="sudo"
    fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

# Shared by scripts/run, scripts/test, scripts/sanitize and scripts/bench: install what is missing, build,
# and run the suite away from the real user's files.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build"

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# The list: scripts/packages.txt, or the file given.
install_missing_packages() {
    local wanted missing=()
    wanted=$(grep -v '^#' "${1:-$ROOT/scripts/packages.txt}" | sed '/^\s*$/d')
    for p in $wanted; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        as_root apt-get update
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
    fi
}

# Configures and builds $BUILD; arguments go to the configure step.
build_all() {
    cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "$@"
    cmake --build "$BUILD" --parallel "${CORVYN_JOBS:-$(nproc)}"
}

# Runs the whole suite of $BUILD with a private HOME, XDG folders and an offscreen Qt, so no test
# reads or writes the real user's files or reaches their desktop; arguments go to ctest.
run_suite() {
    local sandbox
    sandbox="$(mktemp -d)"
    # shellcheck disable=SC2064 # the folder is fixed now, not when the trap runs
    trap "rm -rf '$sandbox'" EXIT
    mkdir -p "$sandbox/home" "$sandbox/config" "$sandbox/data" "$sandbox/runtime"
    chmod 700 "$sandbox/runtime"
    (
        export HOME="$sandbox/home" XDG_CONFIG_HOME="$sandbox/config" XDG_DATA_HOME="$sandbox/data" \
            XDG_RUNTIME_DIR="$sandbox/runtime" QT_QPA_PLATFORM=offscreen
        unset DISPLAY WAYLAND_DISPLAY CORVYN_SIM_DIR
        cd "$BUILD"
        ctest --output-on-failure --parallel "${CORVYN_JOBS:-$(nproc)}" --timeout 300 "$@"
    )
}

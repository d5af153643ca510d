# Shared by the scripts beside it, which source it.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages GROUP...: installs what is missing of those groups of packages.txt.
install_packages() {
    local group package missing=() as_root=()
    for group in "$@"; do
        for package in $(sed -n "/^\[$group\]/,/^\$/{/^[a-z]/p}" "$ROOT/scripts/packages.txt"); do
            dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
        done
    done
    ((${#missing[@]} > 0)) || return 0

    if ! command -v apt-get >/dev/null; then
        echo "There is no apt here. Trying anyway; the build needs what Debian calls: ${missing[*]}" >&2
        return 0
    fi
    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: builds in build/PRESET.
build() {
    local preset=$1
    shift
    [[ -f $ROOT/build/$preset/build.ninja ]] || cmake -S "$ROOT" --preset "$preset"
    cmake --build "$ROOT/build/$preset" -- "$@"
}

# Shared by the project's commands. Source it; it defines $root and the functions below.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

say() { printf '==> %s\n' "$*" >&2; }

# install_packages GROUP...: installs whatever is missing from those groups of packages.txt.
install_packages() {
    local group packages package missing=() as_root=()
    while read -r group packages; do
        [[ " $* " == *" $group "* ]] || continue
        for package in $packages; do
            [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
        done
    done <"$root/scripts/packages.txt"
    ((${#missing[@]})) || return 0

    say "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]: configures the preset and builds the targets, or everything.
build() {
    local preset=$1
    shift
    say "Building ${*:-everything} ($preset)"
    (cd "$root" && cmake --preset "$preset" --log-level=WARNING >/dev/null &&
        cmake --build --preset "$preset" --target "${@:-all}" >&2)
}

# run_tests PRESET
run_tests() {
    say "Running the tests ($1)"
    (cd "$root" && ctest --preset "$1" -j "$(nproc)")
}

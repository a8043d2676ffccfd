# What ./play, ./check and ./dev share. Sourced, with $root set to the top of the project.

export ASAN_SYMBOLIZER_PATH=/usr/bin/llvm-symbolizer-16
# Qt allocates so much that the default quarantine and stack depth would cost a third of the time of a scenario.
export ASAN_OPTIONS=quarantine_size_mb=32:malloc_context_size=10
export UBSAN_OPTIONS=print_stacktrace=1
export LSAN_OPTIONS=suppressions=$root/tests/support/foreign_leaks.txt:print_suppressions=0

install_packages() {
    local package missing=()
    for package in $(sed 's/#.*//' "$root/tools/packages.txt"); do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    if ((EUID != 0)); then
        command -v sudo >/dev/null || { echo "Missing packages, for someone with root to install: ${missing[*]}" >&2 && return 1; }
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# How many jobs a build or a test run may start: TOLLBRISK_JOBS, or one for each core.
jobs() {
    echo "${TOLLBRISK_JOBS:-$(nproc)}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING >/dev/null
    # The load limit lets several checkouts build at once without starving each other.
    ninja -C "$root/build/$preset" -j "$(jobs)" -l "$(($(nproc) * 2))" "$@" >&2
}

# Reads file names and formats the C++ and QML among them in place.
format_files() {
    local files
    files=$(while read -r file; do [[ ! -f $file ]] || echo "$file"; done)
    sed -nE '/\.(cpp|h)$/p' <<<"$files" | xargs -r -P "$(nproc)" -n 20 clang-format-16 -i
    sed -nE '/\.qml$/p' <<<"$files" | xargs -r -P "$(nproc)" -n 20 /usr/lib/qt6/bin/qmlformat -i
    # qmlformat leaves a backup beside each file.
    sed -nE 's/\.qml$/&~/p' <<<"$files" | xargs -r rm -f
}

# shellcheck shell=bash
# Shared by the scripts in scripts/: moves to the repository root and gives the helpers that
# every script uses. Source it; it is not a program of its own.

QM310_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
cd "$QM310_ROOT" || exit 1

# QM310_JOBS set in the environment limits the parallel jobs (several builds on one machine).
QM310_JOBS="${QM310_JOBS:-$(nproc 2>/dev/null || echo 2)}"

# A visible heading for each stage, so a long log shows where it failed.
stage() {
    printf '\n==> %s\n' "$*"
}

# timed NAME COMMAND...: runs COMMAND as a stage of that name and prints how long it took.
timed() {
    local name="$1"
    shift
    local t0=$SECONDS
    stage "$name"
    "$@"
    echo "($name: $((SECONDS - t0)) s)"
}

# configure_and_build BUILD_DIR [CMAKE_ARGS...]
configure_and_build() {
    local dir="$1"
    shift
    cmake -S . -B "$dir" "$@"
    cmake --build "$dir" -j "$QM310_JOBS"
}

# build_fuzz_targets BUILD_DIR: the libFuzzer targets need clang; only they and the libraries
# they link are built, not the whole tree.
build_fuzz_targets() {
    local dir="$1"
    if ! command -v clang++ >/dev/null 2>&1; then
        echo "clang++ is missing; run scripts/setup" >&2
        return 1
    fi
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQM310_FUZZ=ON \
        -DCMAKE_CXX_COMPILER=clang++
    cmake --build "$dir" -j "$QM310_JOBS" --target qm310_fuzz_targets
}

# fuzz_targets BUILD_DIR: the names of the fuzz targets that the build made, one a line.
fuzz_targets() {
    cat "$1/fuzz-targets.txt"
}

# run_fuzz_target BUILD_DIR TARGET OUT_DIR [LIBFUZZER_ARGS...]: runs one target from its seed
# corpus, keeps new inputs in OUT_DIR/corpus and findings in OUT_DIR/, prints the number of
# runs and fails on a finding. The committed seeds are read, never written.
run_fuzz_target() {
    local dir="$1" target="$2" out="$3"
    shift 3
    local bin="$dir/bin/$target"
    if [[ ! -x "$bin" ]]; then
        echo "$target was not built (see $dir)" >&2
        return 1
    fi
    mkdir -p "$out/corpus"
    local args=(-artifact_prefix="$out/" -timeout=10)
    if [[ -f "fuzz/dict/$target.dict" ]]; then
        args+=(-dict="fuzz/dict/$target.dict")
    fi
    local corpora=("$out/corpus")
    if [[ -d "fuzz/corpus/$target" ]]; then
        corpora+=("fuzz/corpus/$target")
    fi
    local log="$out/fuzz.log"
    local rc=0
    "$bin" "${args[@]}" "$@" "${corpora[@]}" >"$log" 2>&1 || rc=$?
    local done_line
    done_line="$(grep -E '^Done [0-9]+ runs' "$log" | tail -n 1 || true)"
    if [[ $rc -ne 0 ]]; then
        tail -n 60 "$log" >&2
        echo "$target: FINDING (exit $rc); the input is in $out/, the log in $log" >&2
        return 1
    fi
    echo "$target: ${done_line:-finished (no run count in $log)}"
}

# The wine of Debian's wine64 package, for the Windows build's tests; the toolchain file names
# the same program as the tests' emulator.
QM310_WINE=/usr/lib/wine/wine64
QM310_WINESERVER=/usr/lib/wine/wineserver

# with_wine_prefix DIR COMMAND...: runs COMMAND with wine set up for a console program in the
# prefix DIR (no display, no debug output, no .NET or HTML engine to install).
with_wine_prefix() {
    local dir="$1"
    shift
    WINEPREFIX="$dir" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" "$@"
}

# start_wine_prefix DIR: creates the prefix if it is new (the first start of wine takes a while)
# and waits until wine is done with it.
start_wine_prefix() {
    local dir="$1"
    with_wine_prefix "$dir" "$QM310_WINE" wineboot.exe --init
    with_wine_prefix "$dir" "$QM310_WINESERVER" -w
}

# stop_wine_prefix DIR: ends the wine server of this prefix, and only that one.
stop_wine_prefix() {
    with_wine_prefix "$1" "$QM310_WINESERVER" -k 2>/dev/null || true
}

# make_package BUILD_DIR OUT_DIR: the Debian package of a configured and built tree, made by
# CPack into OUT_DIR; prints the package's path.
make_package() {
    local dir="$1" out="$2"
    rm -rf "$out"
    mkdir -p "$out"
    cpack --config "$dir/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || {
        tail -n 40 "$out/cpack.log" >&2
        return 1
    }
    local packages=("$out"/qm310_*.deb)
    if [[ ! -f ${packages[0]} ]]; then
        echo "CPack made no qm310_*.deb in $out (see $out/cpack.log)" >&2
        return 1
    fi
    echo "${packages[0]}"
}

# shellcheck shell=bash
# The checks of scripts/windows, each in a fresh wine prefix of its own under
# build-windows-gui/checks/: the setup program, qm310-cli.exe against the Linux qm310-cli, the
# window on a virtual display, and reads and writes of the simulated radio through a wine COM
# port. Sourced by scripts/windows after the build, with $host, $gui and $qt_dir set.

checks="$QM310_ROOT/$gui/checks"  # wine wants absolute paths
# Wine names its files on this machine in the locale's character set: the setup's shortcut
# named in Chinese needs UTF-8 (a fresh machine's C locale would lose it).
export LC_ALL=C.UTF-8
version="$(sed -n 's/^project(qm310 VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
package_name="qm310-$version-win64"
failures=0
sim_pids=()
xvfb_pid=""

check_fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

check_ok() {
    echo "ok: $*"
}

stop_checks() {
    local pid prefix
    for pid in "${sim_pids[@]}" $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
    done
    for prefix in "$checks"/*/wine; do
        if [[ -d $prefix ]]; then stop_wine_prefix "$prefix"; fi
    done
}

wine_in() {
    local prefix="$1"
    shift
    with_wine_prefix "$prefix" "$QM310_WINE" "$@"
}

# A Windows path for a file of this machine, as wine sees it (drive Z: is the root).
windows_path() {
    local path
    path="$(realpath -m "$1")"
    echo "Z:${path//\//\\}"
}

# start_sim DIR ARGS...: starts qm310-sim with its output in DIR; its device in $sim_device.
start_sim() {
    local dir="$1"
    shift
    mkdir -p "$dir"
    : >"$dir/sim.out"
    "$host/bin/qm310-sim" "$@" >"$dir/sim.out" 2>"$dir/sim.err" &
    sim_pid=$!
    sim_pids+=("$sim_pid")
    local tries
    for tries in $(seq 100); do
        [[ -s $dir/sim.out ]] && break
        sleep 0.1
    done
    sim_device="$(head -n 1 "$dir/sim.out")"
    [[ $sim_device == /dev/* ]] || { cat "$dir/sim.err" >&2; return 1; }
}

stop_sim() {
    kill "$sim_pid" 2>/dev/null || true
    wait "$sim_pid" 2>/dev/null || true
}

# map_com_ports PREFIX LINK...: COM1 (COM2, ...) of the prefix is the fixed path LINK (a link to a
# simulator's pseudo-terminal, renewed for every simulator), and no other COM port of 1 to 20
# leads anywhere: wine would otherwise give COM2 to the machine's /dev/ttyS0, on which its serial
# emulation of a port with modem lines hangs the window's look at the ports at start-up.
map_com_ports() {
    local prefix="$1" n
    shift
    local links=("$@")
    # One import of all twenty slots: a single start of wine, and a failure that says so
    # instead of ending the checks without a word under set -e.
    local reg="$prefix/com-ports.reg" out
    {
        printf 'Windows Registry Editor Version 5.00\r\n\r\n'
        printf '[HKEY_LOCAL_MACHINE\\Software\\Wine\\Ports]\r\n'
        for n in $(seq 1 20); do
            printf '"COM%d"="%s"\r\n' "$n" "${links[n - 1]:-}"
        done
    } >"$reg"
    if ! out="$(wine_in "$prefix" reg import "$(windows_path "$reg")" 2>&1)"; then
        echo "could not map the COM ports in $prefix: $out" >&2
        return 1
    fi
    # Wine takes the mapping when its server starts.
    stop_wine_prefix "$prefix"
    with_wine_prefix "$prefix" "$QM310_WINESERVER" -w
}

# A fresh prefix for every check: a copy of a pristine one that wineboot made and that no
# program has run in, made again when wine changes (its first start takes a while).
make_prefixes() {
    local pristine="$QM310_ROOT/$gui/wine-pristine" wine_version
    wine_version="$("$QM310_WINE" --version 2>/dev/null || echo unknown)"
    if [[ $(cat "$pristine.version" 2>/dev/null) != "$wine_version" || ! -d $pristine ]]; then
        rm -rf "$pristine"
        start_wine_prefix "$pristine" >/dev/null 2>&1
        stop_wine_prefix "$pristine"
        echo "$wine_version" >"$pristine.version"
    fi
    # The Windows system folders (some 700 MB that wine writes once, at wineboot) are shared as
    # hard links; every other file (the registry, the .ini files) is a copy of its own.
    local name
    for name in "$@"; do
        rm -rf "${checks:?}/$name"
        mkdir -p "$checks/$name"
        cp -al "$pristine" "$checks/$name/wine"
        find "$checks/$name/wine" -type f -links +1 ! -path '*/drive_c/windows/system32/*' \
            ! -path '*/drive_c/windows/syswow64/*' -exec sh -c \
            'for f in "$@"; do cp -p "$f" "$f.copy" && mv -f "$f.copy" "$f"; done' _ {} +
    done
}

# session_time TRANSCRIPT: the time of its last session, in seconds.
session_time() {
    sed -n 's/^= session: .*, \([0-9.]*\) s$/\1/p' "$1" | tail -n 1
}

# same_transcript A B: the bytes both ways are the same, session line times left out.
same_transcript() {
    cmp -s <(sed 's/, [0-9.]* s$//' "$1") <(sed 's/, [0-9.]* s$//' "$2")
}

# within_time WINE LINUX WHAT: the wine program's session takes at most 1.05 times the Linux one's.
within_time() {
    local wine_time="$1" linux_time="$2" what="$3"
    if awk -v w="$wine_time" -v l="$linux_time" 'BEGIN { exit !(w <= 1.05 * l) }'; then
        check_ok "$what: $wine_time s under wine, $linux_time s on Linux ($(awk -v w="$wine_time" \
            -v l="$linux_time" 'BEGIN { printf "%.3f", w / l }') times)"
    else
        check_fail "$what: $wine_time s under wine, more than 1.05 times Linux's $linux_time s"
    fi
}

# shellcheck source=windows_install_checks.sh
source scripts/lib/windows_install_checks.sh
# shellcheck source=windows_cli_checks.sh
source scripts/lib/windows_cli_checks.sh
# shellcheck source=windows_gui_checks.sh
source scripts/lib/windows_gui_checks.sh

# in_parallel NAME... : runs the checks named (functions) at once, each with its output in a log
# of its own that follows in order, with its time; the failures add up.
in_parallel() {
    local name pids=() started=$SECONDS
    for name in "$@"; do
        (
            failures=0
            t0=$SECONDS
            "$name" || check_fail "$name stopped"
            echo "($name: $((SECONDS - t0)) s)"
            exit $((failures > 0 ? 1 : 0))
        ) >"$checks/$name.log" 2>&1 &
        pids+=($!)
    done
    local k
    for k in "${!pids[@]}"; do
        wait "${pids[$k]}" || failures=$((failures + 1))
        cat "$checks/${*:k+1:1}.log"
    done
    echo "(all at once: $((SECONDS - started)) s)"
}

# QM310_WINDOWS_CHECKS names the checks to run (default all: install cli com gui). The checks
# that time a session run alone; the others run side by side before them.
run_windows_checks() {
    local wanted=(${QM310_WINDOWS_CHECKS:-install cli com gui}) prefixes=() side_by_side=() name
    for name in "${wanted[@]}"; do
        case "$name" in
            install) prefixes+=(install) side_by_side+=(check_setup) ;;
            cli) prefixes+=(cli) side_by_side+=(check_cli_files) ;;
            com) prefixes+=(com errors) side_by_side+=(check_cli_radio_errors) ;;
            gui) prefixes+=(gui) ;;
            *) check_fail "no check named $name" ;;
        esac
    done
    trap stop_checks EXIT
    mkdir -p "$checks"
    timed "fresh wine prefixes" make_prefixes "${prefixes[@]}"
    if [[ ${#side_by_side[@]} -gt 0 ]]; then
        timed "the setup program, qm310-cli.exe's files and its exit codes on the radio" \
            in_parallel "${side_by_side[@]}"
    fi
    for name in "${wanted[@]}"; do
        case "$name" in
            com) timed "reads and writes through a wine COM port (qm310-cli.exe)" check_cli_radio ;;
            gui) timed "the window under wine on a virtual display" check_window ;;
        esac
    done
    stop_checks
    trap - EXIT
    if [[ $failures -ne 0 ]]; then
        echo "$failures Windows check(s) failed" >&2
        return 1
    fi
}

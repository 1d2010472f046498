# shellcheck shell=bash
# scripts/windows: qm310-cli.exe under wine against the Linux qm310-cli, on files and on the
# simulated radio through a wine COM port. Sourced by windows_checks.sh.

# The inputs both programs get: a profile, another that differs, its JSON and CSV, a bad JSON.
make_cli_inputs() {
    local in="$1" cli="$QM310_ROOT/$host/bin/qm310-cli"
    mkdir -p "$in"
    "$cli" import resources/demo-radio.json "$in/demo.DAT" >/dev/null
    "$cli" export "$in/demo.DAT" "$in/demo.json"
    "$cli" export "$in/demo.DAT" "$in/demo.csv"
    sed '0,/"high"/s//"low"/' "$in/demo.json" >"$in/other.json"
    "$cli" import "$in/other.json" "$in/other.DAT" >/dev/null
    sed '0,/"high"/s//"loud"/' "$in/demo.json" >"$in/bad.json"
}

# NAME|ARGUMENTS|FILES WRITTEN: the commands of the README's table and the error cases of its
# exit codes (0, 1, 2, 3; the radio's 1, 3, 4 and 5 follow with the COM port).
cli_file_cases=(
    "show|show demo.DAT|"
    "export-stdout|export demo.DAT|"
    "export-json|export demo.DAT out.json|out.json"
    "export-csv|export demo.DAT out.csv|out.csv"
    "import-json|import demo.json out.DAT|out.DAT"
    "import-csv|import demo.csv out.DAT --base other.DAT|out.DAT"
    "diff|diff demo.DAT other.DAT|"
    "diff-same|diff demo.DAT demo.DAT|"
    "hex|hex demo.DAT|"
    "card|card demo.DAT card.html|card.html"
    "card-zh|card demo.DAT card.html --language zh|card.html"
    "unknown-command|frobnicate demo.DAT|"
    "missing-argument|export|"
    "bad-json-value|import bad.json out.DAT|out.DAT"
    "missing-file|show missing.DAT|"
    "not-a-profile|show demo.json|"
    "output-is-input|export demo.DAT demo.DAT|"
)

# run_cli_case DIR COMMAND...: runs in DIR, keeps standard output and the exit code there.
run_cli_case() {
    local dir="$1"
    shift
    local rc=0
    (cd "$dir" && "$@" >stdout 2>stderr) || rc=$?
    echo "$rc" >"$dir/exit-code"
}

check_cli_files() {
    local dir="$checks/cli" prefix="$checks/cli/wine" exe
    exe="$(windows_path "$gui/packages/$package_name/qm310-cli.exe")"
    make_cli_inputs "$dir/in"
    local entry name args files side bad=0 count=0
    for entry in "${cli_file_cases[@]}"; do
        IFS='|' read -r name args files <<<"$entry"
        for side in linux windows; do
            rm -rf "${dir:?}/$side/$name"
            mkdir -p "$dir/$side/$name"
            cp "$dir"/in/* "$dir/$side/$name/"
        done
        # shellcheck disable=SC2086  # the arguments are words of the table
        run_cli_case "$dir/linux/$name" "$QM310_ROOT/$host/bin/qm310-cli" $args
        # shellcheck disable=SC2086
        run_cli_case "$dir/windows/$name" with_wine_prefix "$prefix" "$QM310_WINE" "$exe" $args
        local file
        for file in stdout exit-code $files; do
            # A file that neither wrote (a refused import) is the same on both sides.
            [[ ! -e $dir/linux/$name/$file && ! -e $dir/windows/$name/$file ]] && continue
            if ! cmp -s "$dir/linux/$name/$file" "$dir/windows/$name/$file"; then
                check_fail "qm310-cli $args: $file differs (see $dir/{linux,windows}/$name)"
                bad=1
            fi
        done
        count=$((count + 1))
    done
    if [[ $bad -eq 0 ]]; then
        check_ok "qm310-cli.exe gave the same standard output, files and exit code as qm310-cli in $count cases"
    fi
    local codes
    codes="$(cat "$dir"/windows/*/exit-code | sort -u | tr '\n' ' ')"
    [[ $codes == "0 1 2 3 " ]] || check_fail "the cases gave the exit codes $codes, not 0 1 2 3"
}

# radio_case BASE PORT NAME SIDE SIM_ARGS... -- CLI_ARGS...: one session of a program with a fresh
# simulator on demo.DAT, linked at BASE/PORT-link, which the prefix BASE/wine has as its COM port
# PORT; PORT in CLI_ARGS becomes the Linux device or that COM port. The simulator's transcript
# and saved memory and the program's output and exit code are kept in BASE/NAME/SIDE.
radio_case() {
    local base="$1" port="$2" name="$3" side="$4"
    shift 4
    local sim_args=() cli_args=()
    while [[ $1 != -- ]]; do
        sim_args+=("$1")
        shift
    done
    shift
    local dir="$base/$name/$side"
    rm -rf "$dir"
    mkdir -p "$dir/data"
    cp "$base/demo.DAT" "$base/other.DAT" "$dir/"
    start_sim "$dir" --image "$dir/demo.DAT" --save "$dir/saved.DAT" --transcript "$dir/transcript" \
        "${sim_args[@]}"
    ln -sfn "$sim_device" "$base/$port-link"
    local arg
    for arg in "$@"; do
        if [[ $arg == PORT ]]; then
            [[ $side == linux ]] && cli_args+=("$sim_device") || cli_args+=("$port")
        else
            cli_args+=("$arg")
        fi
    done
    if [[ $side == linux ]]; then
        QM310_DATA_DIR="$dir/data" run_cli_case "$dir" "$QM310_ROOT/$host/bin/qm310-cli" \
            "${cli_args[@]}"
    else
        QM310_DATA_DIR="$(windows_path "$dir/data")" run_cli_case "$dir" with_wine_prefix \
            "$base/wine" "$QM310_WINE" "$(windows_path "$gui/packages/$package_name/qm310-cli.exe")" \
            "${cli_args[@]}"
    fi
    stop_sim
    # The port's own name is the one thing the two may say differently.
    sed -i "s|$sim_device|PORT|g; s|$port|PORT|g" "$dir/stdout"
}

# compare_radio_case NAME WHAT [FILE]: both sides gave the same transcript, output and exit code
# (and FILE).
compare_radio_case() {
    local name="$1" what="$2" file="${3:-}" dir="$checks/com/$1"
    local part
    for part in stdout exit-code $file; do
        cmp -s "$dir/linux/$part" "$dir/windows/$part" ||
            check_fail "$what: $part differs (see $dir)"
    done
    if same_transcript "$dir/linux/transcript" "$dir/windows/transcript"; then
        check_ok "$what: the same bytes both ways, $(grep -c '^>' "$dir/linux/transcript") commands, $(sed -n 's/^= session: \(.*\), [0-9.]* s$/\1/p' "$dir/linux/transcript")"
    else
        check_fail "$what: the transcripts differ ($dir/{linux,windows}/transcript)"
    fi
}

# timed_radio_pair NAME WHAT SIM_ARGS... -- CLI_ARGS...: the Linux program, then the wine one, on
# COM1 of the prefix com, and the wine side's session takes at most 1.05 times as long. The
# machine may be busy with other work: a pair over the time is run once more, and the shorter
# session of each side counts.
timed_radio_pair() {
    local name="$1" what="$2"
    shift 2
    local linux_time wine_time
    radio_case "$checks/com" COM1 "$name" linux "$@"
    radio_case "$checks/com" COM1 "$name" windows "$@"
    linux_time="$(session_time "$checks/com/$name/linux/transcript")"
    wine_time="$(session_time "$checks/com/$name/windows/transcript")"
    if ! awk -v w="$wine_time" -v l="$linux_time" 'BEGIN { exit !(w <= 1.05 * l) }'; then
        echo "$what: $wine_time s under wine against $linux_time s on Linux; once more"
        local first_linux="$linux_time" first_wine="$wine_time"
        radio_case "$checks/com" COM1 "$name" linux "$@"
        radio_case "$checks/com" COM1 "$name" windows "$@"
        linux_time="$(printf '%s\n' "$first_linux" "$(session_time "$checks/com/$name/linux/transcript")" | sort -n | head -n 1)"
        wine_time="$(printf '%s\n' "$first_wine" "$(session_time "$checks/com/$name/windows/transcript")" | sort -n | head -n 1)"
    fi
    within_time "$wine_time" "$linux_time" "$what"
}

check_cli_radio() {
    local dir="$checks/com"
    make_cli_inputs "$dir/in"
    cp "$dir/in/demo.DAT" "$dir/in/other.DAT" "$dir/"
    map_com_ports "$dir/wine" "$dir/COM1-link"
    timed_radio_pair read "qm310-cli read at 9600 baud" --baud 9600 -- read --port PORT out.DAT
    compare_radio_case read "qm310-cli read at 9600 baud" out.DAT
    cmp -s "$dir/read/windows/out.DAT" "$dir/demo.DAT" || check_fail "the read profile is not the radio's"
    timed_radio_pair write "qm310-cli write at 9600 baud" --baud 9600 -- write --port PORT other.DAT
    compare_radio_case write "qm310-cli write at 9600 baud" saved.DAT
    cmp -s "$dir/write/windows/saved.DAT" "$dir/other.DAT" || check_fail "the radio does not hold what was written"
}

# The radio's exit codes of the README's table, each case on a COM port of its own at once.
check_cli_radio_errors() {
    local dir="$checks/errors" entry k=0 pids=() cases=(
        "no-answer|1|--fault no-answer|read --port PORT out.DAT"
        "verify-differs|4|--fault corrupt-write:0x012F|write --port PORT other.DAT --verify"
        "broke-off|5|--fault silent-after:3|write --port PORT other.DAT"
    )
    make_cli_inputs "$dir/in"
    cp "$dir/in/demo.DAT" "$dir/in/other.DAT" "$dir/"
    map_com_ports "$dir/wine" "$dir/COM1-link" "$dir/COM2-link" "$dir/COM3-link"
    for entry in "${cases[@]}"; do
        k=$((k + 1))
        (
            IFS='|' read -r name code sim_args cli_args <<<"$entry"
            for side in linux windows; do
                # shellcheck disable=SC2086  # words of the table
                radio_case "$dir" "COM$k" "$name" "$side" $sim_args -- $cli_args
            done
        ) &
        pids+=($!)
    done
    wait "${pids[@]}"
    local name code sim_args cli_args
    for entry in "${cases[@]}"; do
        IFS='|' read -r name code sim_args cli_args <<<"$entry"
        if [[ $(cat "$dir/$name/linux/exit-code") == "$code" &&
            $(cat "$dir/$name/windows/exit-code") == "$code" ]]; then
            check_ok "$name: exit code $code from both"
        else
            check_fail "$name: exit codes $(cat "$dir/$name/linux/exit-code") on Linux and $(cat "$dir/$name/windows/exit-code") under wine, not $code"
        fi
    done
    # A port that does not open: COM9 leads nowhere under wine, and a device that is not there.
    local rc=0 linux_rc=0
    with_wine_prefix "$dir/wine" "$QM310_WINE" "$(windows_path "$gui/packages/$package_name/qm310-cli.exe")" \
        read --port COM9 "$(windows_path "$dir/none.DAT")" >/dev/null 2>&1 || rc=$?
    "$host/bin/qm310-cli" read --port /dev/qm310-no-such-port "$dir/none.DAT" >/dev/null 2>&1 ||
        linux_rc=$?
    if [[ $rc -eq 3 && $linux_rc -eq 3 ]]; then
        check_ok "a port that does not open: exit code 3 from both"
    else
        check_fail "a port that does not open gave exit code $linux_rc on Linux and $rc under wine, not 3"
    fi
}

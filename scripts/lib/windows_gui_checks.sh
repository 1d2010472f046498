# shellcheck shell=bash
# scripts/windows: qm310.exe from the portable zip under wine on a virtual display: its window
# with the toolbar icons, the logo and the Chinese captions, English after the language switch,
# and the window's Read and Write on COM1 against the Linux window's. Sourced by windows_checks.sh.

# start_display: a virtual screen at 96 dpi, in $DISPLAY.
start_display() {
    local fd_file="$checks/gui/display"
    : >"$fd_file"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp 3>"$fd_file" 2>"$checks/gui/xvfb.log" &
    xvfb_pid=$!
    local tries
    for tries in $(seq 100); do
        [[ -s $fd_file ]] && break
        sleep 0.1
    done
    export DISPLAY=":$(cat "$fd_file")"
}

# wait_for PREDICATE SECONDS WHAT: polls until the predicate holds.
wait_for() {
    wait_for_quietly "$1" "$2" && return 0
    check_fail "gave up waiting for $3 after $2 s"
    return 1
}

wait_for_quietly() {
    local predicate="$1" seconds="$2" tries
    for tries in $(seq $((seconds * 10))); do
        if eval "$predicate"; then
            return 0
        fi
        sleep 0.1
    done
    return 1
}

sessions_in() {
    grep -c '^= session' "$1" 2>/dev/null || true
}

# The main window of the program on the display (its title begins with QM310).
find_window() {
    window_id="$(xdotool search --onlyvisible --name '^QM310' 2>/dev/null | head -n 1 || true)"
    [[ -n $window_id ]]
}

# shot FILE: the window as the screen shows it.
shot() {
    local WINDOW X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$window_id")"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$1"
}

# colour_count FILE GEOMETRY COLOUR: the pixels of about that colour in the part of the picture.
colour_count() {
    convert "$1" -crop "$2" +repage -fuzz 8% -fill black +opaque "$3" -fill white -opaque "$3" \
        -format '%[fx:round(mean*w*h)]' info:
}

# ink FILE GEOMETRY: the dark pixels (text) in the part of the picture.
ink() {
    convert "$1" -crop "$2" +repage -colorspace gray -threshold 45% -negate \
        -format '%[fx:round(mean*w*h)]' info:
}

# check_picture FILE LANGUAGE: the toolbar's icons and the logo are drawn (their own colours at
# their places) and the captions are text. The places are the window's layout at 96 dpi.
check_picture() {
    local file="$1" language="$2" good=1 entry
    for entry in "toolbar open icon|160x34+0+16|#f6c945|20" "toolbar save icon|160x34+0+16|#2b6cb0|20" \
        "toolbar read icon|160x34+0+16|#9ae6b4|4" "toolbar write icon|160x34+0+16|#fbd38d|4" \
        "logo letters|220x90+0+70|#2b6cb0|150" "logo waves|220x90+0+70|#63b3ed|10"; do
        local what geometry colour least count
        IFS='|' read -r what geometry colour least <<<"$entry"
        count="$(colour_count "$file" "$geometry" "$colour")"
        if [[ $count -lt $least ]]; then
            check_fail "$language window: the $what ($colour) has $count pixels, fewer than $least ($file)"
            good=0
        fi
    done
    local menu header
    menu="$(ink "$file" 700x20+0+0)"
    header="$(ink "$file" 690x18+10+214)"
    if [[ $menu -lt 300 || $header -lt 100 ]]; then
        check_fail "$language window: the captions are missing (menu $menu, table header $header dark pixels; $file)"
        good=0
    fi
    if [[ $good -eq 1 ]]; then
        check_ok "$language window: toolbar icons, logo and captions drawn (menu $menu, table header $header dark pixels; $file)"
    fi
}

# Whether the line has carried bytes since the last session ended: a new session has begun.
session_begun() {
    [[ -s $1 ]] && [[ $(tail -n 1 "$1") != =* ]]
}

# run_session TRANSCRIPT KEYS WHAT: presses the keys until a session begins (the window takes
# them once the last session is over and its controls are back), then waits for its end.
run_session() {
    local transcript="$1" keys="$2" what="$3" before tries
    before="$(sessions_in "$transcript")"
    for tries in $(seq 30); do
        xdotool windowfocus --sync "$window_id" key --clearmodifiers "$keys"
        wait_for_quietly "session_begun '$transcript' || [[ \$(sessions_in '$transcript') -gt $before ]]" 2 &&
            break
    done
    wait_for "[[ \$(sessions_in '$transcript') -gt $before ]]" 60 "$what"
}

# read_and_write TRANSCRIPT: Ctrl+R and the read's session, Ctrl+W and the write's.
read_and_write() {
    run_session "$1" ctrl+r "the window's read" && run_session "$1" ctrl+w "the window's write"
}

# nth_session FILE N: the lines of the Nth session.
nth_session() {
    awk -v n="$2" 'k == n - 1 { print } /^= session/ { k++ }' "$1"
}

check_window() {
    local dir="$checks/gui" prefix="$checks/gui/wine"
    start_display
    make_cli_inputs "$dir/in"
    # The window asks before it writes channels that the channel check finds something in, as it
    # does the demo's FRS channel (a repeater's split, wide): the radio's profile here is the demo
    # with that channel simplex and narrow, which the check has nothing against.
    sed '/"rxFrequency": "462.56250"/,/"scanAdd"/{s/"467.56250"/"462.56250"/; s/"wide"/"narrow"/}' \
        resources/demo-radio.json >"$dir/in/radio.json"
    "$host/bin/qm310-cli" import "$dir/in/radio.json" "$dir/in/radio.DAT" >/dev/null
    "$host/bin/qm310-cli" check "$dir/in/radio.DAT" >/dev/null ||
        check_fail "the channel check finds something in the window's profile ($dir/in/radio.DAT)"

    # The Linux window first, with a scratch settings folder whose COM1 is the simulator.
    start_sim "$dir/linux" --image "$dir/in/radio.DAT" --transcript "$dir/linux/transcript"
    mkdir -p "$dir/linux/config" "$dir/linux/data"
    printf '[ports]\nCOM1=%s\n' "$sim_device" >"$dir/linux/config/qm310.ini"
    printf '\000\001\000' >"$dir/linux/config/parameter"
    QM310_CONFIG_DIR="$dir/linux/config" QM310_DATA_DIR="$dir/linux/data" QT_QPA_PLATFORM=xcb \
        XDG_RUNTIME_DIR="$dir/linux" "$host/bin/qm310" >"$dir/linux/qm310.log" 2>&1 &
    local linux_pid=$!
    wait_for find_window 60 "the Linux window" && read_and_write "$dir/linux/transcript"
    kill "$linux_pid" 2>/dev/null || true
    wait "$linux_pid" 2>/dev/null || true
    stop_sim

    # The portable folder of the zip, started on COM1 in Chinese as its parameter file says.
    local folder="$prefix/drive_c/$package_name"
    (cd "$prefix/drive_c" && cmake -E tar xf "$QM310_ROOT/$gui/packages/$package_name.zip")
    printf '\000\001\000' >"$folder/parameter"
    map_com_ports "$prefix" "$(realpath -m "$dir/com1")"
    start_sim "$dir/windows" --image "$dir/in/radio.DAT" --transcript "$dir/windows/transcript"
    ln -sfn "$sim_device" "$dir/com1"
    wine_in "$prefix" "C:\\$package_name\\qm310.exe" >"$dir/windows/qm310.log" 2>&1 &
    wait_for find_window 60 "the window under wine" || return 1
    local title
    title="$(xdotool getwindowname "$window_id")"
    [[ $title == QM310对讲机编程软件* ]] || check_fail "the window's title is \"$title\", not Chinese"
    wait_for "shot '$dir/window-zh.png' && [[ \$(colour_count '$dir/window-zh.png' 220x90+0+70 '#2b6cb0') -gt 150 ]]" \
        30 "the window to be painted"
    check_picture "$dir/window-zh.png" Chinese
    read_and_write "$dir/windows/transcript"
    shot "$dir/window-zh-read.png"

    # Languages (Alt+L), its second item: English.
    xdotool windowfocus --sync "$window_id" key --clearmodifiers alt+l
    sleep 0.5
    xdotool key --clearmodifiers Down
    sleep 0.3
    shot "$dir/window-zh-menu.png"
    xdotool key --clearmodifiers Return
    # The title is marked with "*" while the window holds what no file has.
    wait_for "[[ \$(xdotool getwindowname '$window_id') == ?(\\*)'QM310 Radio Software'* ]]" 20 \
        "the English title after the language switch"
    sleep 1
    shot "$dir/window-en.png"
    check_picture "$dir/window-en.png" English
    local changed
    changed="$(compare -metric AE -crop 700x20+0+0 "$dir/window-zh.png" "$dir/window-en.png" null: 2>&1 || true)"
    [[ ${changed%% *} -gt 200 ]] && check_ok "the menu bar changed language ($changed pixels)" ||
        check_fail "the menu bar looks the same in both languages"
    stop_wine_prefix "$prefix"
    stop_sim

    # The same bytes as the Linux window's, in about its time.
    local n what
    for n in 1 2; do
        what="the window's $([[ $n -eq 1 ]] && echo read || echo write) on COM1 at 9600 baud"
        nth_session "$dir/linux/transcript" "$n" >"$dir/linux/session-$n"
        nth_session "$dir/windows/transcript" "$n" >"$dir/windows/session-$n"
        if same_transcript "$dir/linux/session-$n" "$dir/windows/session-$n"; then
            check_ok "$what: the same bytes both ways, $(sed -n 's/^= session: \(.*\), [0-9.]* s$/\1/p' "$dir/linux/session-$n")"
        else
            check_fail "$what: the transcripts differ ($dir/{linux,windows}/session-$n)"
        fi
        within_time "$(session_time "$dir/windows/session-$n")" "$(session_time "$dir/linux/session-$n")" "$what"
    done
    # A portable folder keeps its files beside the programs.
    ls "$folder"/backups/*-read.DAT "$folder"/backups/*-written.DAT >/dev/null 2>&1 &&
        check_ok "the portable window kept its backups in its own folder" ||
        check_fail "the portable window's backups are not in $folder/backups"
}

# shellcheck shell=bash
# scripts/windows: the Windows files themselves, and the setup program installing and
# uninstalling silently. Sourced by windows_checks.sh.

# The resources that make the programs Windows programs, and the license in the files.
check_program_files() {
    local stage="$gui/packages/$package_name" program failures_before=$failures
    for program in qm310 qm310-cli; do
        local exe="$stage/$program.exe" kind="Windows CUI" texts wide
        if [[ $program == qm310 ]]; then
            kind="Windows GUI"
        fi
        grep -q "Subsystem.*($kind)" <<<"$(x86_64-w64-mingw32-objdump -p "$exe")" ||
            check_fail "$program.exe is not a $kind program"
        wide="$(strings -el "$exe")"
        grep -qx "$version" <<<"$wide" || check_fail "$program.exe has no version $version"
        texts="$(strings "$exe")"
        grep -q 'PerMonitorV2' <<<"$texts" && grep -q '>UTF-8<' <<<"$texts" &&
            grep -q 'Microsoft.Windows.Common-Controls' <<<"$texts" ||
            check_fail "$program.exe lacks its manifest (DPI awareness, UTF-8, common controls 6)"
    done
    # An icon with every size from 16 to 256 pixels.
    local ico="$gui/apps/qm310/windows-resources/qm310.ico"
    [[ $(od -An -tu2 -j4 -N2 "$ico" | tr -d ' ') -ge 9 ]] || check_fail "the icon lacks sizes"
    cmp -s <(tr -d '\r' <"$stage/LICENSE.txt") /usr/share/common-licenses/GPL-3 ||
        check_fail "LICENSE.txt in the Windows files is not the GPL 3"
    cmp -s <(tr -d '\r' <"$stage/LICENSE-LGPL-3.txt") /usr/share/common-licenses/LGPL-3 ||
        check_fail "LICENSE-LGPL-3.txt in the Windows files is not the LGPL 3"
    grep -q 'Lesser General Public License, version 3' "$stage/NOTICE.txt" &&
        grep -q "$(cat "$qt_dir/qm310-qt-sources.txt")" "$stage/NOTICE.txt" ||
        check_fail "NOTICE.txt does not say how Qt is licensed and which Debian sources it is from"
    grep -q 'MUI_PAGE_LICENSE' "$gui/dist/windows/qm310.nsi" &&
        grep -q 'GNU GENERAL PUBLIC LICENSE' "$gui/packages/license-page.txt" &&
        grep -q 'Lesser General Public License' "$gui/packages/license-page.txt" ||
        check_fail "the setup program shows no license page with the GPL and the Qt notice"
    local listing
    listing="$(cmake -E tar tf "$gui/packages/$package_name.zip")"
    for program in qm310.exe qm310-cli.exe LICENSE.txt NOTICE.txt LICENSE-LGPL-3.txt Qt6Core.dll \
        platforms/qwindows.dll translations/qtbase_zh_CN.qm qt.conf; do
        grep -q "^$package_name/.*$program\$" <<<"$listing" || check_fail "the zip holds no $program"
    done
    if [[ $failures -eq $failures_before ]]; then
        check_ok "resources, manifest, version $version and licenses of the files"
    fi
}

check_setup() {
    check_program_files
    local dir="$checks/install" prefix="$checks/install/wine"
    local programs="$prefix/drive_c/Program Files/qm310"
    local menu="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
    local key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\qm310'
    wine_in "$prefix" "$(windows_path "$gui/packages/$package_name-setup.exe")" /S
    with_wine_prefix "$prefix" "$QM310_WINESERVER" -w
    local file missing=0
    while IFS=$'\t' read -r _ file; do
        [[ -f "$programs/$file" ]] || { check_fail "setup installed no $file"; missing=1; }
    done < <(sed 's/^ *//' "$gui/packages/contents.txt")
    [[ -f "$programs/uninstall.exe" ]] || { check_fail "setup installed no uninstaller"; missing=1; }
    for file in "QM310 Radio Software.lnk" "QM310对讲机编程软件.lnk"; do
        [[ -f "$menu/$file" ]] || { check_fail "no Start-menu shortcut $file"; missing=1; }
    done
    local entry
    entry="$(wine_in "$prefix" reg query "$key" 2>/dev/null | tr -d '\r')"
    for file in DisplayName DisplayVersion UninstallString QuietUninstallString; do
        grep -q "$file" <<<"$entry" || { check_fail "the Apps & features entry has no $file"; missing=1; }
    done
    grep -q "DisplayVersion.*$version" <<<"$entry" || check_fail "the entry is not of version $version"
    if [[ $missing -eq 0 ]]; then
        check_ok "setup /S installed every file, both shortcuts and the Apps & features entry"
    fi

    # The installed program keeps its backups in the user's folder: a read through COM1.
    mkdir -p "$prefix/drive_c/profiles"
    "$host/bin/qm310-cli" import resources/demo-radio.json "$dir/radio.DAT" >/dev/null
    start_sim "$dir/sim" --baud 0 --image "$dir/radio.DAT"
    ln -sfn "$sim_device" "$dir/com1"
    map_com_ports "$prefix" "$(realpath "$dir/com1")"
    wine_in "$prefix" "C:\\Program Files\\qm310\\qm310-cli.exe" read --port COM1 \
        'C:\profiles\radio.DAT' >"$dir/read.out" 2>&1 || check_fail "the installed qm310-cli.exe could not read"
    stop_sim
    local backups=("$prefix"/drive_c/users/*/AppData/Local/qm310/backups/*-read.DAT)
    if [[ -f ${backups[0]} && ! -e "$programs/backups" ]]; then
        check_ok "the installed program kept its backup in %LOCALAPPDATA%\\qm310\\backups"
    else
        check_fail "the installed program's backup is not in %LOCALAPPDATA%\\qm310\\backups"
    fi

    wine_in "$prefix" "C:\\Program Files\\qm310\\uninstall.exe" /S
    with_wine_prefix "$prefix" "$QM310_WINESERVER" -w
    [[ ! -e "$programs" ]] || check_fail "the uninstaller left $(ls "$programs" | head -n 3)"
    [[ ! -e "$menu/QM310 Radio Software.lnk" && ! -e "$menu/QM310对讲机编程软件.lnk" ]] ||
        check_fail "the uninstaller left the shortcuts"
    wine_in "$prefix" reg query "$key" >/dev/null 2>&1 && check_fail "the uninstaller left the entry"
    [[ -f $prefix/drive_c/profiles/radio.DAT && -f ${backups[0]} ]] &&
        check_ok "uninstall /S removed the program, its shortcuts and entry, and kept the profile and the backups" ||
        check_fail "the uninstaller removed the user's profile or backups"
}

#!/usr/bin/env bash
# The setup in a Wine prefix made new for this run: its pages speak of Rechnado and of nothing else;
# the silent install, the installed files against the zip's folder, the Start-menu entry and the
# "Apps & Features" key with its values; the program started from where the shortcut points and
# 100 + 19 % computed with real X input; installing again and uninstalling while it runs, and
# installing into another program's folder, each refused with nothing changed; a second install
# (still one key); the silent uninstall by the key's quiet-uninstall command, after which no file,
# folder, shortcut or key of it is left and the user's files are as before; and a /D= installation.
# The folder and the key are named after the internal name, the Start-menu entry and the pages after
# the display name, so that a renamed Rechnado finds an installed one again.
# Usage: installer.sh SETUP ZIP PREFIX (DISPLAY_NAME, PRODUCT_NAME, VERSION, INTERNAL_NAME, PUBLISHER,
# WINE_RUN, WINDOW_TEXTS, OBJDUMP, SIDE_PICTURE and RECHNADO_WINDOW in the environment).
. "$(dirname "$0")/../support/fail-loudly.sh"
setup=$(realpath "$1") zip=$(realpath "$2") prefix=$3
here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "installer: $*" >&2; exit 1; }
work=$(mktemp -d)
xvfb=
trap 'wineserver -k 2>/dev/null || true; [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
unzip -q "$zip" -d "$work/zip"
folder=$work/zip/$INTERNAL_NAME

"$here/prefix.sh" "$prefix"
set -a
. "$here/wine.env"
set +a
export WINEPREFIX=$prefix
# One X server for every Windows program of this test, there before Wine's first start in the
# prefix: Wine's desktop process keeps the display it was started with.
Xvfb -displayfd 3 -screen 0 1024x768x24 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")

run() { "$WINE_RUN" "$@"; }
# What a Windows program writes, through a file: in a command substitution, the Wine server that the
# program may start would hold the substitution's pipe open as long as it runs. A program that fails
# fails the test with its exit status and what it said.
output() {
    local status=0
    "$@" >"$work/output" 2>"$work/errors" </dev/null || status=$?
    [ "$status" -eq 0 ] || fail "$* exited with $status: $(tr -d '\r' <"$work/errors" | tr '\n' '|')"
    tr -d '\r' <"$work/output"
}
windows_path() { output run cmd /c echo "$1"; }
unix_path() { output winepath -u "$1"; }
installed_windows=$(windows_path '%LOCALAPPDATA%')\\Programs\\$INTERNAL_NAME
installed=$(unix_path "$installed_windows")
appdata=$(windows_path '%APPDATA%')
shortcut=$(unix_path "$appdata\\Microsoft\\Windows\\Start Menu\\Programs")/$DISPLAY_NAME.lnk
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\'$INTERNAL_NAME
# The key's values are read once after each install: a value read by a start of reg of its own once
# differed from the same read a moment later.
read_key() { output run reg query "$key" >"$work/key"; }
value() { sed -n "s/^ *$1 \+REG_[A-Z_]\+ \+//p" "$work/key"; }
# How many Uninstall keys of Rechnado there are, in $keys.
count_keys() {
    output run reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall' >"$work/keys"
    keys=$(grep -ci "Uninstall\\\\$INTERNAL_NAME\$" "$work/keys" || true)
}
# The user's files, but the temporary folders, where the uninstaller leaves the empty folder of the
# copy it ran from (NSIS's stock uninstaller).
users_files() { (cd "$WINEPREFIX/drive_c/users" && find . \( -path './*/Temp' -o -path '*/AppData/Local/Temp' \) -prune -o -print | sort); }
expected=$( (cd "$folder" && find . -type f -printf '%P\n'; echo Uninstall.exe) | sort)
installed_as_built() {
    [ "$(cd "$installed" && find . -type f -printf '%P\n' | sort)" = "$expected" ] ||
        fail "the installed files differ from the zip's folder: $(diff <(cd "$installed" && find . -type f -printf '%P\n' | sort) <(echo "$expected") | tr '\n' ' ')"
    (cd "$folder" && find . -type f -printf '%P\n') | while IFS= read -r file; do
        cmp -s "$folder/$file" "$installed/$file" || fail "$file is installed with other content"
    done
    count_keys
    [ "$keys" -eq 1 ] || fail "$keys Uninstall keys for $INTERNAL_NAME instead of one"
}
# A page as the user sees it: the program started on Xvfb, the texts of its window read by
# window_texts.exe; Rechnado's name and version where NSIS would name itself.
# (Not in a command substitution: Wine's server would hold its pipe open.)
# Enter on the X keyboard turns to the next page ("Weiter", the default button).
page() { # TITLE-PART PAGES PROGRAM [ARGUMENT ...]; the texts in $work/page.txt
    local part=$1 pages=$2 window
    shift 2
    # The prefix is this test's own, and a page changes nothing: wine-run may end Wine's server and
    # start the program again.
    RECHNADO_WINE_OWN_SERVER=yes run "$@" >/dev/null 2>"$work/page.err" &
    window=$(timeout 60 xdotool search --sync --onlyvisible --name "$part" | head -n 1) ||
        fail "no window '*$part*' from $1: $(tr -d '\r' <"$work/page.err" | tail -n 5 | tr '\n' '|')"
    for _ in $(seq "$pages"); do
        sleep 1
        xdotool windowfocus --sync "$window" key Return
    done
    run "$WINDOW_TEXTS" "$part" >"$work/page.txt" 2>/dev/null || fail "no window titled '*$part*' from $1"
    import -window "$window" "$work/page.png"
    wineserver -k 2>/dev/null || true
}
texts() { tr -d '\r' <"$work/page.txt"; }
says() { grep -qF -- "$2" <<<"$1" || fail "the page does not say '$2': $(tr '\n' '|' <<<"$1")"; }
never() { ! grep -qiF -- "$2" <<<"$1" || fail "the page says '$2': $(tr '\n' '|' <<<"$1")"; }

# What the machine's own desktop knows of programs: the setup adds nothing to it. A folder that a new
# machine lacks holds nothing.
host_menus() {
    local folder
    for folder in "$HOME/.local/share/applications" "$HOME/.local/share/icons" "$HOME/.config/menus"; do
        [ ! -d "$folder" ] || find "$folder"
    done | sort
}
host_before=$(host_menus)
neighbour=$(dirname "$installed")/Nachbar
mkdir -p "$neighbour"
echo bleibt >"$neighbour/bleibt.txt"
before=$(users_files)

page "$PRODUCT_NAME" 0 "$setup"
welcome=$(texts)
says "$welcome" "installiert $PRODUCT_NAME (Version $VERSION) nur für Sie, ohne Administratorrechte"
never "$welcome" "Systemdateien"
never "$welcome" "Nullsoft"
# Its side picture is Rechnado's own, pixel for pixel as drawn for 100 %: neither NSIS's stock
# picture nor one scaled to fit.
convert "$work/page.png" -crop 164x280+0+0 +repage "$work/shown.ppm"
convert "$SIDE_PICTURE" -crop 164x280+0+0 +repage "$work/drawn.ppm"
differing=$(compare -metric AE "$work/shown.ppm" "$work/drawn.ppm" null: 2>&1 || true)
[ "$differing" = 0 ] || fail "the welcome page's side picture differs from $SIDE_PICTURE in $differing pixels"
page "$PRODUCT_NAME" 1 "$setup"
licence=$(texts)
says "$licence" "Lizenz"
says "$licence" "$DISPLAY_NAME $VERSION"
never "$licence" "Nullsoft"
[ "$(users_files)" = "$before" ] || fail "opening the setup changed the user's files"
echo "installer: the welcome page says what the setup does beside Rechnado's own picture, the next names $DISPLAY_NAME $VERSION, no word of NSIS"

run "$setup" /S || fail "the silent install exited with $?"
wineserver -w
installed_as_built
"$OBJDUMP" -p "$installed/Uninstall.exe" | grep -w NX_COMPAT >/dev/null || fail "the uninstaller lacks NX_COMPAT"
for entry in "$VERSION" "$PRODUCT_NAME" "$INTERNAL_NAME" "Deinstallation von $PRODUCT_NAME" Uninstall.exe; do
    strings -el "$installed/Uninstall.exe" | grep -xF "$entry" >/dev/null || fail "'$entry' is not in the uninstaller's version resource"
done
! strings -el "$installed/Uninstall.exe" | grep -xF -e "$PRODUCT_NAME Setup" -e "${setup##*/}" >/dev/null ||
    fail "the uninstaller describes itself as the setup"
read_key
for entry in "DisplayName=$PRODUCT_NAME" "DisplayVersion=$VERSION" "Publisher=$PUBLISHER" \
    "DisplayIcon=$installed_windows\\rechnado.exe,0" "UninstallString=\"$installed_windows\\Uninstall.exe\"" \
    "QuietUninstallString=\"$installed_windows\\Uninstall.exe\" /S" "NoModify=0x1" "NoRepair=0x1"; do
    [ "$(value "${entry%%=*}")" = "${entry#*=}" ] || fail "${entry%%=*} is $(printf %q "$(value "${entry%%=*}")"), not '${entry#*=}'"
done
size=$(value EstimatedSize)
[ $((size)) -ge $(($(du -sk "$folder" | cut -f1) * 9 / 10)) ] || fail "EstimatedSize $size KB is too small"
[ -f "$shortcut" ] || fail "no Start-menu entry $shortcut"
target=$(strings -a "$shortcut" | grep -ixF "$installed_windows\\rechnado.exe" | head -n 1)
[ -n "$target" ] || fail "the Start-menu entry does not point to $installed_windows\\rechnado.exe"
page "$PRODUCT_NAME" 0 "$installed/Uninstall.exe"
confirm=$(texts)
says "$confirm" "$DISPLAY_NAME $VERSION"
never "$confirm" "Nullsoft"
echo "installer: installed $(wc -l <<<"$expected") files in $installed_windows, the Start-menu entry, the key with version $(value DisplayVersion); the uninstaller's page names $DISPLAY_NAME $VERSION"
RECHNADO_SMOKE_PASTE=no "$here/../smoke/smoke.sh" env LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 WINEQT_QPA_PLATFORM=windows:fontengine=freetype \
    RECHNADO_WINE_OWN_SERVER=yes "$WINE_RUN" "$target"
wineserver -k 2>/dev/null || true

# While the program runs, its files can be neither replaced nor removed: installing again and
# uninstalling (in place, to see its exit code) refuse with exit code 2 and change nothing. Nor does
# the setup go into someone else's folder, where uninstalling would take that one's files along.
RECHNADO_WINE_OWN_SERVER=yes run "$installed/rechnado.exe" >/dev/null 2>&1 &
timeout 60 xdotool search --sync --onlyvisible --name "^${RECHNADO_WINDOW//./\\.}\$" >/dev/null || fail "the installed program did not start"
refused() {
    local status=0
    run "$@" || status=$?
    [ "$status" -eq 2 ] || fail "$* exited with $status, not 2"
    installed_as_built
}
refused "$setup" /S
refused "$installed/Uninstall.exe" /S "_?=$installed_windows"
wineserver -k 2>/dev/null || true
mkdir -p "$WINEPREFIX/drive_c/Fremd"
echo bleibt >"$WINEPREFIX/drive_c/Fremd/Qt6Core.dll"
refused "$setup" /S '/D=C:\Fremd'
[ "$(ls "$WINEPREFIX/drive_c/Fremd")" = Qt6Core.dll ] && [ "$(cat "$WINEPREFIX/drive_c/Fremd/Qt6Core.dll")" = bleibt ] ||
    fail "the setup changed another program's folder"
rm -r "$WINEPREFIX/drive_c/Fremd"
echo "installer: refused while the program runs, and into another program's folder"

run "$setup" /S || fail "the second silent install exited with $?"
wineserver -w
installed_as_built
echo "installer: installed again, the same files, one Uninstall key"

# Uninstalled as a deployment tool does it, by the key's quiet uninstall command. The uninstaller
# copies itself to the temporary folder, starts that copy and ends; the copy is done when Wine has
# no process left in the prefix.
read_key
uninstaller=$(value QuietUninstallString | sed -n 's|^"\(.*\)" /S$|\1|p')
[ -n "$uninstaller" ] || fail "QuietUninstallString is not an uninstaller with /S"
run "$uninstaller" /S || fail "the silent uninstall exited with $?"
wineserver -w
[ ! -e "$installed" ] || fail "$installed_windows is left: $(cd "$installed" && find . | tr '\n' ' ')"
[ ! -e "$shortcut" ] || fail "the Start-menu entry is left"
count_keys
[ "$keys" -eq 0 ] || fail "the Uninstall key is left"
[ "$(users_files)" = "$before" ] || fail "the user's files differ from before the install: $(diff <(echo "$before") <(users_files) | tr '\n' ' ')"
[ "$(host_menus)" = "$host_before" ] || fail "the machine's own menus changed: $(diff <(echo "$host_before") <(host_menus) | tr '\n' ' ')"
echo "installer: uninstalled, no file, folder, Start-menu entry or key left, the neighbour's folder kept, this machine's menus unchanged"

# Installed with /D= into a folder of its own, it stays there when installed again; the uninstaller
# of a copy of that folder leaves the installation's shortcut and key alone; without its key,
# uninstalling still removes the shortcut.
custom='C:\Eigene\'$INTERNAL_NAME
run "$setup" /S "/D=$custom" && run "$setup" /S || fail "installing with /D= and again failed"
read_key
[ "$(value InstallLocation)" = "$custom" ] || fail "installed again, $INTERNAL_NAME moved to $(value InstallLocation)"
custom_unix=$(unix_path "$custom")
cp -r "$custom_unix" "$WINEPREFIX/drive_c/Kopie"
run 'C:\Kopie\Uninstall.exe' /S '_?=C:\Kopie' || fail "the copy's uninstaller exited with $?"
read_key
[ "$(value InstallLocation)" = "$custom" ] && [ -f "$shortcut" ] || fail "the copy's uninstaller removed the installation's entry"
output run reg delete "$key" /f >/dev/null
run "$custom\\Uninstall.exe" /S "_?=$custom" || fail "uninstalling without the key exited with $?"
[ ! -e "$shortcut" ] || fail "uninstalling without the key left the Start-menu entry"
echo "installer: installed with /D= and again, it stays in $custom; a copy's uninstaller leaves its entry; without its key the shortcut goes"

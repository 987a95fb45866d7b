#!/usr/bin/env bash
# rechnado.exe from the folder of the zip, under Wine on Xvfb, used as a person would
# (tests/smoke/smoke.sh); Wine names every DLL it loads, and the program's own (not Windows') must be
# exactly those of its folder. Wine's GDI draws no text into Qt's line edits; Qt's own FreeType
# engine does (a Wine matter only). Usage: smoke.sh ZIP WINE-RUN (WINEPREFIX and RECHNADO_WINDOW
# in the environment).
. "$(dirname "$0")/../support/fail-loudly.sh"
zip=$1 wine_run=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"; wineserver -k 2>/dev/null || true' EXIT
unzip -q "$zip" -d "$work"
# A Wine server of the prefix still running from a test without a display would keep its desktop
# there: the program starts once it has ended.
wineserver -w
folder=$(dirname "$(find "$work" -name rechnado.exe)")
# The program has the prefix's Wine server to itself (wine-run may end it). What Wine says beside
# its list of DLLs is shown where the run fails.
RECHNADO_SMOKE_PASTE=no xvfb-run -a -s "-screen 0 1024x768x24" "$here/../smoke/smoke.sh" \
    env LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 WINEQT_QPA_PLATFORM=windows:fontengine=freetype WINEDEBUG=+loaddll \
    RECHNADO_WINE_OWN_SERVER=yes "$wine_run" "$folder/rechnado.exe" 2>"$work/loaddll.log" ||
    { grep -v ':trace:loaddll:' "$work/loaddll.log" | tail -n 20 >&2; exit 1; }
loaded=$(sed -n 's/.*Loaded L"\(.*\.dll\)" at .*: native.*/\1/ip' "$work/loaddll.log" | sed 's/\\\\/\//g' | sort -u)
own=$(sed -n "s|.*/${folder##*/}/||p" <<<"$loaded" | sort)
if [ "$own" != "$(cd "$folder" && find . -name '*.dll' -printf '%P\n' | sort)" ] || grep -qv "/${folder##*/}/" <<<"$loaded"; then
    echo "smoke: rechnado.exe loaded other DLLs than those of its folder:" $loaded >&2
    exit 1
fi
echo "smoke: rechnado.exe loaded the DLLs of its folder and no other: $(tr '\n' ' ' <<<"$own")"

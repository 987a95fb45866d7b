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
# Wine now and then starts without its desktop: the program's first window finds no display driver
# ("nodrv_CreateWindow", "The explorer process failed to start."; seen once in CI, Wine 8.0 on
# Debian 12) and never shows. Only then is the run repeated, with a new Wine server, up to three
# runs; any other failure is the program's own and fails at once.
for run in 1 2 3; do
    status=0
    RECHNADO_SMOKE_PASTE=no xvfb-run -a -s "-screen 0 1024x768x24" "$here/../smoke/smoke.sh" \
        env LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 WINEQT_QPA_PLATFORM=windows:fontengine=freetype WINEDEBUG=+loaddll \
        "$wine_run" "$folder/rechnado.exe" 2>"$work/loaddll.log" || status=$?
    [ "$status" -eq 0 ] && break
    tail -n 20 "$work/loaddll.log" >&2
    { grep -q 'nodrv_CreateWindow' "$work/loaddll.log" && [ "$run" -lt 3 ]; } || exit "$status"
    echo "smoke: Wine started without its desktop (nodrv_CreateWindow), run $run of 3; once more" >&2
    wineserver -k 2>/dev/null || true
    wineserver -w
done
loaded=$(sed -n 's/.*Loaded L"\(.*\.dll\)" at .*: native.*/\1/ip' "$work/loaddll.log" | sed 's/\\\\/\//g' | sort -u)
own=$(sed -n "s|.*/${folder##*/}/||p" <<<"$loaded" | sort)
if [ "$own" != "$(cd "$folder" && find . -name '*.dll' -printf '%P\n' | sort)" ] || grep -qv "/${folder##*/}/" <<<"$loaded"; then
    echo "smoke: rechnado.exe loaded other DLLs than those of its folder:" $loaded >&2
    exit 1
fi
echo "smoke: rechnado.exe loaded the DLLs of its folder and no other: $(tr '\n' ' ' <<<"$own")"

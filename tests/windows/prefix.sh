#!/usr/bin/env bash
# Makes a new Wine prefix with fonts as on Windows: Wine lacks Arial and Times New Roman, which a
# Windows machine has; their metric twins stand in, so that the windows are laid out as on Windows.
# Its Wine environment is wine.env's.
# Microsoft Sans Serif, which the program asks for in place of the bitmap MS Sans Serif, Wine does not
# have either: Qt falls back to Arial. Wine's first start in a new prefix now and then fails in Wine
# itself (exit 53, "status c0000135": kernel32.dll not loaded); only then is the half-made prefix
# deleted and made again. Usage: prefix.sh FOLDER [--keep] (--keep: a finished prefix is kept).
. "$(dirname "$0")/../support/fail-loudly.sh"
set -a
. "$(dirname "$0")/wine.env"
set +a
export WINEPREFIX=$1
[ "${2:-}" = --keep ] && [ -f "$WINEPREFIX/system.reg" ] && [ -f "$WINEPREFIX/.fonts-replaced" ] && exit 0
made() {
    timeout 300 xvfb-run -a wineboot -i || return
    for face in "Arial=Liberation Sans" "Times New Roman=Liberation Serif"; do
        wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${face%%=*}" /d "${face#*=}" /f || return
    done
    wineserver -w
}
log=$WINEPREFIX.log
for attempt in 1 2 3; do
    rm -rf "$WINEPREFIX"
    mkdir -p "$(dirname "$WINEPREFIX")"
    status=0
    made >"$log" 2>&1 || status=$?
    if [ "$status" -eq 0 ]; then
        touch "$WINEPREFIX/.fonts-replaced"
        exit 0
    fi
    echo "wine prefix: attempt $attempt failed with exit $status; Wine said:" >&2
    tail -n 15 "$log" >&2
    wineserver -k 2>/dev/null || true
    { [ "$status" -eq 53 ] && grep -q 'status c0000135' "$log" && [ "$attempt" -lt 3 ]; } || exit "$status"
    sleep 2
done

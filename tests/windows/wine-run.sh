#!/usr/bin/env bash
# scripts/wine-run as its callers need it, with Wine's own cmd.exe: the program's exit status
# whatever becomes of its input, its output and the error output's reader, and a start whose
# desktop failed (Wine's message, come as the program ends) made again, three starts at most.
# Usage: wine-run.sh WINE-RUN (WINEPREFIX in the environment; the test has the Wine server to itself).
. "$(dirname "$0")/../support/fail-loudly.sh"
wine_run=$1
trap 'wineserver -k 2>/dev/null || true' EXIT
fail() { echo "wine-run: $*"; exit 1; }
status=0
"$wine_run" cmd /c 'exit 5' <&- >&- 2>/dev/null || status=$?
[ "$status" -eq 5 ] || fail "with no input and no output, exit 5 came out as $status"
status=0
("$wine_run" cmd /c 'echo x 1>&2 & exit 5' 2> >(exec head -c0)) >/dev/null || status=$?
[ "$status" -eq 5 ] || fail "with the error output's reader gone, exit 5 came out as $status"
[ "$(printf 'hin\n' | "$wine_run" cmd /c more 2>/dev/null | tr -d '\r')" = hin ] || fail "the input did not reach the program"
# A Wine server kept up, so that the program ends at once after the message.
wineserver -w
wineserver -p
wine cmd /c 'exit 0' >/dev/null 2>&1
status=0
said=$(RECHNADO_WINE_OWN_SERVER=yes "$wine_run" cmd /c 'echo nodrv_CreateWindow 1>&2 & exit 7' 2>&1 >/dev/null) || status=$?
[ "$status" -ne 0 ] && [ "$(grep -c 'without its desktop' <<<"$said")" -eq 3 ] && grep -q 'three times' <<<"$said" ||
    fail "a late fault of Wine's desktop: status $status, said: $said"
echo "wine-run: statuses kept with no input, output or reader, input passed on and a late desktop fault started three times"

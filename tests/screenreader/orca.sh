#!/usr/bin/env bash
# Runs the real program under the real screen reader, as a blind user meets it: Orca from Debian
# on the accessibility bus, a window manager, keys from the X keyboard (xdotool), and what Orca
# would speak read from its debug log (its lines "SPEECH OUTPUT: '...'"). Braille is off, and speech
# goes to a speech server that says nothing.
# Each row of the table is a sequence of keys and the words that must then be spoken, in order.
# Run under xvfb-run (DISPLAY set); the arguments are the command that starts the program.
# Needs orca, openbox, at-spi2-core, dbus-daemon (dbus-run-session) and xdotool.
. "$(dirname "$0")/../support/fail-loudly.sh"

if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
    exec dbus-run-session -- "$0" "$@"
fi
# Orca runs once per user: a screen reader of the user's own is left alone, and the test skipped.
if pgrep -u "$(id -u)" -x orca >/dev/null; then
    echo "screen reader: an Orca of this user's runs already; skipped"
    exit 77
fi
work=$(mktemp -d)
pids=()
orca=
cleanup() {
    # The Orca this test started first, by its process id, and until it has gone, so that the next
    # Orca may start; no other process of the user's is touched.
    if [ -n "$orca" ]; then
        kill "$orca" 2>/dev/null || true
        for _ in $(seq 50); do
            kill -0 "$orca" 2>/dev/null || break
            sleep 0.1
        done
    fi
    kill "${pids[@]}" 2>/dev/null || true
    rm -rf "$work"
}
# The process named orca below a process of this test's (script runs it through a shell).
orca_below() {
    local child
    for child in $(pgrep -P "$1"); do
        if [ "$(ps -o comm= -p "$child")" = orca ]; then
            echo "$child"
            return
        fi
        orca_below "$child"
    done
}
trap cleanup EXIT
# What Orca spoke, from its log: "SPEECH OUTPUT: 'words'" and the voice ("{...}", after a space in
# Orca 48).
spoken() { sed -n "s/.*SPEECH OUTPUT: '\(.*\)' *{.*/\1/p" "$log"; }
fail() {
    echo "screen reader: $*"
    echo "--- what Orca spoke:"
    spoken
    exit 1
}

# Orca's settings, in a home of the test's own (Orca writes them back there): Orca's laptop keyboard
# layout, whose commands use Caps Lock, since the desktop layout keeps the keypad for Orca's own
# review commands (its Enter is Where Am I), so the keypad would not type; and speech on, through a
# speech server that says nothing. Orca 48 presents a message (an announcement among them) only
# while speech is on, where Orca 43 logged it with speech off too; either logs what it speaks. Keys
# are not echoed: what is spoken is the program's.
mkdir -p "$work/.local/share/orca" "$work/python"
layout='"keyboardLayout": 2, "orcaModifierKeys": ["Caps_Lock", "Shift_Lock"]'
speech='"enableSpeech": true, "speechServerFactory": "rechnado_silent_speech", "enableKeyEcho": false'
cat >"$work/.local/share/orca/user-settings.conf" <<SETTINGS
{"general": {$layout, $speech}, "profiles": {"default": {"profile": ["Default", "default"], $layout, $speech}},
 "pronunciations": {}, "keybindings": {}}
SETTINGS
# Orca's speech server of that name: it takes every utterance and passes it nowhere (Orca 43 asks for
# it by getSpeechServer, Orca 48 by get_speech_server).
cat >"$work/python/rechnado_silent_speech.py" <<'SERVER'
from orca import speechserver


class SpeechServer(speechserver.SpeechServer):
    server = None

    @staticmethod
    def get_speech_server(info=None):
        SpeechServer.server = SpeechServer.server or SpeechServer()
        return SpeechServer.server

    getSpeechServer = get_speech_server

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.get_speech_server()]

    get_speech_servers = getSpeechServers

    @staticmethod
    def getFactoryName():
        return "silent"

    def get_info(self):
        return ["silent", "silent"]

    getInfo = get_info

    def getVoiceFamilies(self):
        return []

    def list_output_modules(self):
        return []
SERVER
# Orca writes its log block-buffered into a file; onto a terminal it writes line by line. `script`
# gives it one and copies each line into the log at once.
log=$work/orca.log
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)
openbox >/dev/null 2>&1 &
pids+=($!)
HOME=$work XDG_DATA_HOME=$work/.local/share XDG_CONFIG_HOME=$work/.config XDG_CACHE_HOME=$work/.cache \
    XDG_STATE_HOME=$work/.local/state PYTHONPATH=$work/python \
    script -qfec "orca -d braille --debug-file=/dev/tty" "$log" >/dev/null 2>&1 &
pids+=($!)
# Orca is ready once it listens to the accessibility bus: its log says so (Orca 43, Orca 48).
started='ORCA: Starting (registry|Atspi main event loop)'
for _ in $(seq 300); do
    [ -n "$orca" ] || orca=$(orca_below "${pids[-1]}")
    grep -qE "$started" "$log" 2>/dev/null && break
    sleep 0.1
done
[ -n "$orca" ] || orca=$(orca_below "${pids[-1]}")
grep -qE "$started" "$log" || { tail -n 20 "$log"; fail "Orca did not start"; }

"$@" >/dev/null 2>&1 &
pids+=($!)
: "${RECHNADO_WINDOW:?the title of the main window, the product name the build gives}"
window=$(timeout 60 xdotool search --sync --onlyvisible --name "^${RECHNADO_WINDOW//./\\.}\$" | head -n 1)
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
sleep 2


# keys; words spoken after them, in this order, words after "!" that must not be spoken then, and
# words after "1:" that must be spoken then, and only once (a result announced twice).
# "Tab*10" is ten Tabs, "type:100" types 100. The clock changes every second, so Orca's log never
# falls silent: every key gets a fixed time.
rows=(
    "Tab*10; Betrag 2|% Prozent|Laufzeit|Zinssatz|Berechnen !|Neu|Sparplan|Exit|About|Betrag 1"
    "type:100 Tab Tab type:19 Return; Betrag 2 119,00|1:Differenz +19,00"
    "shift+Tab shift+Tab; Betrag 1|100 selected"
    "Tab*9 space; About...|OK|button"
    "Return Tab; $RECHNADO_WINDOW|Betrag 1|!119,00"
    "ctrl+m ctrl+m; Modus 1 von 2|Modus 1  zu  2"
    "Tab*7 space; $RECHNADO_WINDOW|Sparrate"
    "Tab*9; Anz. Raten pro Jahr|Laufzeit (Jahre)|% pro Jahr|Berechnen !|Neu|<- Back|Exit|About|Sparrate"
    "type:100 Tab type:12 Tab type:10 Tab type:5 KP_Enter; Anlagesumme 12000,00|Endsumme 15499,21|1:Gewinn (abs.) 3499,21"
    "Tab*5 space; About...|OK|button"
    "Escape; $RECHNADO_WINDOW|About|button|!Anlagesumme"
)
for row in "${rows[@]}"; do
    keys=${row%%;*}
    IFS='|' read -r -a words <<<"${row#*; }"
    before=$(spoken | wc -l)
    for key in $keys; do
        count=1
        [[ $key == *\** ]] && count=${key#*\*} key=${key%\**}
        for i in $(seq "$count"); do
            case $key in
            type:*) xdotool type --delay 100 "${key#type:}" ;;
            *) xdotool key "$key" ;;
            esac
            sleep 1
            # A walk through the controls, one word for each step: each step waits (up to 15
            # seconds) until its word is spoken, since a busy Orca drops a focus event that a
            # second one overtakes.
            if [ "$count" -gt 1 ] && [ "$count" -eq "${#words[@]}" ]; then
                for _ in $(seq 30); do
                    [[ $(spoken | tail -n +"$((before + 1))" | tr '\n' ' ') == *"${words[i - 1]}"* ]] && break
                    sleep 0.5
                done
            fi
        done
    done
    # On a busy machine Orca may speak later: the words are waited for, up to 15 seconds.
    for _ in $(seq 30); do
        sleep 0.5
        heard=$(spoken | tail -n +"$((before + 1))" | tr '\n' ' ')
        for word in "${words[@]}"; do
            [[ $word == !* ]] && continue
            word=${word#1:}
            [[ $heard == *"$word"* ]] || continue 2
            heard=${heard#*"$word"}
        done
        break
    done
    sleep 1
    heard=$(spoken | tail -n +"$((before + 1))" | tr '\n' ' ')
    all=$heard
    for word in "${words[@]}"; do
        if [[ $word == !* ]]; then
            [[ $all != *"${word#!}"* ]] || fail "after '$keys' Orca said '${word#!}' again"
            continue
        fi
        if [[ $word == 1:* ]]; then
            word=${word#1:}
            once=${all#*"$word"}
            [[ $once != *"$word"* ]] || fail "after '$keys' Orca said '$word' more than once"
        fi
        [[ $heard == *"$word"* ]] || fail "after '$keys' Orca did not say '$word'"
        heard=${heard#*"$word"}
    done
    echo "screen reader: $keys -> ${words[*]}"
done

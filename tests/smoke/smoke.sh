#!/usr/bin/env bash
# Starts the real program on a real X server and uses it as a person would, with the real keyboard
# and mouse of the X server (xdotool): waits for the main window (titled $RECHNADO_WINDOW, the product
# name the build gives), pastes 100 into Betrag 1 through its context menu's "Einfügen", types 19
# into "% Prozent", presses the keypad's Enter, reads Betrag 2 back through the clipboard and
# checks its light-yellow result look on screen; a refused press then leaves no green difference
# behind. Then, after "Neu": a whole power whose exact result lies a hair below a half cent (Betrag 1
# pasted), a term written beside a change too large to show, with its message, and a share too large
# named as such however large its percentage. Then the savings plan a hair below a half cent, typed,
# whose four results a refused press takes away. Then it clicks "Exit" and expects exit status 0.
# A message box is read by Ctrl+C, which copies what it says.
# Run under xvfb-run (DISPLAY set); the arguments are the command that starts the program.
# Needs xdotool, xclip and ImageMagick's import.
. "$(dirname "$0")/../support/fail-loudly.sh"

"$@" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
fail() { echo "smoke: $*"; exit 1; }

: "${RECHNADO_WINDOW:?the title of the main window, the product name the build gives}"
# Up to 60 s for the window; a program that ends before it shows says so at once.
window=
for _ in $(seq 120); do
    window=$(xdotool search --onlyvisible --name "^${RECHNADO_WINDOW//./\\.}\$" 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    if ! kill -0 $pid 2>/dev/null; then
        status=0
        wait $pid || status=$?
        fail "the program ended with status $status before its window '$RECHNADO_WINDOW' showed"
    fi
    sleep 0.5
done
[ -n "$window" ] || fail "no window '$RECHNADO_WINDOW' within 60 s"
sleep 1
xdotool windowfocus --sync "$window" 2>/dev/null || true

# What a field shows, read through the clipboard: the xdotool commands given select the text and
# copy it. An empty field copies nothing and reads "".
copied() {
    printf '\001' | xclip -selection clipboard >/dev/null 2>&1
    sleep 0.3
    xdotool "$@"
    # On busy cores the copy may come seconds late: up to 10 (an empty field copies nothing).
    local text
    for _ in $(seq 20); do
        sleep 0.5
        text=$(timeout 5 xclip -o -selection clipboard 2>/dev/null || true)
        [ "$text" = $'\001' ] || break
    done
    [ "$text" = $'\001' ] && text=
    printf '%s' "$text"
}

# The window opens with the focus in Betrag 1 (at (240, 1320) twips, 1575 x 375). 100 goes in from
# the clipboard through the field's context menu, "Einfügen" by its accelerator: once, with
# whichever Qt runs the program. Under Wine the key that xdotool maps for ü does not reach the
# menu; there (RECHNADO_SMOKE_PASTE=no) 100 is typed. "% Prozent" is two Tabs on.
if [ "${RECHNADO_SMOKE_PASTE:-yes}" = yes ]; then
    printf 100 | xclip -selection clipboard >/dev/null 2>&1
    xdotool mousemove --window "$window" 68 100 click 3
    sleep 1
    xdotool key udiaeresis
    sleep 0.5
    how="pasted once through the context menu"
else
    xdotool type --delay 60 100
    how=typed
fi
xdotool key --delay 60 Tab Tab
xdotool type --delay 60 19
xdotool key KP_Enter
sleep 0.5
# Back to Betrag 2, which selects its whole text, and copy it.
result=$(copied key --delay 100 shift+Tab ctrl+c)
[ "$result" = "119,00" ] || fail "Betrag 2 reads '$result', not '119,00' (100 $how, 19 %)"
# Betrag 2 lies at (240, 2040) twips, 15 twips a pixel: its left margin shows the result's light yellow.
colour=$(import -silent -window "$window" -crop 1x1+20+148 -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}')
[ "$colour" = "#FFFFC0" ] || fail "Betrag 2 is drawn in $colour, not in the result style's #FFFFC0"
echo "smoke: window found, 100 $how, 19 typed, keypad Enter gives Betrag 2 $result in the result style"

# Positions in pixels, 15 twips a pixel: "Neu" at (240 + 795/2, 3660 + 315/2) twips, Betrag 1 at
# (240 + 68 * 15, 1320 + 188), "Sparplan" in the frame at (60 + 180 + 795/2, 3300 + 315/2).
neu() { xdotool mousemove --window "$window" 42 254 click 1; sleep 0.3; }
betrag1() { xdotool mousemove --window "$window" 68 100 click 1; sleep 0.3; }
# Waits for a message box (a window of its own with the title "Fehler !"), checks that it says $2,
# and closes it by Enter; it may take a few seconds to go under Wine on busy cores.
box() {
    local b said
    b=$(timeout 30 xdotool search --sync --onlyvisible --name '^Fehler !$' | head -n 1)
    [ -n "$b" ] || fail "no message box after $1"
    xdotool windowfocus --sync "$b" 2>/dev/null || true
    said=$(copied key ctrl+c)
    [[ $said == *"$2"* ]] || fail "the box after $1 says '${said//$'\n'/ }', not '$2'"
    xdotool key Return
    for _ in $(seq 150); do
        xdotool search --onlyvisible --name '^Fehler !$' >/dev/null 2>&1 || break
        sleep 0.1
    done
    xdotool search --onlyvisible --name '^Fehler !$' >/dev/null 2>&1 && fail "the box after $1 stayed open for 15 s"
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    sleep 0.3
}

# Types $2 over the field at $1 (x y in the window), presses Enter, and the box must say $3.
refused() {
    xdotool mousemove --window "$window" $1 click 1 key ctrl+a
    xdotool type --delay 60 "$2"
    xdotool key KP_Enter
    box "\"$2\"" "$3"
}
# Pixels of a rectangle of the window (left top width height) as "r,g,b" lines.
pixels() { import -silent -window "$window" -crop "$3x$4+$1+$2" -depth 8 txt:- | sed -n 's/^[0-9]*,[0-9]*: *(\([0-9]*,[0-9]*,[0-9]*\).*/\1/p'; }
# How many of them are a figure's green (#008000 on light yellow or white), or any text's ink.
green() { pixels "$@" | awk -F, '$2 - $1 > 60 { n++ } END { print n + 0 }'; }
ink() { pixels "$@" | awk -F, '$1 < 100 || $2 < 100 || $3 < 100 { n++ } END { print n + 0 }'; }

# The difference +19,00 shows in green at (2160, 1320) twips, 1575 x 375. "1,,9" in % Prozent (at
# (60 + 180, 2760)) is no number: the press refuses, and the old difference goes with it; the clock
# that stands there instead is drawn in black.
[ "$(green 146 90 101 21)" -gt 20 ] || fail "no green difference beside Betrag 2 $result"
refused "68 196" 1,,9 "Werte fehlen, oder sind falsch !"
[ "$(green 146 90 101 21)" -eq 0 ] || fail "the difference of the press before stays beside a refused press"
echo "smoke: a refused press leaves no difference of the press before"

# Betrag 1 2560376799582,2186924656 (pasted with Ctrl+V; it is longer than typing takes), Laufzeit
# 2, Zinssatz 85,67259468: Betrag 2 is 8826722968943,644999...9997, so 8826722968943,64.
neu
betrag1
printf '2560376799582,2186924656' | xclip -selection clipboard >/dev/null 2>&1
xdotool key ctrl+v
xdotool key --delay 60 Tab Tab Tab
xdotool type --delay 60 2
xdotool key Tab
xdotool type --delay 60 85,67259468
xdotool key KP_Enter
result=$(copied key --delay 100 shift+Tab shift+Tab shift+Tab ctrl+c)
[ "$result" = "8826722968943,64" ] || fail "Betrag 2 reads '$result', not the exact cent 8826722968943,64"
echo "smoke: a whole power a hair below a half cent gives Betrag 2 $result"

# Betrag 1 0,01, Betrag 2 99999999999, Zinssatz 100: the term 43,19 is written, the change (about
# 10^15 %) leaves "% Prozent" empty, and the box says why.
neu
betrag1
xdotool type --delay 60 0,01
xdotool key Tab
xdotool type --delay 60 99999999999
xdotool key --delay 60 Tab Tab Tab
xdotool type --delay 60 100
xdotool key KP_Enter
box "a change too large" "Das Ergebnis ist zu groß !"
laufzeit=$(copied key shift+Tab ctrl+c)
prozent=$(copied key shift+Tab ctrl+c)
[ "$laufzeit" = "43,19" ] && [ -z "$prozent" ] ||
    fail "beside a change too large, Laufzeit reads '$laufzeit' and % Prozent '$prozent', not '43,19' and ''"
echo "smoke: the term $laufzeit written beside a change too large, which the box named"

# "zu" becomes "von" by a click on the mode's label (at (60 + 1320, 3310) twips, 1215 x 290). A share
# of 99999999999 of 0,0000000001 (pasted: it is longer than typing takes) is 10^23 %, too large to
# show, but the box names the share larger than its whole, and % Prozent stays empty.
xdotool mousemove --window "$window" 132 230 click 1 sleep 0.3
betrag1
xdotool type --delay 60 99999999999
xdotool key Tab
printf '0,0000000001' | xclip -selection clipboard >/dev/null 2>&1
xdotool key ctrl+v
xdotool key KP_Enter
box "a share of 10^23 %" "Sie wollen einen größeren Anteil von einem kleineren berechnen !"
prozent=$(copied mousemove --window "$window" 68 196 click 1 key ctrl+a ctrl+c)
[ -z "$prozent" ] || fail "% Prozent reads '$prozent' beside a share too large"
echo "smoke: a share of 10^23 % named as a share larger than its whole"

# The savings plan 448512051561,1353149485 / 1 / 2 / 75,7613318103, typed: its Endsumme is
# 2173856237215,2649999...99963, so 2173856237215,26. A result field takes no focus: its text is
# selected with the mouse across it, from (2160 + 30, 2040 + 187) twips to its right end, and copied
# through its context menu's "Kopieren".
# Under Wine the main window may still count as visible for seconds after it is hidden: the savings
# window is the visible one of that title that is not the main window.
xdotool mousemove --window "$window" 42 230 click 1
main=$window
window=
for _ in $(seq 60); do
    sleep 0.5
    window=$(xdotool search --onlyvisible --name "^${RECHNADO_WINDOW//./\\.}\$" 2>/dev/null | grep -vx "$main" | head -n 1 || true)
    [ -n "$window" ] && break
done
[ -n "$window" ] || fail "no savings window after Sparplan"
sleep 1
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool type --delay 60 448512051561,1353149485
xdotool key Tab
xdotool type --delay 60 1
xdotool key Tab
xdotool type --delay 60 2
xdotool key Tab
xdotool type --delay 60 75,7613318103
xdotool key KP_Enter
result=$(copied mousemove --window "$window" 146 148 mousedown 1 mousemove --window "$window" 248 148 mouseup 1 \
    click 3 sleep 0.5 key k)
[ "$result" = "2173856237215,26" ] || fail "Endsumme reads '$result', not the exact cent 2173856237215,26"
echo "smoke: the savings plan a hair below a half cent gives Endsumme $result"

# % pro Jahr (at (60 + 180, 3480) twips) set to 0: the press refuses, and the four results of the
# plan before, at (2160, 1320 + n * 720) twips, go with it.
for top in 90 138 186 234; do [ "$(ink 148 $top 97 17)" -gt 10 ] || fail "no result of the plan at y $top"; done
refused "68 244" 0 "Alle linken Felder müssen ausgefüllt sein !"
for top in 90 138 186 234; do [ "$(ink 148 $top 97 17)" -eq 0 ] || fail "a result before stays at y $top"; done
echo "smoke: a refused plan leaves none of the four results before"

# "Exit" of the savings plan lies in its frame at (60 + 2880 + 795/2, 0 + 4380 + 315/2) twips.
xdotool mousemove --window "$window" 222 302 click 1
for _ in $(seq 100); do
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
done
kill -0 $pid 2>/dev/null && fail "the program did not end after Exit"
status=0
wait $pid || status=$?
trap - EXIT
echo "smoke: Exit pressed, exit status $status"
exit $status

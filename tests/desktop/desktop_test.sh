#!/usr/bin/env bash
# The exercise on a real X display: Xvfb with the IceWM window manager, the
# real program in a scratch lab folder, driven only with real key presses and
# clicks through the X server (xdotool), as a class would use it.
#
#   desktop_test.sh HELIOFLUX CONTENT_DIR [ROUNDS]
#
# Every login path runs ROUNDS times (default 3), then one whole session checks
# that the main window's frame is at the screen's corner, opens every
# simulation of the file HELIOFLUX_SIMULATIONS (written by the build from the
# exercise's list: key, title, menu item and submenu a line), runs and stops
# one, copies its results (read back with xclip), saves them through the save
# dialog (also into another folder, where the next dialog then opens), cancels
# a diffusion parameter and checks that the counts stay, reads a help text,
# closes them all and quits. A shorter session runs
# the exercise in German, its screenshots kept in HELIOFLUX_PICTURES when set,
# and another at scale 2 (QT_SCALE_FACTOR=2) checks the simulations' cascade.
# With VALGRIND=1 the whole session runs once more under memcheck
# (without the diffusion pulse, whose extended reals valgrind cannot compute),
# and any invalid read, write or free fails the test.
set -uo pipefail

# The real window system, whatever the other tests use, and English unless
# a session asks for another language.
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
unset LANGUAGE
app=$(realpath "$1")
content=$(realpath "$2")
rounds=${3:-3}
simulations=$(realpath "${HELIOFLUX_SIMULATIONS:?the file that lists the simulations, written by the build}")
password=${HELIOFLUX_TEST_PASSWORD:-MOJR}
work=$(mktemp -d /tmp/helioflux-desktop-XXXXXX)
main_title="TAVI Exercise - Helioflux"
step_timeout=20     # seconds to wait for a window or for the program to end
runner=()           # what the program is started under (valgrind in its pass)
launch_args=()      # the program's options (the language of the German session)
launch_env=()       # its environment beside the test's (the scale of the scaled session)
translations="$(dirname "$(realpath "$0")")/../../resources/translations"
pictures=${HELIOFLUX_PICTURES:-}  # where the German session keeps its screenshots
failures=0
pid=""

cleanup() {
    [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null
    [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null
    [ -n "${x_pid:-}" ] && kill "$x_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

say() { printf '%s\n' "$*"; }

# --- The display -----------------------------------------------------------

start_display() {
    exec 3<> <(:)
    # Room for the six simulations' cascade at scale 2.
    Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    x_pid=$!
    local n=""
    read -r -t 20 n <&3 || { say "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
    exec 3<&-
    export DISPLAY=":$n"
    icewm >"$work/icewm.log" 2>&1 &
    wm_pid=$!
    # The window manager is up once it answers for the desktops it manages.
    for _ in $(seq 100); do
        xdotool get_desktop >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    say "the window manager did not start"; exit 1
}

# --- Windows and input -----------------------------------------------------

title_re() { printf '^%s$' "$(printf '%s' "$1" | sed 's/[][\.*^$?+(){}|/]/\\&/g')"; }

visible() { [ -n "$(xdotool search --onlyvisible --name "$(title_re "$1")" 2>/dev/null)" ]; }

# Waits, while the program lives, for the visible window with exactly this
# title; its id goes into `wid`.
wid=""
window() {
    wid=""
    [ -n "$broken" ] && return 1
    for _ in $(seq $((step_timeout * 10))); do
        if [ -n "$pid" ] && ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid"
            fail "the program ended with status $? while \"$1\" was awaited"
            return 1
        fi
        wid=$(xdotool search --onlyvisible --name "$(title_re "$1")" 2>/dev/null | tail -n 1)
        [ -n "$wid" ] && return 0
        sleep 0.1
    done
    fail "no window \"$1\""
    return 1
}

# Brings the window with this title to the front with the keyboard focus.
focus() {
    window "$1" || return 1
    xdotool windowactivate --sync "$wid" >/dev/null 2>&1
    # Let the toolkit see the focus before keys arrive.
    sleep 0.15
}

# Keys pressed in the window with this title.
keys() {
    local title=$1; shift
    focus "$title" || return 1
    xdotool key --delay 60 "$@"
}

# Text typed into the focused field of the window with this title.
type_in() {
    focus "$1" || return 1
    xdotool type --delay 20 "$2"
}

# A click at client coordinates (x, y) of a window whose client area is `h`
# pixels high and sits at the bottom of the frame, under the menu bar.
click_client() {
    local title=$1 x=$2 y=$3 h=$4 height
    focus "$title" || return 1
    height=$(xdotool getwindowgeometry --shell "$wid" | sed -n 's/^HEIGHT=//p')
    xdotool mousemove --window "$wid" "$x" $((height - h + y)) click 1
}

gone() {
    [ -n "$broken" ] && return 1
    for _ in $(seq $((step_timeout * 10))); do
        visible "$1" || return 0
        sleep 0.1
    done
    fail "window \"$1\" is still shown"
    return 1
}

# --- The program -----------------------------------------------------------

scenario=""
broken=""   # set at a scenario's first failure: its remaining steps are skipped
fail() {
    broken=1
    say "FAIL [$scenario]: $*"
    say "  windows shown: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' '|')"
    failures=$((failures + 1))
}

# Starts the program in a fresh lab folder holding the shipped content.
launch() {
    scenario=$1
    broken=""
    lab="$work/$scenario"
    rm -rf "$lab"
    mkdir -p "$lab"
    find "$content" -maxdepth 1 -type f -exec cp {} "$lab"/ \;
    # A home of its own, with the documents folder that saving opens in.
    mkdir -p "$lab/home/Documents/kept"
    (cd "$lab" && HOME="$lab/home" XDG_CONFIG_HOME="$lab/home/.config" \
        exec env "${launch_env[@]}" "${runner[@]}" "$app" "${launch_args[@]}" >"$lab/out.log" 2>&1) &
    pid=$!
    focus "$main_title"
    # The options file as the program found or made it at start-up.
    started_options=$(md5sum <"$lab/sunopts.ini" 2>/dev/null)
}

# Quits through the reminder and checks that the program ended with status 0.
quit_and_check() {
    keys "$main_title" alt+q || { end_program; return 1; }
    keys "** Exercise Finished? **" Return || { end_program; return 1; }
    end_program
}

end_program() {
    local status=""
    # After a failed step nothing more is waited for.
    [ -n "$broken" ] && kill -9 "$pid" 2>/dev/null
    for _ in $(seq $((step_timeout * 10))); do
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid"; status=$?
            break
        fi
        sleep 0.1
    done
    if [ -n "$broken" ]; then
        status=broken
    elif [ -z "$status" ]; then
        fail "the program did not end"
        kill -9 "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
        status=timeout
    elif [ "$status" != 0 ]; then
        fail "the program ended with status $status"
        sed 's/^/  | /' "$lab/out.log" | tail -n 20
    fi
    pid=""
    [ "$status" = 0 ]
}

# The lab-table field of the saved options record: its last five bytes.
saved_table() { tail -c 5 "$lab/sunopts.ini" | tr -d '\0'; }

# --- The login paths -------------------------------------------------------

login_student() {
    launch student
    keys "$main_title" alt+l
    type_in "Student Accounting" "Ada Lovelace"
    keys "Student Accounting" Return
    keys "Login Complete" alt+y
    quit_and_check
}

login_no_then_yes() {
    launch no-then-yes
    keys "$main_title" alt+l
    type_in "Student Accounting" "Grace Hopper"
    keys "Student Accounting" Return
    keys "Login Complete" alt+n
    keys "Student Accounting" Tab Tab
    type_in "Student Accounting" "Alan Turing"
    keys "Student Accounting" Return
    keys "Login Complete" alt+y
    quit_and_check
}

login_empty_first() {
    launch empty-first
    keys "$main_title" alt+l
    keys "Student Accounting" Return
    keys "No Input" Escape
    type_in "Student Accounting" "Emmy Noether"
    keys "Student Accounting" Return
    keys "Login Complete" alt+y
    quit_and_check
}

supervisor_saves() {
    launch supervisor
    keys "$main_title" alt+l
    type_in "Student Accounting" "Supervisor"
    keys "Student Accounting" Return
    keys "Login Complete" alt+y
    type_in "Password Required!" "$password"
    keys "Password Required!" Return
    # From the directory field to the lab table: fourteen fields on.
    keys "Startup Parameters/Options" $(printf 'Tab %.0s' $(seq 14)) ctrl+a
    type_in "Startup Parameters/Options" "12"
    keys "Startup Parameters/Options" Return
    keys "Options OK" alt+y
    quit_and_check || return 1
    [ "$(saved_table)" = 12 ] || fail "sunopts.ini holds table \"$(saved_table)\", not the saved 12"
}

supervisor_refused() {
    launch refused
    keys "$main_title" alt+l
    type_in "Student Accounting" "supervisor"
    keys "Student Accounting" Return
    keys "Login Complete" alt+y
    for wrong in one two three; do
        type_in "Password Required!" "$wrong"
        keys "Password Required!" Return
    done
    keys "Options Access Denied!" Return
    quit_and_check || return 1
    [ "$(md5sum <"$lab/sunopts.ini")" = "$started_options" ] || fail "a refused supervisor changed sunopts.ini"
}

# --- One whole session -----------------------------------------------------

# Waits for `test` (a command) to hold, while the program lives.
await() {
    for _ in $(seq $((step_timeout * 10))); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

active_is() { [ "$(xdotool getactivewindow getwindowname 2>/dev/null)" = "$1" ]; }

clipboard_holds() {
    clip=$(xclip -selection clipboard -o -t UTF8_STRING 2>/dev/null)
    [[ "$clip" == "$1"$'\t'* ]]
}

# Ctrl+C in a simulation window: its results on the clipboard as text, with
# its parameters and counts and no student name, and as a picture.
copy_results() {
    local title=$1
    keys "$title" ctrl+c || return 1
    await clipboard_holds "$title" || { fail "the clipboard holds \"${clip:0:80}\", not the results of \"$title\""; return 1; }
    grep -q $'^# of Layers\t20$' <<<"$clip" || fail "the copied results lack the layers: $clip"
    grep -Eq $'^Interactions\t[1-9][0-9]*$' <<<"$clip" || fail "the copied results lack the interactions: $clip"
    [[ "$clip" != *Lovelace* ]] || fail "the student's name was copied"
    xclip -selection clipboard -o -t TARGETS 2>/dev/null | grep -qx image/png || fail "no picture on the clipboard"
    [ "$(xclip -selection clipboard -o -t image/png 2>/dev/null | head -c 4 | tail -c 3)" = PNG ] \
        || fail "the clipboard's picture is not a PNG"
}

saved_pair() { compgen -G "$lab/home/Documents/$1 *.csv" >/dev/null && compgen -G "$lab/home/Documents/$1 *.png" >/dev/null; }

# Ctrl+S: the desktop's save dialog opens in the documents folder with the
# proposed name; Return saves the sheet and the picture beside it.
save_results() {
    local title=$1 name=$2 sheet
    keys "$title" ctrl+s || return 1
    keys "Save Results" Return || return 1
    gone "Save Results" || return 1
    await saved_pair "$name" || { fail "nothing saved in the documents folder: $(ls "$lab/home/Documents")"; return 1; }
    sheet=$(compgen -G "$lab/home/Documents/$name *.csv")
    [[ "$(basename "$sheet")" =~ ^"$name "[0-9]{4}-[0-9]{2}-[0-9]{2}\ [0-9]{2}-[0-9]{2}-[0-9]{2}\.csv$ ]] \
        || fail "the saved sheet is named \"$(basename "$sheet")\""
    [[ "$(head -n 1 "$sheet")" == "$title,"* ]] || fail "the saved sheet begins \"$(head -n 1 "$sheet")\""
}

# Ctrl+S twice more: a name typed without an extension into another folder is
# saved there as a CSV file, and the next save dialog opens in that folder.
save_elsewhere() {
    local title=$1 name=$2 kept="$lab/home/Documents/kept"
    keys "$title" ctrl+s || return 1
    keys "Save Results" ctrl+a || return 1
    type_in "Save Results" "$kept/mine" || return 1
    keys "Save Results" Return || return 1
    gone "Save Results" || return 1
    await test -f "$kept/mine.csv" || { fail "no mine.csv in the folder typed: $(ls "$kept")"; return 1; }
    [ -f "$kept/mine.png" ] || fail "no picture beside mine.csv"
    keys "$title" ctrl+s || return 1
    keys "Save Results" Return || return 1
    gone "Save Results" || return 1
    await compgen -G "$kept/$name *.csv" >/dev/null \
        || fail "the second dialog did not open in the folder saved to: $(ls "$kept")"
}

# The copied count of interactions.
copied_interactions() { sed -n $'s/^Interactions\t//p' <<<"$clip"; }

# A diffusion pulse run and stopped; Parameters > Layers cancelled with Escape
# keeps its counts, as the copied results show.
cancel_keeps_diffusion() {
    local title="Solar Photon Diffusion Simulation" before
    # Valgrind computes extended reals with a 64-bit significand only, so the
    # pulse's exact rounding gives nonsense there: memcheck leaves it out.
    [ "${runner[0]:-}" = valgrind ] && return 0
    click_client "$title" 485 22 385
    sleep 1.5
    click_client "$title" 485 57 385
    keys "$title" ctrl+c || return 1
    await clipboard_holds "$title" || { fail "no diffusion results on the clipboard"; return 1; }
    before=$(copied_interactions)
    [ -n "$before" ] && [ "$before" != 0 ] || { fail "the pulse made no interactions: $clip"; return 1; }
    keys "$title" alt+p l
    window "Set # of Layers" || return 1
    keys "Set # of Layers" Escape
    gone "Set # of Layers" || return 1
    echo -n | xclip -selection clipboard
    keys "$title" ctrl+c || return 1
    await clipboard_holds "$title" || { fail "no diffusion results on the clipboard after Cancel"; return 1; }
    [ "$(copied_interactions)" = "$before" ] \
        || fail "Cancel changed the interactions from $before to $(copied_interactions)"
}

# Where the frame of window `wid`, title bar included, is: into `frame_x`, `frame_y`.
frame_place() {
    local X Y extents left top
    eval "$(xdotool getwindowgeometry --shell "$wid" | grep -E '^(X|Y)=')"
    extents=$(xprop -id "$wid" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
    left=${extents%%,*}; top=$(cut -d, -f3 <<<"$extents")
    frame_x=$((X - left)); frame_y=$((Y - top))
}

frame_at_origin() { frame_place && [ "$frame_x" = 0 ] && [ "$frame_y" = 0 ]; }

# The main window's frame, title bar included, comes to the screen's corner:
# the program moves it there once the window manager has drawn it, which a
# slow start (under memcheck) may see only a moment after the window shows.
frame_at_corner() {
    window "$main_title" || return 1
    await frame_at_origin || fail "the main window's frame is at ($frame_x, $frame_y), not (0, 0)"
}

# Whether the frame is at ($1, $2), or less than $3 pixels from it: at scale 2
# a frame border of an odd number of pixels is half a pixel of the program.
frame_is() {
    frame_place || return 1
    local dx=$((frame_x - $1)) dy=$((frame_y - $2))
    [ "${dx#-}" -lt "$3" ] && [ "${dy#-}" -lt "$3" ]
}

mapfile -t simulation_titles < <(cut -f2 "$simulations")

# The simulations, opened in their order, stand in a cascade: the frame of the
# n-th at (5 + 20n, 45 + 20n) pixels of the program, each `scale` pixels of
# the screen, so that every title bar shows.
cascade_is_regular() {
    local scale=${1:-1} n=0 title
    for title in "${simulation_titles[@]}"; do
        window "$title" || return 1
        await frame_is $(((5 + 20 * n) * scale)) $(((45 + 20 * n) * scale)) "$scale" \
            || fail "\"$title\" is framed at ($frame_x, $frame_y), not slot $n of the cascade at scale $scale"
        n=$((n + 1))
    done
}

open_simulation() {
    local title=$1; shift
    keys "$main_title" alt+s "$@"
    window "$title"
}

# Every simulation of the list, by its menu keys, in the list's order.
open_every_simulation() {
    local key title item submenu
    while IFS=$'\t' read -r -u 4 key title item submenu; do
        open_simulation "$title" ${submenu:+"$(mnemonic "$submenu")"} "$(mnemonic "$item")"
    done 4<"$simulations"
}

whole_session() {
    launch "session${1:-}"
    frame_at_corner
    keys "$main_title" alt+l
    type_in "Student Accounting" "Ada Lovelace"
    keys "Student Accounting" Return
    keys "Login Complete" alt+y
    open_every_simulation
    cascade_is_regular
    # An open simulation chosen again comes to the front.
    keys "$main_title" alt+s i
    await active_is "Photon/Atom Interaction Simulation" \
        || fail "the interaction window chosen again is not in front: \"$(xdotool getactivewindow getwindowname 2>/dev/null)\""

    # Run Simulation and, a moment later, Stop Simulation in the flow window.
    click_client "Solar Energy Flow Simulation" 485 22 385
    sleep 1
    click_client "Solar Energy Flow Simulation" 485 57 385
    copy_results "Solar Energy Flow Simulation"
    save_results "Solar Energy Flow Simulation" Flow
    save_elsewhere "Solar Energy Flow Simulation" Flow
    cancel_keeps_diffusion
    # Its help, read a page on and closed again.
    keys "Solar Energy Flow Simulation" alt+h
    keys "Help for Simulation" Next End Home
    keys "Help for Simulation" alt+F4
    gone "Help for Simulation"

    keys "$main_title" alt+s a
    keys "** End All Simulations? **" alt+y
    while IFS=$'\t' read -r -u 4 key title item submenu; do
        gone "$title"
    done 4<"$simulations"
    quit_and_check
}

# --- In German --------------------------------------------------------------

# The German text of an English one, as the shipped translation has it.
de() {
    python3 - "$translations/helioflux_de.ts" "$1" "$2" <<'PY'
import sys, xml.etree.ElementTree as ET
ts, context, source = sys.argv[1:]
for c in ET.parse(ts).getroot().iter("context"):
    if c.findtext("name") != context:
        continue
    for m in c.iter("message"):
        if m.findtext("source") == source:
            print(m.findtext("translation") or "")
            sys.exit(0)
sys.exit(1)
PY
}

# The key of a menu item or label: the letter after its '&', as xdotool names it.
mnemonic() { sed -n 's/^[^&]*&\([^&]\).*/\1/p' <<<"$1" | tr '[:upper:]' '[:lower:]'; }

shot() { [ -n "$pictures" ] && mkdir -p "$pictures" && import -window root "$pictures/$1.png"; }

# The exercise with --language de, as a German class meets it: the log-in,
# the experiment with its help text, and its results copied with the German
# labels and decimal comma. The screenshots are kept for a person to look at.
german_session() {
    local main_en=$main_title
    main_title=$(de MainWindow "TAVI Exercise - Helioflux")
    launch_args=(--language de)
    launch german
    local accounting experiment help energy
    accounting=$(de config::LoginDialog "Student Accounting")
    experiment=$(de Simulations "Experiment Simulation")
    help=$(de SimWindow "Help for Simulation")
    energy=$(de ExperimentWindow "Energy (eV)")
    shot german-title
    keys "$main_title" alt+"$(mnemonic "$(de MainWindow "&Log In...")")"
    type_in "$accounting" "Ada Lovelace"
    shot german-login
    keys "$accounting" Return
    # Qt's own German buttons: "&Ja".
    keys "$(de config::LoginDialog "Login Complete")" alt+j
    keys "$main_title" alt+"$(mnemonic "$(de MainWindow "&Simulation")")" \
        "$(mnemonic "$(de Simulations "E&Xperiment")")"
    window "$experiment" || fail "no window \"$experiment\""
    shot german-experiment
    keys "$experiment" ctrl+c
    await clipboard_holds "$experiment" || fail "the clipboard holds \"${clip:0:80}\", not the German results"
    grep -q "^$energy"$'\t''2,0$' <<<"$clip" || fail "the copied results lack \"$energy\" with a decimal comma: $clip"
    keys "$experiment" alt+"$(mnemonic "$(de SimWindow "&Help")")"
    window "$help" || fail "no German help viewer \"$help\""
    shot german-help
    keys "$help" Escape
    gone "$help"
    keys "$main_title" alt+"$(mnemonic "$(de MainWindow "&Quit")")"
    keys "$(de MainWindow "** Exercise Finished? **")" Return
    end_program
    launch_args=()
    main_title=$main_en
}

# --- At scale 2 --------------------------------------------------------------

# Every simulation opened one right after another at scale 2, where the
# window manager is still placing one window when the next opens.
scaled_session() {
    launch_env=(QT_SCALE_FACTOR=2)
    launch scaled
    keys "$main_title" alt+l
    type_in "Student Accounting" "Ada Lovelace"
    keys "Student Accounting" Return
    keys "Login Complete" alt+y
    local key title item submenu
    while IFS=$'\t' read -r -u 4 key title item submenu; do
        keys "$main_title" alt+s ${submenu:+"$(mnemonic "$submenu")"} "$(mnemonic "$item")"
    done 4<"$simulations"
    cascade_is_regular 2
    shot scaled-cascade
    quit_and_check
    launch_env=()
}

# --- The runs --------------------------------------------------------------

start_display
say "display $DISPLAY; $rounds rounds of every login path"
for round in $(seq "$rounds"); do
    for path in login_student login_no_then_yes login_empty_first supervisor_saves supervisor_refused; do
        before=$failures
        "$path"
        [ "$failures" = "$before" ] && say "ok   round $round $path" || say "FAIL round $round $path"
    done
done
before=$failures
whole_session
[ "$failures" = "$before" ] && say "ok   whole session" || say "FAIL whole session"
before=$failures
german_session
[ "$failures" = "$before" ] && say "ok   German session" || say "FAIL German session"
before=$failures
scaled_session
[ "$failures" = "$before" ] && say "ok   scaled session" || say "FAIL scaled session"

if [ "${VALGRIND:-0}" = 1 ]; then
    step_timeout=90
    vlog="$work/memcheck.log"
    runner=(valgrind --tool=memcheck --leak-check=no --track-origins=no --num-callers=40 "--log-file=$vlog")
    before=$failures
    whole_session -memcheck
    # An invalid access anywhere counts: the program's own frames sit under
    # every event the toolkit handles, so each one is in our call chain.
    if grep -E -A40 'Invalid (read|write|free)|Mismatched free' "$vlog" >"$work/invalid.txt"; then
        fail "memcheck saw invalid memory use:"
        head -n 60 "$work/invalid.txt"
    fi
    [ "$failures" = "$before" ] && say "ok   whole session under memcheck" || say "FAIL whole session under memcheck"
fi

[ "$failures" = 0 ] && say "desktop test passed" || say "desktop test: $failures failures"
[ "$failures" = 0 ]

#!/usr/bin/env bash
# The exercise as a blind student meets it: the real program on an Xvfb
# display with IceWM, its own session bus and accessibility bus, the screen
# reader Orca speaking into a text file, and a11y_check.py reading the tree
# and the events with pyatspi while keys go through the X server.
#
#   a11y_test.sh HELIOFLUX CONTENT_DIR
#
# Orca runs once per user on a machine: this test must not run beside
# another Orca of the same user.
set -uo pipefail
app=$(realpath "$1")
content=$(realpath "$2")
password=${HELIOFLUX_TEST_PASSWORD:-MOJR}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d /tmp/helioflux-a11y-XXXXXX)
pids=()
orca_pid=""

cleanup() {
    if [ -n "$orca_pid" ] && kill -0 "$orca_pid" 2>/dev/null; then
        # Orca acts on SIGTERM once an event wakes it.
        kill -TERM "$orca_pid" 2>/dev/null
        for _ in $(seq 100); do
            kill -0 "$orca_pid" 2>/dev/null || break
            xdotool key shift >/dev/null 2>&1
            sleep 0.1
        done
        kill -KILL "$orca_pid" 2>/dev/null
    fi
    local speechd
    speechd=$(cat "$XDG_RUNTIME_DIR"/speech-dispatcher/pid/*.pid 2>/dev/null)
    [ -n "$speechd" ] && kill "$speechd" 2>/dev/null
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; done
    [ -n "${DBUS_SESSION_BUS_PID:-}" ] && kill "$DBUS_SESSION_BUS_PID" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }
await() {
    local tries=$1; shift
    for _ in $(seq "$tries"); do "$@" && return 0; sleep 0.1; done
    return 1
}

# A scratch home: Orca, speech-dispatcher and the program keep nothing of the user's.
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/home/.config"
export XDG_DATA_HOME="$work/home/.local/share" XDG_CACHE_HOME="$work/home/.cache"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY QT_SCALE_FACTOR LANGUAGE
# The checks name the English texts.
export LC_ALL=C.UTF-8

# The display, on a number the X server chooses, and the window manager.
exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
n=""
read -r -t 20 n <&3 || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
exec 3<&-
export DISPLAY=":$n"
icewm >"$work/icewm.log" 2>&1 &
pids+=($!)
await 100 xdotool get_desktop >/dev/null 2>&1 || fail "the window manager did not start"

# A session bus with the accessibility bus on it.
eval "$(dbus-launch --sh-syntax)"
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/at-spi.log" 2>&1 &
pids+=($!)

# Orca, its speech written to a file through speech-dispatcher's generic module.
spoken="$work/spoken.txt"
: >"$spoken"
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher/modules" "$XDG_DATA_HOME/orca"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
LogLevel 3
LogDir "default"
AudioOutputMethod "libao"
AddModule "textlog" "sd_generic" "textlog.conf"
DefaultModule "textlog"
DefaultLanguage "en"
CONF
cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/textlog.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >> $spoken"
GenericLanguage "en" "en" "utf-8"
AddVoice "en" "MALE1" "en"
CONF
cat >"$XDG_DATA_HOME/orca/orca-customizations.py" <<CONF
from orca import debug
if debug.debugFile is not None:
    debug.debugFile.reconfigure(line_buffering=True)
CONF
orca -d braille,key-echo --debug-file="$work/orca.debug" >"$work/orca.log" 2>&1 &
orca_pid=$!
disown "$orca_pid"  # ended in cleanup, without a word from the shell
await 200 grep -q "Screen reader on" "$spoken" || fail "Orca did not speak: $(tail -n 5 "$work/orca.log")"

# The events a screen reader follows, into a file.
events="$work/events.jsonl"
/usr/bin/python3 "$here/a11y_events.py" "$events" >"$work/events.log" 2>&1 &
pids+=($!)
await 100 grep -q '"ready"' "$events" 2>/dev/null || fail "the event listener did not start: $(cat "$work/events.log")"

# The program, with its accessibility on, in a scratch lab folder.
mkdir -p "$work/lab"
cp "$content"/* "$work/lab/"
(cd "$work/lab" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$app" >"$work/app.log" 2>&1) &
app_pid=$!
pids+=($app_pid)

timeout 240 /usr/bin/python3 "$here/a11y_check.py" "$events" "$password" "$work/orca.debug"
status=$?
kill -0 "$app_pid" 2>/dev/null || { echo "the program ended: $(cat "$work/app.log")"; status=1; }
if [ "$status" -ne 0 ]; then
    echo "--- what Orca said"; tail -n 40 "$spoken"
    fail "the accessibility checks failed"
fi
# The program in German: its Quit reminder is heard in German.
check_translated_reminder() {
    kill "$app_pid" 2>/dev/null
    wait "$app_pid" 2>/dev/null
    cp -r "$content/de" "$work/lab/"
    (cd "$work/lab" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$app" --language de >"$work/app-de.log" 2>&1) &
    local german=$!
    pids+=($german)
    timeout 120 /usr/bin/python3 "$here/a11y_check.py" reminder "$content/de/Reminder.sun" "$work/orca.debug"
    local result=$?
    kill "$german" 2>/dev/null
    return $result
}
if ! check_translated_reminder; then
    echo "--- what Orca said"; tail -n 20 "$spoken"
    fail "the German reminder was not heard"
fi
echo "accessibility test passed"

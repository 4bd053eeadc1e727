#!/usr/bin/env bash
# The exercise on a Wayland desktop: weston's headless compositor with
# XWayland. The program is started as a desktop would start it (both
# WAYLAND_DISPLAY and DISPLAY set) and must choose X11; it is then driven
# through the accessibility bus, which needs no keyboard, to log in and open
# every simulation of the file HELIOFLUX_SIMULATIONS (written by the build
# from the exercise's list). Weston's screenshots of the desktop are kept in
# OUT_DIR to be looked at.
#
#   wayland_test.sh HELIOFLUX CONTENT_DIR OUT_DIR
set -uo pipefail
app=$(realpath "$1")
content=$(realpath "$2")
out=$(mkdir -p "$3" && realpath "$3")
simulations=$(realpath "${HELIOFLUX_SIMULATIONS:?the file that lists the simulations, written by the build}")
export HELIOFLUX_SIMULATIONS=$simulations
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d /tmp/helioflux-wayland-XXXXXX)
chmod 700 "$work"
pids=()

cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
    [ -n "${DBUS_SESSION_BUS_PID:-}" ] && kill "$DBUS_SESSION_BUS_PID" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; [ -f "$work/weston.log" ] && tail -n 20 "$work/weston.log"; exit 1; }

# The compositor, with its X11 server; screenshots need --debug.
export XDG_RUNTIME_DIR="$work" LC_ALL=C.UTF-8
unset LANGUAGE
unset QT_QPA_PLATFORM DISPLAY WAYLAND_DISPLAY
weston --backend=headless-backend.so --use-pixman --xwayland --socket=wayland-helioflux --idle-time=0 \
    --width=1024 --height=768 --debug >"$work/weston.log" 2>&1 &
pids+=($!)
display=""
for _ in $(seq 100); do
    display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log" | head -n 1)
    [ -n "$display" ] && [ -S "$work/wayland-helioflux" ] && break
    sleep 0.2
done
[ -n "$display" ] || fail "weston did not start with XWayland"
export WAYLAND_DISPLAY=wayland-helioflux DISPLAY="$display"

# A session bus with the accessibility bus on it.
eval "$(dbus-launch --sh-syntax)"
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/at-spi.log" 2>&1 &
pids+=($!)

mkdir -p "$work/lab"
find "$content" -maxdepth 1 -type f -exec cp {} "$work/lab/" \;
(cd "$work/lab" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$app" >"$work/app.log" 2>&1) &
app_pid=$!
pids+=($app_pid)

x_window() { xwininfo -root -tree 2>/dev/null | grep -qF "\"$1\""; }
await() {
    for _ in $(seq 100); do "$@" && return 0; sleep 0.2; done
    return 1
}
shoot() {
    (cd "$work" && rm -f wayland-screenshot-*.png && timeout 20 weston-screenshooter >/dev/null 2>&1)
    local shot
    shot=$(ls "$work"/wayland-screenshot-*.png 2>/dev/null | head -n 1)
    [ -n "$shot" ] || fail "weston-screenshooter took no picture"
    mv "$shot" "$out/$1.png"
}

# Started as a desktop starts it, the exercise runs on XWayland.
await x_window "TAVI Exercise - Helioflux" || fail "the main window is not an X11 window on XWayland: $(cat "$work/app.log")"
shoot wayland-start

timeout 90 /usr/bin/python3 "$here/a11y_driver.py" open-all || fail "the login or a simulation could not be opened"
while IFS=$'\t' read -r -u 4 key title item submenu; do
    await x_window "$title" || fail "no window \"$title\""
done 4<"$simulations"
kill -0 "$app_pid" 2>/dev/null || fail "the program ended: $(cat "$work/app.log")"
shoot wayland-every-simulation
echo "wayland test passed; pictures in $out"

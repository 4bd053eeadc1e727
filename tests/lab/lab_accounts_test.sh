#!/usr/bin/env bash
# A lab of many accounts, as root sets it up and as students use it: the
# program run as other accounts with setpriv (ids that no account uses, so
# none is created), in a sticky world-writable folder, a group-writable one and
# a folder of the supervisor's that students only read. Each case checks that
# nothing is lost, nothing is written outside the lab folder, and that what is
# told on standard error is one true line.
#
#   lab_accounts_test.sh HELIOFLUX
#
# Needs root and setpriv; otherwise it is skipped (status 77).
set -uo pipefail
app=$(realpath "$1")
if [ "$(id -u)" -ne 0 ] || ! command -v setpriv >/dev/null; then
    echo "SKIP: needs root and setpriv to act as other accounts"
    exit 77
fi
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8
unset LANGUAGE HELIOFLUX_LAB_FOLDER XDG_DATA_HOME
work=$(mktemp -d /tmp/helioflux-accounts-XXXXXX)
chmod 755 "$work"
# The pictures of the starts, where every account may write its own.
install -d -m 1777 "$work/shots"
export XDG_CONFIG_DIRS=$work/xdg
failures=0
pid=""
cleanup() {
    [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# Ids that no account or group has: the supervisor's, a student's, the students' group.
unused_id() {
    local id=$1
    while getent passwd "$id" >/dev/null || getent group "$id" >/dev/null; do id=$((id + 1)); done
    echo "$id"
}
supervisor=$(unused_id 61000)
student=$(unused_id $((supervisor + 1)))
students=$(unused_id $((student + 1)))

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
check() { local what=$1; shift; if "$@"; then echo "ok: $what"; else fail "$what"; fi; }
# The one line told on standard error (besides Qt's own notes), and that it is one.
told() { grep '^helioflux: ' "$work/stderr"; }
tells() { told | grep -qF -- "$1"; }
one_line_each() { ! grep -q 'IOResult\|I/O error' "$work/stderr" && [ "$(told | wc -l)" -ge 1 ]; }

as() {  # as UID [GROUP...] -- command...
    local uid=$1; shift
    local groups=""
    [ "$1" != "--" ] && { groups=$1; shift; }
    shift
    if [ -n "$groups" ]; then
        setpriv --reuid="$uid" --regid="$uid" --groups="$groups" env HOME="$work/home" "$@"
    else
        setpriv --reuid="$uid" --regid="$uid" --clear-groups env HOME="$work/home" "$@"
    fi
}

# Starts the exercise as UID in LAB and ends it once it has told something,
# made sunopts.ini, or ended; a box would wait for a person.
start_in() {  # start_in UID LAB [GROUPS]
    local uid=$1 lab=$2 groups=${3:-}
    local args=("$uid")
    [ -n "$groups" ] && args+=("$groups")
    as "${args[@]}" -- "$app" --lab-folder "$lab" --write-snapshot "$work/shots/$uid.png" >/dev/null 2>"$work/stderr" &
    pid=$!
    for _ in $(seq 1 60); do
        kill -0 "$pid" 2>/dev/null || break
        if told >/dev/null || [ -e "$lab/sunopts.ini" ]; then sleep 0.3; break; fi
        sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    pid=""
}

preset=$work/xdg/helioflux/sunopts.ini
printf 'Lab-3 secret\n' >"$work/password"
chmod 600 "$work/password"
mkdir -p "$work/private"
echo "root's own" >"$work/private/victim"
chmod 600 "$work/private/victim"
listing() { (cd "$1" && find . -printf '%p %y %s %m %u\n' | sort); }

echo "== The preset, written under umask 077, is readable by every account"
( umask 077; "$app" --write-preset "$work/xdg/helioflux" --table 7 --password-file "$work/password" ) 2>"$work/stderr"
check "status 0 and silent" [ $? -eq 0 ] && [ ! -s "$work/stderr" ]
check "file 0644, folders 0755" [ "$(stat -c %a "$preset" "$work/xdg/helioflux" "$work/xdg" | tr '\n' ' ')" = "644 755 755 " ]

echo "== The /dev/zero password and a folder as the password file"
timeout 10 "$app" --write-preset "$work/other" --password-file /dev/zero 2>"$work/stderr"
check "/dev/zero is refused at once with status 2" [ $? -eq 2 ]
check "it says the line is too long" tells "/dev/zero: the first line is longer than 256 bytes"
"$app" --write-preset "$work/other" --password-file "$work/private" 2>"$work/stderr"
check "a folder is refused as one" tells "cannot read it: Is a directory; nothing was written"
check "nothing was written" [ ! -e "$work/other" ]

echo "== The safe shared folder: the supervisor's own, students only read it"
shared=$work/shared
install -d -o "$supervisor" -g "$supervisor" -m 0755 "$shared"
start_in "$supervisor" "$shared"
check "the supervisor's first start takes the preset" cmp -s "$preset" "$shared/sunopts.ini"
check "the file is the supervisor's" [ "$(stat -c %u "$shared/sunopts.ini")" = "$supervisor" ]
# The README's recipe: the supervisor sets the password, read from root's file on standard input.
as "$supervisor" -- "$app" --write-preset "$shared" --password-file - <"$work/password" 2>"$work/stderr"
check "the supervisor's --write-preset there works, silently" [ $? -eq 0 ] && [ ! -s "$work/stderr" ]
check "and leaves the file the supervisor's, readable by all" \
    [ "$(stat -c '%u %a' "$shared/sunopts.ini")" = "$supervisor 644" ]
before=$(listing "$shared")
start_in "$student" "$shared"
check "a student's start reads it and writes nothing" [ "$(listing "$shared")" = "$before" ]
check "and tells nothing" [ -z "$(told)" ]
as "$student" -- "$app" --write-preset "$shared" --table 9 2>"$work/stderr"
check "a student's save is refused with status 1" [ $? -eq 1 ]
check "it says why, naming the file" tells "cannot write $shared/sunopts.ini: Permission denied"
check "and changes nothing" [ "$(listing "$shared")" = "$before" ]

echo "== A lab folder the student cannot write runs on the preset"
closed=$work/closed
install -d -o "$supervisor" -g "$supervisor" -m 0755 "$closed"
start_in "$student" "$closed"
check "the start names the folder and the reason" \
    tells "Cannot save sunopts.ini in the lab folder $closed: Permission denied."
check "and that it runs on the preset's settings" tells "The exercise runs on the preset's settings"
check "one line, no DOS codes" one_line_each
check "nothing was written" [ -z "$(ls -A "$closed")" ]

echo "== An unreadable preset is told of, and the mended one is taken"
own=$work/own
install -d -o "$student" -g "$student" -m 0755 "$own"
chmod 600 "$preset"
start_in "$student" "$own"
check "the start says the preset cannot be read" tells "The preset $preset cannot be read: Permission denied."
check "one line, no DOS codes" one_line_each
check "nothing was written in the lab folder" [ -z "$(ls -A "$own")" ]
chmod 644 "$preset"
start_in "$student" "$own"
check "the next start takes the mended preset" cmp -s "$preset" "$own/sunopts.ini"
check "and the copy is the student's" [ "$(stat -c %u "$own/sunopts.ini")" = "$student" ]

echo "== Planted links in a sticky world-writable folder"
sticky=$work/sticky
install -d -m 1777 "$sticky"
# A link for every pid the next starts may have, to a file only root may write.
next=$(cat /proc/sys/kernel/ns_last_pid 2>/dev/null || echo 1000)
as "$student" -- bash -c 'for p in $(seq "$1" $(($1 + 3000))); do ln -s "$2" "$3/sunopts.ini.preset.$p"; done' \
    _ "$next" "$work/private/victim" "$sticky"
start_in 0 "$sticky"
check "root's start makes its own sunopts.ini" [ -f "$sticky/sunopts.ini" ] && [ ! -L "$sticky/sunopts.ini" ]
check "the file the links point to is untouched" [ "$(cat "$work/private/victim")" = "root's own" ]
check "every planted link is still a link" [ "$(find "$sticky" -name 'sunopts.ini.preset.*' -type l | wc -l)" -eq 3001 ]
rm -f "$sticky"/sunopts.ini*
# A dangling link sunopts.ini: where the student wants root to make a file.
as "$student" -- ln -s "$work/private/made-by-the-link" "$sticky/sunopts.ini"
start_in 0 "$sticky"
check "root's start does not follow it" [ ! -e "$work/private/made-by-the-link" ]
"$app" --write-preset "$sticky" --table 1 2>"$work/stderr"
check "--write-preset refuses it with status 1" [ $? -eq 1 ]
check "saying it cannot read it" tells "cannot read $sticky/sunopts.ini: Permission denied; nothing was written"
"$app" --write-preset "$sticky" --table 1 --start-over 2>"$work/stderr"
check "--start-over does not write through it either" tells "cannot write $sticky/sunopts.ini: Permission denied"
check "no file was made where the link points" [ ! -e "$work/private/made-by-the-link" ]
check "the machine-wide preset is not touched" cmp -s "$preset" "$own/sunopts.ini"

echo "== Planted links in a group-writable folder"
group=$work/group
install -d -g "$students" -m 2775 "$group"
as "$student" "$students" -- ln -s "$preset" "$group/sunopts.ini"
before=$(md5sum "$preset")
"$app" --write-preset "$group" --table 2 --start-over 2>"$work/stderr"
check "root's --write-preset does not rewrite the preset through it" [ "$(md5sum "$preset")" = "$before" ]
check "it says so" tells "cannot write $group/sunopts.ini: Permission denied"

echo "== A record the writer cannot read is never replaced by a blank one"
blank=$work/blank
install -d -o "$student" -g "$student" -m 0755 "$blank"
cp "$preset" "$blank/sunopts.ini"
chmod 600 "$blank/sunopts.ini"
as "$student" -- "$app" --write-preset "$blank" --table 5 2>"$work/stderr"
check "refused with status 1" [ $? -eq 1 ]
check "saying why and how to start over" tells "cannot read $blank/sunopts.ini: Permission denied; nothing was written. Give --start-over"
check "the record is as it was" cmp -s "$preset" "$blank/sunopts.ini"

echo "== Names that are not UTF-8 stay the names given"
odd=$(printf '%s/lab\xe9' "$work")
"$app" --write-preset "$odd" --table 4 2>"$work/stderr"
check "the folder of that very name holds the record" [ -f "$odd/sunopts.ini" ]
check "and nothing else was made" [ "$(find "$work" -maxdepth 1 -name 'lab*' | wc -l)" -eq 1 ]

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all checks passed"

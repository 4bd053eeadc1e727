#!/bin/bash
# A run for a picture (--write-snapshot) waits for nobody. Over hostile title
# pictures, an options file of another version and a lab folder the account
# cannot write, every run ends by itself within its time limit: with the
# picture written and status 1 when a box came up (its text on standard error,
# one line), or with status 1 and no picture when the start cannot go on.
# A good picture of each new kind gives status 0 and no box.
#   snapshot_test.sh HELIOFLUX
set -u
scratch=$(mktemp -d)
chmod 755 "$scratch"
trap 'rm -rf "$scratch"' EXIT
# A copy of the program, away from the build tree's content, so that a picture
# that cannot be read is not replaced by the shipped one.
mkdir "$scratch/bin"
cp "$1" "$scratch/bin/helioflux"
program=$scratch/bin/helioflux
export QT_QPA_PLATFORM=offscreen HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/run"
unset HELIOFLUX_LAB_FOLDER XDG_CONFIG_DIRS
mkdir -p -m 777 "$HOME"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# A lab folder NAME whose options name the title pictures Ours.bmp, a name
# the installed content does not have, so that nothing else is shown instead.
lab() {
  mkdir -p "$scratch/$1"
  "$program" --write-preset "$scratch/$1" --picture logo=Ours.bmp --picture logo16=Ours.bmp >/dev/null 2>&1 ||
    fail "$1: no options written"
}

# run NAME EXPECTED-STATUS PICTURE(yes/no) BOX-PATTERN [COMMAND PREFIX...]: runs the
# program in $scratch/NAME and checks how it ended.
run() {
  local name=$1 expected=$2 picture=$3 pattern=$4
  shift 4
  local lab="$scratch/$name" out="$scratch/out/$name.png" err="$scratch/out/$name.err"
  timeout -k 5 15 "$@" "$program" --lab-folder "$lab" --write-snapshot "$out" >/dev/null 2>"$err" </dev/null
  local status=$?
  if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then fail "$name: still waiting after 15 seconds"; return; fi
  [ "$status" -eq "$expected" ] || fail "$name: status $status, not $expected ($(tr '\n' ' ' <"$err"))"
  if [ "$picture" = yes ]; then
    [ "$(head -c 4 "$out" 2>/dev/null | od -An -c | tr -d ' ')" = "211PNG" ] || fail "$name: no picture"
  else
    [ ! -e "$out" ] || fail "$name: a picture of a start that did not go on"
  fi
  if [ -n "$pattern" ]; then
    grep -q "^helioflux: $pattern" "$err" || fail "$name: no line \"$pattern\" on standard error: $(cat "$err")"
    # A box is told on one line: none of its other lines appear alone.
    ! grep -q '^IOResult' "$err" || fail "$name: a box's text over several lines"
  else
    ! grep -q '^helioflux:' "$err" || fail "$name: a box came up: $(cat "$err")"
  fi
}

mkdir -p "$scratch/out"
chmod 777 "$scratch/out"

# Bitmaps written field by field: NAME then the bytes.
python3 - "$scratch" <<'PY'
import os, struct, sys
root = sys.argv[1]

def bmp(header=40, bits=8, width=4, height=3, compression=0, masks=None, cut=None, planes=1):
    table = (1 << bits) if bits <= 8 else 0
    entry = 3 if header == 12 else 4
    row = (width * bits + 31) // 32 * 4
    size = row * abs(height) & 0xFFFFFFFF
    extra = 12 if compression == 3 and header == 40 else 0
    start = 14 + header + extra + entry * table
    if header == 12:
        info = struct.pack('<IHHHH', 12, width, height, planes, bits)
    else:
        info = struct.pack('<IiiHHIIiiII', header, width, height, planes, bits, compression, size, 2835, 2835, 0, 0)
        if header >= 108:
            info += struct.pack('<4I', *(masks or (0xFF0000, 0xFF00, 0xFF)), 0) + b'\0' * (header - 56)
    if extra:
        info += struct.pack('<3I', *masks)
    data = b'BM' + struct.pack('<IHHI', (start + size) & 0xFFFFFFFF, 0, 0, start) + info
    data += bytes((i * 7) % 256 for i in range(entry * table)) + bytes(i % 256 for i in range(min(size, 1 << 20)))
    return data[:cut] if cut is not None else data

hostile = {
    'not-a-bitmap': b'These are not the pixels you are looking for.\n' * 3,
    'empty': b'',
    'cut-in-header': bmp(cut=30),
    'cut-in-colours': bmp(cut=200),
    'cut-in-pixels': bmp()[:-1],
    'rle8': bmp(compression=1),
    'rle4': bmp(bits=4, compression=2),
    'jpeg-inside': bmp(bits=24, compression=4),
    'png-inside': bmp(bits=32, header=124, compression=5),
    'no-red-mask': bmp(bits=16, compression=3, masks=(0, 0x3E0, 0x1F)),
    'overlapping-masks': bmp(bits=32, header=124, compression=3, masks=(0xFFFF00, 0xFF00, 0xFF)),
    'os2-16-bits': bmp(header=12, bits=16),
    'os2-2.x-header': bmp(header=64),
    'two-planes': bmp(planes=2),
    'too-wide': bmp(width=100000, cut=400),
    'lowest-height': bmp(height=-2**31, cut=400),
    'huge-height': bmp(height=4096, cut=400),
}
good = {
    'good-16-bits-555': bmp(bits=16, width=633, height=436),
    'good-16-bits-565': bmp(header=124, bits=16, compression=3, masks=(0xF800, 0x7E0, 0x1F), width=300, height=-200),
    'good-32-bits-alpha': bmp(header=124, bits=32, compression=3, masks=(0xFF0000, 0xFF00, 0xFF), width=300, height=200),
    'good-32-bits-fields-after-40': bmp(bits=32, compression=3, masks=(0xFF, 0xFF00, 0xFF0000)),
    'good-os2-8-bits': bmp(header=12, bits=8, width=50, height=40),
    'good-os2-24-bits': bmp(header=12, bits=24, width=50, height=40),
}
for kind, pictures in (('hostile', hostile), ('good', good)):
    with open(os.path.join(root, kind + '.list'), 'w') as names:
        for name, data in pictures.items():
            os.makedirs(os.path.join(root, name))
            with open(os.path.join(root, name, 'Ours.bmp'), 'wb') as f:
                f.write(data)
            names.write(name + '\n')
PY

while read -r name; do lab "$name"; run "$name" 1 yes "BMP File Error: Cannot Access File / .*Ours\.bmp / IOResult = " ; done <"$scratch/hostile.list"
while read -r name; do lab "$name"; run "$name" 0 yes "" ; done <"$scratch/good.list"

# Not a file at all: a folder, a FIFO (opened without waiting for a writer), a dangling link.
for kind in folder fifo link; do
  lab "$kind"
  case $kind in
  folder) mkdir "$scratch/$kind/Ours.bmp" ;;
  fifo) mkfifo "$scratch/$kind/Ours.bmp" ;;
  link) ln -s nowhere "$scratch/$kind/Ours.bmp" ;;
  esac
  run "$kind" 1 yes "BMP File Error: .*Ours\.bmp"
done

# An options file of another version asks whether to delete it: nobody answers, so it stays.
mkdir "$scratch/obsolete"
head -c 298 /dev/zero >"$scratch/obsolete/sunopts.ini"
run obsolete 1 no "Version Error: "
cmp -s "$scratch/obsolete/sunopts.ini" <(head -c 298 /dev/zero) || fail "obsolete: the options file was changed"

# A lab folder the account cannot write: another account's, read-only to it.
# As root, the run is another account's (an id no account uses); otherwise the folder is made read-only.
mkdir "$scratch/unwritable"
as_other=()
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null; then
  as_other=(setpriv --reuid=64917 --regid=64917 --clear-groups)
else
  chmod 555 "$scratch/unwritable"
fi
run unwritable 1 yes "." "${as_other[@]}"
[ ! -e "$scratch/unwritable/sunopts.ini" ] || fail "unwritable: a file was written"
chmod 755 "$scratch/unwritable"

# A lab folder that cannot be made: the start ends before any window, with status 1.
touch "$scratch/a-file"
timeout -k 5 15 "$program" --lab-folder "$scratch/a-file/lab" --write-snapshot "$scratch/out/none.png" >/dev/null 2>"$scratch/out/none.err" </dev/null
status=$?
[ "$status" -eq 1 ] || fail "lab folder inside a file: status $status, not 1"
[ ! -e "$scratch/out/none.png" ] || fail "lab folder inside a file: a picture was written"

if [ "$failures" -ne 0 ]; then
  echo "$failures failures" >&2
  exit 1
fi
echo "every run ended by itself"

#!/usr/bin/env bash
# Builds the exercise and starts it in a working directory that holds its
# pictures, help texts and reminder (lab/ inside the build directory).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build"

"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DHELIOFLUX_BENCH=OFF >/dev/null
cmake --build "$build" --target helioflux helioflux-sim -j"$(nproc)"

lab="$build/lab"
mkdir -p "$lab"
# The shipped files; a settings file the supervisor saved there is kept.
cp -n "$root"/resources/content/* "$lab"/ 2>/dev/null || true
cd "$lab"
exec "$build/app/helioflux"

#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs them side by side:
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]
#
# SECONDS is how long each target runs (default 30; 0: until Ctrl-C). TARGET is
# any of options_record, dib_image, text_file (default: all three). Fails on
# any finding (crash, sanitizer report, failed property, hang, leak or runaway
# memory); the input that caused it is kept in build-fuzz/artifacts/TARGET/,
# and can be replayed with build-fuzz/fuzz_TARGET FILE. What the targets
# learn is kept in build-fuzz/corpus/TARGET/ for the next run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"

seconds="${1:-30}"
[ $# -gt 0 ] && shift
case "$seconds" in
  ''|*[!0-9]*) echo "usage: scripts/fuzz.sh [SECONDS] [TARGET...]" >&2; exit 2 ;;
esac
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(options_record dib_image text_file)
for t in "${targets[@]}"; do
  case "$t" in
    options_record|dib_image|text_file) ;;
    *) echo "unknown fuzz target '$t': options_record, dib_image or text_file" >&2; exit 2 ;;
  esac
done

cxx="$(command -v clang++ || true)"
[ -n "$cxx" ] || { echo "clang++ is missing: scripts/install-deps.sh installs it" >&2; exit 1; }
# A build folder made when fuzz/ was a project of its own is configured afresh
# (its corpus and artifacts stay).
if [ -f "$build/CMakeCache.txt" ] && ! grep -qx "CMAKE_HOME_DIRECTORY:INTERNAL=$root" "$build/CMakeCache.txt"; then
  rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
fi
cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DHELIOFLUX_FUZZ=ON -DHELIOFLUX_TESTS=OFF -DHELIOFLUX_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target helioflux_fuzz
"$build/make_fuzz_seeds" "$build/seeds" "$root/resources/content"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

pids=()
for t in "${targets[@]}"; do
  mkdir -p "$build/corpus/$t" "$build/artifacts/$t"
  # The first folder takes what the run learns; the seeds are only read.
  "$build/fuzz_$t" "$build/corpus/$t" "$build/seeds/$t" \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$build/artifacts/$t/" >"$build/fuzz_$t.log" 2>&1 &
  pids+=($!)
done
trap 'kill "${pids[@]}" 2>/dev/null || true' INT TERM

failed=0
for i in "${!targets[@]}"; do
  t="${targets[$i]}"
  if wait "${pids[$i]}"; then
    runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/fuzz_$t.log" | grep -o '[0-9]*$' || true)"
    echo "fuzz_$t: no finding in ${runs:-?} inputs"
  else
    failed=1
    echo "fuzz_$t: FINDING (log: $build/fuzz_$t.log, input in $build/artifacts/$t/)" >&2
    tail -n 40 "$build/fuzz_$t.log" >&2
  fi
done
exit "$failed"

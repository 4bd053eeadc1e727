#!/usr/bin/env bash
# Builds and runs every test headless: once in a plain build, once with
# AddressSanitizer and UndefinedBehaviorSanitizer; then fuzzes each file reader
# for 30 seconds (scripts/fuzz.sh). Any failure, report or finding fails.
# Every build treats compiler warnings as errors.
#
#   scripts/run-tests.sh           everything, as CI runs it
#   scripts/run-tests.sh --quick   one unoptimised build of the tests in build-quick/
#                                  and its unit and window tests only
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="$(nproc)"

quick=0
case "${1:-}" in
  '') ;;
  --quick) quick=1 ;;
  *) echo "usage: scripts/run-tests.sh [--quick]" >&2; exit 2 ;;
esac

"$root/scripts/install-deps.sh"
export QT_QPA_PLATFORM=offscreen

if [ "$quick" -eq 1 ]; then
  # ccache, where installed, makes a rebuild after a small change quick.
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  # Unoptimised and without debug information, which compiles fastest; only
  # what the tests run is built.
  cmake -S "$root" -B "$root/build-quick" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0 \
    -DHELIOFLUX_WERROR=ON -DHELIOFLUX_BENCH=OFF "${launcher[@]}" >/dev/null
  cmake --build "$root/build-quick" -j"$jobs" --target helioflux_core_tests helioflux_ui_tests helioflux \
    helioflux_batch_tests helioflux_e2e_tests helioflux-sim
  # Everything but the desktop, Wayland and accessibility tests, which start display servers.
  ctest --test-dir "$root/build-quick" --output-on-failure -j"$jobs" -E '^(desktop|wayland|a11y)_e2e$'
  exit 0
fi

cmake -S "$root" -B "$root/build-tests" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHELIOFLUX_WERROR=ON >/dev/null
cmake --build "$root/build-tests" -j"$jobs"
ctest --test-dir "$root/build-tests" --output-on-failure -j"$jobs"
"$root/scripts/check-install.sh" "$root/build-tests"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tests/sanitizer/lsan.supp:print_suppressions=0"
cmake -S "$root" -B "$root/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DHELIOFLUX_SANITIZE=ON -DHELIOFLUX_BENCH=OFF \
  -DHELIOFLUX_WERROR=ON >/dev/null
cmake --build "$root/build-sanitize" -j"$jobs"
ctest --test-dir "$root/build-sanitize" --output-on-failure -j"$jobs"

"$root/scripts/fuzz.sh" 30

#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: once in a plain build, once under
# AddressSanitizer and UndefinedBehaviorSanitizer, and the Qt-free core under ThreadSanitizer.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export LANG=C.UTF-8 LC_ALL=C.UTF-8
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export LSAN_OPTIONS=suppressions=$top/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1

run_suite() {
  local dir=$1; shift
  cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKALD_WERROR=ON "$@"
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 300
}

run_suite "$top/build/test"
run_suite "$top/build/asan" -DKALD_SANITIZE=address
run_suite "$top/build/tsan" -DKALD_SANITIZE=thread -DKALD_CORE_ONLY=ON
# A short run of the reply parsers' fuzz targets when clang is at hand (their corpus runs as a
# plain test in every suite above). New inputs go to a scratch folder, not into the corpus.
if command -v clang++ >/dev/null 2>&1; then
  fuzz=$top/build/fuzz
  CXX=clang++ cmake -S "$top" -B "$fuzz" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKALD_WERROR=ON \
    -DKALD_CORE_ONLY=ON -DKALD_FUZZ=ON -DKALD_SANITIZE=address
  cmake --build "$fuzz" -j "$jobs" --target system_reply_fuzzer config_reply_fuzzer
  pids=()
  for target in system_reply config_reply; do
    rm -rf "$fuzz/new_$target" && mkdir -p "$fuzz/new_$target"
    "$fuzz/tests/fuzz/${target}_fuzzer" -max_total_time=10 -max_len=4096 \
      -artifact_prefix="$fuzz/${target}_" "$fuzz/new_$target" "$top/tests/fuzz/corpus/$target" \
      >"$fuzz/$target.log" 2>&1 &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do
    wait "$pid" || { tail -n 30 "$fuzz"/*.log; exit 1; }
  done
  echo "Fuzz runs of the reply parsers found nothing."
else
  echo "clang++ not found: the fuzz runs are left out (their corpus ran as a test)."
fi
echo "All test suites passed."

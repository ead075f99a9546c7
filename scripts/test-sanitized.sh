#!/usr/bin/env bash
# Builds the tests and the fuzz targets with AddressSanitizer and UBSan into
# ./build-asan (no benchmarks), runs every test there through ctest, then each
# fuzz target for a short while over its seeds. Any memory error or undefined
# behaviour fails the run. Needs the packages of scripts/setup.sh.
# CMAKE_BUILD_PARALLEL_LEVEL limits the build jobs, HLM_FUZZ_SECONDS the time
# of one core each fuzz target gets (60 s).
set -euo pipefail
cd "$(dirname "$0")/.."

# The fuzz configuration instruments every target with both sanitizers (and
# coverage for libFuzzer); line tables name the source line in a report.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_C_FLAGS=-gline-tables-only -DCMAKE_CXX_FLAGS=-gline-tables-only \
  -DHLM_FUZZ=ON -DHLM_BENCHMARKS=OFF -DHLM_UNITY_LIBRARIES=ON
cmake --build build-asan --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

# Fatal signals of the program under test belong to its own crash handler,
# which the crash tests expect to run.
export ASAN_OPTIONS="handle_segv=0:handle_sigbus=0:handle_sigfpe=0"
export UBSAN_OPTIONS="print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt:print_suppressions=0"

# Every process the tests start writes its reports into a file of its own
# here, also one whose exit code no test looks at (a child that ends with
# the code a report gives, a helper, a forked child): any report fails the
# run, after ctest, and is printed.
reports=$PWD/build-asan/sanitizer-reports
rm -rf "$reports"
mkdir -p "$reports"

# The tests unwind the stack of each allocation whole: the system's
# libraries, Qt's included, are built without frame pointers, and the fast
# unwinder stops at the first of their frames, so a block that Qt or OpenSSL
# allocates for our code would be reported without the code that asked for
# it, and the suppressions, which name frames inside those libraries, would
# not be reached. A whole unwind costs more the deeper it goes, and every
# allocation pays it, so each keeps 16 frames instead of 30: enough to reach
# from the allocation to the code that asked for it, and the frames the
# suppressions name sit within the first few
# (tests/build/tst_sanitizersuppressions.cpp shows both).
stacks="fast_unwind_on_malloc=0:malloc_context_size=16"

# Not run here: the crash-reporting tests and the feedback dialog's (one of
# which reports a crashed child) crash their children on purpose with a write
# through a null pointer, which UBSan stops before the crash handler sees the
# signal.
# Twice as many tests as cores, as in scripts/test.sh. The longest tests take
# up to five minutes with the whole stacks on two busy cores, hence the
# twenty minutes a test may take. The tests reach a D-Bus session bus or an
# X display only through those they start themselves, never the desktop's
# this script may run on.
tests_failed=0
(cd build-asan && ASAN_OPTIONS="$ASAN_OPTIONS:$stacks:log_path=$reports/report" UBSAN_OPTIONS="$UBSAN_OPTIONS:log_path=$reports/report" \
  QT_QPA_PLATFORM=offscreen env -u DISPLAY -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS ctest --output-on-failure --parallel "$(( 2 * $(nproc) ))" --timeout 1200 \
  -E '^(app\.crashreporting|feedback\.feedbackdialog)$') || tests_failed=1
found=("$reports"/*)
if [ -e "${found[0]}" ]; then
  echo "sanitizer reports of ${#found[@]} processes started by the tests:"
  for report in "${found[@]}"; do
    echo "---- $report"
    cat "$report"
  done
  exit 1
fi
if (( tests_failed )); then
  exit 1
fi

work=build-asan/fuzz-run
rm -rf "$work"
mkdir -p "$work/readers" "$work/library" "$work/backup"
build-asan/fuzz/hlm_fuzz_seeds "$work/readers-seeds"
build-asan/fuzz/hlm_fuzz_library_seeds "$work/library-seeds"
build-asan/fuzz/hlm_fuzz_backup_seeds "$work/backup-seeds"

# The three targets run at once, each for as long as it takes to get
# HLM_FUZZ_SECONDS of one core's time when they share the machine's cores:
# the same fuzzing as one after the other, with no core left idle.
# They unwind allocations fast, the runtime's default, not as the tests do:
# they run for a set time, so a whole unwind would cost inputs, not minutes
# (whole stacks of 16 frames tried a quarter to two thirds fewer inputs in
# the same time). What they run is our readers and loader, built with frame
# pointers, so the stack of a block of ours reaches our code; only that of a
# buffer that Qt allocates for a container (QByteArray, QList) stops at Qt's
# frame. The stack of a fault itself is unwound whole when it is reported,
# whatever these options say, and every finding is kept as an input that
# gives it again (hlm_fuzz_<target> <input>, with
# ASAN_OPTIONS=fast_unwind_on_malloc=0 for whole allocation stacks).
targets=(readers library backup)
per_target="${HLM_FUZZ_SECONDS:-60}"
seconds=$(( per_target * ${#targets[@]} / $(nproc) ))
if (( seconds < per_target )); then seconds=$per_target; fi
pids=()
for target in "${targets[@]}"; do
  build-asan/fuzz/hlm_fuzz_$target -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$work/$target-" "$work/$target" "$work/$target-seeds" > "$work/$target.log" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
  if ! wait "${pids[$i]}"; then
    echo "fuzz target ${targets[$i]} failed:"
    failed=1
  fi
  tail -n 3 "$work/${targets[$i]}.log"
done
if (( failed )); then
  for target in "${targets[@]}"; do
    echo "---- $work/$target.log"
    grep -v -E '^#[0-9]+\s+(NEW|REDUCE|pulse)' "$work/$target.log" | tail -n 60
  done
  exit 1
fi

#!/usr/bin/env bash
# Builds the core test binaries with AddressSanitizer and UndefinedBehavior-
# Sanitizer in build-asan/ and runs them: the store, the form runtime, the
# list sort, the layout and the accounts. The web engine stays out (its
# tests run in the ordinary build).
set -euo pipefail
cd "$(dirname "$0")/.."
folder=build-asan
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B "$folder" -DCMAKE_BUILD_TYPE=Debug -DDIARY_WARNINGS_AS_ERRORS=ON -DDIARY_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$sanitize" -DCMAKE_EXE_LINKER_FLAGS="$sanitize" >/dev/null
suites=(store runtime listsort layout accounts)
cmake --build "$folder" -j "$(nproc)" --target "${suites[@]/%/_tests}"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:check_initialization_order=1:strict_init_order=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp
export UBSAN_OPTIONS=print_stacktrace=1
for suite in "${suites[@]}"; do
  # The runtime's folder also holds the GL context test, a web engine one.
  ctest --test-dir "$folder/tests/$suite" --output-on-failure -j "$(nproc)" --timeout 300 -E '^SharedGlContext$'
done

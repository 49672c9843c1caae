#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole suite twice (normal, and
# with AddressSanitizer + UndefinedBehaviorSanitizer), then runs each fuzz
# target for a short fixed time. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Tests that compare outputs byte for byte freeze the clock by preloading
# libfaketime, which then comes before the sanitizer runtime in the library list.
export ASAN_OPTIONS="verify_asan_link_order=0"

run_suite() {  # build-dir cmake-args...
    local dir=$1; shift
    echo "== $dir"
    cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir" -j "$jobs"
    ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

run_suite build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo
# The sanitizer stage builds only the tests: the benchmarks and the tools
# run by hand were built, and checked to compile, in the release stage.
run_suite build/asan -DCMAKE_BUILD_TYPE=Debug -DRL_SANITIZE=ON -DRL_TESTS_ONLY=ON
run_suite build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRL_FUZZ=ON \
    -DCMAKE_CXX_COMPILER=clang++

#!/usr/bin/env bash
# Set-up, build everything and run the whole test suite: the optimised build first, then the
# release build (-O3) with its tests and the clang build, so every compiler and level builds
# warning-free, then the same tests under the address and undefined-behaviour sanitizers (the
# window test runs in the optimised builds only: the system's GL drivers are not built for the
# sanitizers), then the tests of code that runs on more than one thread under the thread sanitizer.
# `--quick` runs the optimised build alone; `--thread` runs every test under the thread sanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

quick=0
thread=0
for arg in "$@"; do
  case "$arg" in
    --quick) quick=1 ;;
    --thread) thread=1 ;;
    *) echo "usage: scripts/test.sh [--quick] [--thread]" >&2; exit 2 ;;
  esac
done

bash scripts/setup.sh

run() {
  local preset=$1
  shift
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset" "$@"
}

run default
if [ "$quick" -eq 0 ]; then
  run release
  echo "== clang (build only)"
  cmake --preset clang >/dev/null
  cmake --build --preset clang
  run asan -E '^window\.'
  run ubsan -E '^window\.'
fi
if [ "$thread" -eq 1 ]; then
  run tsan -E '^window\.'
elif [ "$quick" -eq 0 ]; then
  echo "== tsan (tests of code on several threads)"
  cmake --preset tsan >/dev/null
  cmake --build --preset tsan --target engine_tests kit_tests game_tests
  ctest --preset tsan -R 'Thread|Worker'
fi

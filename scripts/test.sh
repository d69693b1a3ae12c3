#!/usr/bin/env bash
# Sets up what is missing, then builds and runs every test: the debug build,
# the same tests but the statistical ones under AddressSanitizer and
# UndefinedBehaviorSanitizer, the fuzz targets for a bounded time, and the
# Debian package built, installed, exercised and removed again.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

echo "== format =="
git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

for preset in tidy sanitize; do
    echo "== $preset build =="
    cmake --preset "$preset"
    cmake --build --preset "$preset"
    ctest --preset "$preset"
done

echo "== fuzzers =="
tests/fuzz/run-fuzzers.sh "${QUINTARO_FUZZ_SECONDS:-60}"

echo "== package =="
cmake --preset package
cmake --build --preset package
packaging/test-package.sh build/package

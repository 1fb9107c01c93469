#!/usr/bin/env bash
# Fails when a tracked C++ file differs from what clang-format makes of it; lists those files.
set -euo pipefail
cd "$(dirname "$0")/.."
unformatted=()
while IFS= read -r f; do
    clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || unformatted+=("$f")
done < <(git ls-files '*.cpp' '*.h')
if [ ${#unformatted[@]} -gt 0 ]; then
    printf 'not formatted (run clang-format -i on them): %s\n' "${unformatted[@]}"
    exit 1
fi
echo "format: every C++ file is as clang-format writes it"

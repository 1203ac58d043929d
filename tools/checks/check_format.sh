#!/usr/bin/env bash
# Fails when a tracked C++ file is not formatted as .clang-format says; the
# files at fault are named. Fix with:
#   git ls-files '*.cpp' '*.h' | xargs clang-format -i
set -euo pipefail
cd "$(dirname "$0")/../.."
if ! git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror 2>/tmp/hd_format_check.$$; then
  grep -E '^[^ ].*: (error|warning):' /tmp/hd_format_check.$$ | cut -d: -f1 | sort -u | sed 's/^/not formatted: /' >&2
  rm -f /tmp/hd_format_check.$$
  echo "check_format: run clang-format -i on the files above (formatting-only changes go in their own commit)" >&2
  exit 1
fi
rm -f /tmp/hd_format_check.$$

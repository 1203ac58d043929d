#!/usr/bin/env bash
# Measures a cold CI run the way CI meets it: a fresh clone of a commit, an
# empty compiler cache, the run pinned to N cores with HD_JOBS=N.
#   tools/checks/measure_ci.sh [commit] [cores]      (default: HEAD, 8)
# Prints wall time, the build folder's size and the machine's peak memory in
# use (sampled every 2 s, so it includes whatever else the machine runs).
# Set HD_MEASURE_WARM=1 to keep the cache of an earlier measure (a warm run).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
commit="${1:-HEAD}"
cores="${2:-8}"
work="${HD_MEASURE_DIR:-/tmp/hd-measure}"
if [ "${HD_MEASURE_WARM:-0}" != 1 ]; then
  rm -rf "$work"
fi
mkdir -p "$work"
rm -rf "$work/clone"
git clone -q "$root" "$work/clone"
git -C "$work/clone" checkout -q "$(git -C "$root" rev-parse "$commit")"
export CCACHE_DIR="$work/ccache"

used_kb() { awk '/MemTotal/{t=$2}/MemAvailable/{a=$2}END{print t-a}' /proc/meminfo; }
base=$(used_kb)
peak_file="$work/peak"
echo "$base" >"$peak_file"
( while sleep 2; do
    u=$(used_kb); p=$(cat "$peak_file")
    [ "$u" -gt "$p" ] && echo "$u" >"$peak_file"
  done ) &
sampler=$!
trap 'kill $sampler 2>/dev/null || true' EXIT

start=$(date +%s)
status=0
HD_JOBS="$cores" taskset -c "0-$((cores - 1))" bash "$work/clone/.ci/run" \
  >"$work/run.log" 2>&1 || status=$?
end=$(date +%s)
kill $sampler 2>/dev/null || true

echo "exit status:  $status (log: $work/run.log)"
echo "wall:         $(( (end - start) / 60 )) min $(( (end - start) % 60 )) s"
echo "build folder: $(du -sh "$work/clone/build" | cut -f1)"
echo "peak memory:  $(( $(cat "$peak_file") / 1024 )) MB in use (at start $(( base / 1024 )) MB)"
grep -E '^(100% tests passed|[0-9]+% tests passed)|tests failed' "$work/run.log" || true

#!/bin/bash
# Runs seeded random key scripts (app/tests/random_script.h) through every
# program headless and says how each run ended.
#   tools/random-scripts.sh [BUILD [SEEDS [FIRST_SEED]]]   (default: build 12 1)
# A run passes when it ends within 60 s with status 0, or with status 1 and the
# failed start of "Ferrolin.exe", which does not stand beside the programs, and
# its log ends with `end`. Prints one line per failed run, then the counts and
# the longest run; the status is 1 when a run failed.
set -u
build=$(cd "${1:-build}" && pwd) || exit 2
seeds=${2:-12}
first=${3:-1}
jobs=${JOBS:-8}
generator="$build/tests/random_script"
[ -x "$generator" ] || { echo "no $generator: build first" >&2; exit 2; }
work=$(mktemp -d /tmp/orbits-random-XXXXXX)
trap 'rm -rf "$work"' EXIT

# One run: PROGRAM SEED -> "PROGRAM SEED STATUS MILLISECONDS VERDICT".
one() {
  local program=$1 seed=$2 dir="$work/$1-$2"
  mkdir -p "$dir"
  "$generator" "$seed" >"$dir/script.txt"
  local start=$(date +%s%N)
  ORBITS_HEADLESS=1 ORBITS_SCRIPT="$dir/script.txt" ORBITS_OUT="$dir" \
    timeout -k 5 60 "$build/bin/$program" </dev/null >/dev/null 2>"$dir/stderr.txt"
  local status=$? verdict=fail
  local ms=$((($(date +%s%N) - start) / 1000000))
  if [ "$status" = 0 ] && [ ! -s "$dir/stderr.txt" ]; then verdict=ok; fi
  if [ "$status" = 1 ] && [ "$(cat "$dir/stderr.txt")" = "cannot start Ferrolin.exe: no such program file" ]; then
    verdict=ok
  fi
  [ "$(tail -n 1 "$dir/events.log" 2>/dev/null)" = end ] || verdict=fail
  echo "$program $seed $status $ms $verdict"
}
export -f one
export work build generator

for p in $(cat "$build/programs.txt"); do
  for ((s = first; s < first + seeds; ++s)); do echo "$p $s"; done
done | xargs -P "$jobs" -L 1 bash -c 'one "$@"' one | tee "$work/results.txt" | awk '$5 != "ok"'
awk '{ runs++; status[$3]++; if ($4 > longest) { longest = $4; which = $1 " seed " $2 } if ($5 != "ok") failed++ }
     END { printf "%d runs, %d failed;", runs, failed; for (s in status) printf " status %s: %d;", s, status[s];
           printf " longest %.1f s (%s)\n", longest / 1000, which; exit failed > 0 }' "$work/results.txt"

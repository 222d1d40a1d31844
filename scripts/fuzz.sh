#!/bin/bash
# Runs every fuzz target in turn, one core at a time, sanitised (address and
# undefined behaviour, clang's libFuzzer), each for the given number of
# minutes. Grown corpora stay in the build folder, outside the repository;
# the seeds under fuzz/corpus/ are read, never written.
#
#   scripts/fuzz.sh MINUTES [TARGET...]     (default: every target)
#
# Findings (crash-*, leak-*, timeout-*, oom-*) are written in
# build-fuzz/findings/TARGET/. A summary line per target (runs, coverage,
# findings) is printed at the end and kept in build-fuzz/fuzz-summary.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
minutes=${1:?usage: scripts/fuzz.sh MINUTES [TARGET...]}
shift || true
build=${TAVLIN_FUZZ_BUILD:-build-fuzz}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DTAVLIN_UI=OFF -DTAVLIN_TESTS=OFF -DTAVLIN_BENCH=OFF -DTAVLIN_FUZZ=ON -DTAVLIN_WERROR=ON >/dev/null
cmake --build "$build" --parallel 1

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in fuzz/*.cpp; do targets+=("$(basename "$f" .cpp)"); done
fi
# The text targets get long inputs, so that long paragraphs and pages are reached.
textes=" feuille fichierstexte correction "

: > "$build/fuzz-summary.txt"
for t in "${targets[@]}"; do
  corpus="$build/corpus/$t"
  findings="$build/findings/$t"
  mkdir -p "$corpus" "$findings"
  seeds=()
  [ -d "fuzz/corpus/$t" ] && seeds+=("fuzz/corpus/$t")
  longueur=4096
  case "$textes" in *" $t "*) longueur=65536 ;; esac
  log="$build/fuzz-$t.log"
  echo "== $t: $minutes min, -max_len=$longueur"
  status=0
  nice "$build/fuzz_$t" -max_total_time=$((minutes * 60)) -max_len=$longueur -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" "${seeds[@]}" >"$log" 2>&1 || status=$?
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*' || echo "?")
  found=$(find "$findings" -type f | wc -l)
  line="$t: exit $status, $runs runs, cov $cov, $found finding(s), corpus $(find "$corpus" -type f | wc -l) files"
  echo "$line" | tee -a "$build/fuzz-summary.txt"
done

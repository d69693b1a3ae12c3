#!/usr/bin/env bash
# Times two builds of the engine benchmark side by side: the binaries run in
# turn, A B A B ..., so that both see the same spells of a shared machine,
# and the medians of their times per coup and the median of the ratios of
# each pair are printed with the load average.
#
#   engine/benchmarks/compare.sh BASELINE_BENCHMARK NEW_BENCHMARK [ROUNDS]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/medians.sh"

baseline=$1
candidate=$2
rounds=${3:-11}

# The CPU time of one coup, in nanoseconds: the least of three repetitions,
# the one least disturbed by other work on the machine.
coup_ns() {
    "$1" --benchmark_min_time=0.1 --benchmark_repetitions=3 --benchmark_format=csv 2>/dev/null |
        awk -F, '$1 ~ /coupWithAllSystems"$/ { print $4 }' | sort -g | head -1
}


echo "load average before: $(load_average)"
old_times=()
new_times=()
ratios=()
for ((i = 0; i < rounds; i++)); do
    old=$(coup_ns "$baseline")
    new=$(coup_ns "$candidate")
    old_times+=("$old")
    new_times+=("$new")
    ratios+=("$(ratio "$new" "$old")")
done
echo "load average after:  $(load_average)"
echo "baseline ns/coup:  $(median "${old_times[@]}")  (${old_times[*]})"
echo "new ns/coup:       $(median "${new_times[@]}")  (${new_times[*]})"
echo "new / baseline:    $(median "${ratios[@]}")  median of $rounds pairs"

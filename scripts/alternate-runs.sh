#!/usr/bin/env bash
# Times two commands side by side: they run in turn, A B A B ..., so that
# both see the same spells of a shared machine. Prints the median wall time
# of each, the median of the ratios B/A of each pair, the largest peak
# memory of each, and the load average.
#
#   scripts/alternate-runs.sh 'COMMAND A' 'COMMAND B' [ROUNDS]
#
# The commands are split into words as the shell splits them; their output
# is thrown away.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/medians.sh"

a=$1
b=$2
rounds=${3:-11}

# Wall seconds and peak KiB of one run.
run() {
    # shellcheck disable=SC2086
    /usr/bin/time -f '%e %M' $1 >/dev/null 2>/tmp/alternate-runs.$$ || true
    tail -n 1 /tmp/alternate-runs.$$
}


echo "load average before: $(load_average)"
run "$a" >/dev/null
run "$b" >/dev/null
times_a=()
times_b=()
ratios=()
peak_a=0
peak_b=0
for ((i = 0; i < rounds; i++)); do
    read -r ta ma <<<"$(run "$a")"
    read -r tb mb <<<"$(run "$b")"
    times_a+=("$ta")
    times_b+=("$tb")
    ratios+=("$(ratio "$tb" "$ta")")
    ((ma > peak_a)) && peak_a=$ma
    ((mb > peak_b)) && peak_b=$mb
done
rm -f /tmp/alternate-runs.$$
echo "load average after:  $(load_average)"
echo "A: median $(median "${times_a[@]}") s, peak ${peak_a} KiB  ($a)"
echo "B: median $(median "${times_b[@]}") s, peak ${peak_b} KiB  ($b)"
echo "B / A: $(median "${ratios[@]}")  median of $rounds pairs"

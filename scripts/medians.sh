# Helpers of the scripts that time two programs side by side; sourced, not run.

# The median of the numbers given as arguments.
median() {
    printf '%s\n' "$@" | sort -g |
        awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# A / B, or 0 when B is 0.
ratio() {
    awk -v a="$1" -v b="$2" 'BEGIN { print (b > 0) ? a / b : 0 }'
}

# The load average of the last 1, 5 and 15 minutes.
load_average() {
    cut -d' ' -f1-3 /proc/loadavg
}

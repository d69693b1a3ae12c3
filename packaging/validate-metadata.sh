#!/usr/bin/env bash
# Checks desktop entries, AppStream metainfo files and manual pages the way a
# distribution does, and fails on any warning, not only on errors:
#   validate-metadata.sh FILE...
# where each FILE is a desktop entry (.desktop), a metainfo file (.metainfo.xml) or a
# manual page (.1 or .1.gz).
# Needs desktop-file-validate (desktop-file-utils), appstreamcli (appstream) and groff.
set -euo pipefail

if [ $# -lt 1 ]; then
    echo "usage: $0 FILE..." >&2
    exit 2
fi
failed=0

# Prints the output of a check and marks the run failed when there is any.
expect_silence() {
    local what=$1 output=$2
    if [ -n "$output" ]; then
        echo "$what:" >&2
        echo "$output" >&2
        failed=1
    fi
}

for file in "$@"; do
    case $file in
    *.desktop)
        expect_silence "desktop-file-validate $file" "$(desktop-file-validate "$file" 2>&1)"
        ;;
    *.metainfo.xml)
        # --strict fails on every issue above the pedantic level, infos included.
        if ! report=$(appstreamcli validate --no-net --strict "$file" 2>&1); then
            expect_silence "appstreamcli validate $file" "$report"
        fi
        ;;
    *.1 | *.1.gz)
        case $file in
        *.gz) roff=$(gzip -dc "$file") ;;
        *) roff=$(cat "$file") ;;
        esac
        expect_silence "groff -man -ww $file" "$(groff -man -Tutf8 -ww -z <<<"$roff" 2>&1)"
        ;;
    *)
        echo "$file: neither a desktop entry, a metainfo file nor a manual page" >&2
        failed=1
        ;;
    esac
done

if [ "$failed" -eq 0 ]; then
    echo "desktop entries, metainfo and manual pages are clean"
fi
exit "$failed"

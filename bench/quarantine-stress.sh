#!/usr/bin/env bash
# Quarantine writers beside starts of the whole program, all on one settings
# store: each round starts N writers (the tests' child program adding entries
# to the quarantine list) and M starts of the program at once, ends the
# starts with SIGTERM, then counts the entries that the store still holds
# against those the writers added. Ends after its rounds or its time,
# whichever comes first; exits 1 when an entry went missing.
#
# usage: bench/quarantine-stress.sh [--rounds R] [--writers N] [--starts M]
#        [--entries E] [--term-after S] [--seconds T] [--build DIR] [--keep]

set -u

rounds=6
writers=4
starts=8
entries=25       # per writer and round
term_after=1.5   # seconds from a start to its SIGTERM
seconds=600      # no new round after this
build="$(cd "$(dirname "$0")/.." && pwd)/build"
keep=0

while [ $# -gt 0 ]; do
    case "$1" in
        --rounds) rounds=$2; shift 2 ;;
        --writers) writers=$2; shift 2 ;;
        --starts) starts=$2; shift 2 ;;
        --entries) entries=$2; shift 2 ;;
        --term-after) term_after=$2; shift 2 ;;
        --seconds) seconds=$2; shift 2 ;;
        --build) build=$2; shift 2 ;;
        --keep) keep=1; shift ;;
        *) sed -n '2,11p' "$0" >&2; exit 64 ;;
    esac
done

program="$build/bin/hemloomZidididaz"
child="$build/tests/bin/previews_renderchild"
for tool in "$program" "$child"; do
    [ -x "$tool" ] || { echo "missing $tool: build first" >&2; exit 64; }
done
# Each writer's prefix is four hex digits: round and writer.
if [ "$rounds" -gt 255 ] || [ "$writers" -gt 255 ]; then
    echo "at most 255 rounds and 255 writers" >&2
    exit 64
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/quarantine-stress.XXXXXX")
mkdir -p "$work/config" "$work/data" "$work/run" "$work/tmp" "$work/logs"
chmod 700 "$work/run" "$work/tmp"
settings="$work/config/Hemloom/hemloomZidididaz.conf"
finish() {
    if [ "$keep" = 1 ]; then echo "kept: $work"; else rm -rf "$work"; fi
}
trap finish EXIT

# Every process of the run sees only the run's folders. The program uses the
# store under XDG_CONFIG_HOME; the child program is pointed at the same file.
program_env=(env -u VLM_TEST_SETTINGS_INI QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$work/config"
             XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run" TMPDIR="$work/tmp")
child_env=("${program_env[@]}" VLM_TEST_SETTINGS_INI="$settings")

hash_of() { # prefix index -> the hash the child program makes
    local prefix=$1 index=$2
    printf '%s%0*d\n' "$prefix" $((32 - ${#prefix})) "$index"
}

: > "$work/expected"
deadline=$((SECONDS + seconds))
writer_failures=0
declare -A start_endings # exit code -> how many starts ended with it
done_rounds=0
lost=0
for ((round = 1; round <= rounds; ++round)); do
    [ "$SECONDS" -lt "$deadline" ] || { echo "time is up after $done_rounds rounds"; break; }
    writer_pids=()
    start_pids=()
    for ((w = 0; w < writers; ++w)); do
        prefix=$(printf '%02x%02x' "$round" "$w")
        (cd "$work" && exec timeout -k 5 120 "${child_env[@]}" "$child" quarantine-add "$prefix" "$entries") \
            2>> "$work/logs/writer-$prefix.log" &
        writer_pids+=($!)
        for ((i = 0; i < entries; ++i)); do hash_of "$prefix" "$i"; done >> "$work/expected"
    done
    for ((s = 0; s < starts; ++s)); do
        # The program ends in order on SIGTERM and then exits 0, before or
        # after its window showed; a KILL 20 s later shows as 137. A second
        # start that the first one did not answer ends by itself.
        (cd "$work" && exec timeout --preserve-status -k 20 "$term_after" "${program_env[@]}" \
            "$program" --disable-tracking) >> "$work/logs/start-$round-$s.log" 2>&1 &
        start_pids+=($!)
    done
    for pid in "${writer_pids[@]}"; do
        wait "$pid" || writer_failures=$((writer_failures + 1))
    done
    for pid in "${start_pids[@]}"; do
        wait "$pid"
        code=$?
        start_endings[$code]=$((${start_endings[$code]:-0} + 1))
    done
    done_rounds=$round

    (cd "$work" && "${child_env[@]}" "$child" quarantine-list) 2> /dev/null | sort -u > "$work/found"
    sort -u "$work/expected" -o "$work/expected"
    missing=$(comm -23 "$work/expected" "$work/found")
    lost=$(printf '%s' "$missing" | grep -c . || true)
    printf 'round %d: %d entries added so far, %d found, %d missing\n' "$round" \
        "$(wc -l < "$work/expected")" "$(comm -12 "$work/expected" "$work/found" | wc -l)" "$lost"
    [ -z "$missing" ] || printf '  missing: %s\n' $missing
done

total=$(wc -l < "$work/expected")
printf 'quarantine entries: %d added, %d found, %d missing (%d rounds of %d writers x %d entries beside %d starts)\n' \
    "$total" $((total - lost)) "$lost" "$done_rounds" "$writers" "$entries" "$starts"
endings=
for code in $(printf '%s\n' "${!start_endings[@]}" | sort -n); do
    endings+=" ${start_endings[$code]} x $code,"
done
printf 'writers that failed: %d; exit codes of the starts:%s\n' "$writer_failures" "${endings%,}"
[ "$lost" -eq 0 ]

#!/usr/bin/env bash
# note-from-sql.sh BUILD_DIR [ROUNDS]: the cost of reading the shop's tables
# from a SQL database instead of the Paradox folder, measured on whole export
# processes (time and peak memory, /usr/bin/time).
#
# 1. The 20-item note (order 123) of a shop with 100,000 orders and 1,000,000
#    item rows (demo-db --history 100000), from the Paradox folder, from
#    SQLite and from PostgreSQL after paradox-to-sql: ROUNDS paired rounds
#    (default 7), the three sources one after the other in each round, every
#    run pinned to processor 0 (taskset -c 0). Prints the median time and the
#    peak memory of each source and their ratios to Paradox.
# 2. Sixteen exports of different orders at once against the one PostgreSQL
#    server (and, for comparison, from the Paradox folder): the slowest of
#    them against the median of one alone. Not pinned: the machine's
#    processors are shared among the sixteen as they would be on a server.
#
# Without RL_POSTGRES_URI it runs itself under tests/support/with-postgres.sh,
# a private server that is stopped at the end. Needs about 1 GB in /tmp.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: note-from-sql.sh BUILD_DIR [ROUNDS]}" && pwd)
rounds=${2:-7}
if [[ -z "${RL_POSTGRES_URI:-}" ]]; then
    exec "$here/../../tests/support/with-postgres.sh" "$0" "$build" "$rounds"
fi
export_note=$build/app/programs/impressao-pedido-export
demo_db=$build/tools/demo-db/demo-db
paradox_to_sql=$build/tools/paradox-to-sql/paradox-to-sql
for program in "$export_note" "$demo_db" "$paradox_to_sql"; do  # rl_sql_note_bench is optional
    [[ -x $program ]] || { echo "build $program first" >&2; exit 1; }
done
export QT_QPA_PLATFORM=offscreen

work=$(mktemp -d /tmp/rl-note-from-sql.XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir "$work/paradox"
echo "writing the shop of 100,000 orders and copying it into SQLite and PostgreSQL..." >&2
"$demo_db" --history 100000 "$work/paradox" >/dev/null
"$paradox_to_sql" "$work/paradox" "sqlite:$work/shop.db" </dev/null >/dev/null
"$paradox_to_sql" "$work/paradox" "$RL_POSTGRES_URI" </dev/null >/dev/null
names=(paradox sqlite postgresql)
sources=("$work/paradox" "sqlite:$work/shop.db" "$RL_POSTGRES_URI")

# run SOURCE ORDER OUTPUT [PIN...]: "seconds peak-kB" of one export (the
# time from the clock, to the microsecond; the memory from /usr/bin/time).
run() {
    local source=$1 order=$2 output=$3
    shift 3
    local start end
    start=$(date +%s%N)
    "$@" /usr/bin/time -f "%M" -o "$output.time" "$export_note" --data "$source" "$order" "$output" >/dev/null
    end=$(date +%s%N)
    echo "$(( (end - start) / 1000 ))e-6 $(cat "$output.time")"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Inside one process first: the form over the tables and the note, without
# the process start, the sources interleaved at random.
if [[ -x $build/bench/sql/rl_sql_note_bench ]]; then
    RL_BENCH_PARADOX="${sources[0]}" RL_BENCH_SQLITE="${sources[1]}" RL_BENCH_POSTGRES="${sources[2]}" \
        taskset -c 0 "$build/bench/sql/rl_sql_note_bench" --benchmark_repetitions="$rounds" \
        --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
        --benchmark_min_time=0.5 2>/dev/null | grep -E "median|Benchmark|^-"
fi

# Warm the file cache and the server's buffers once.
for i in 0 1 2; do run "${sources[$i]}" 123 "$work/warm.rpf" taskset -c 0 >/dev/null; done
for ((round = 1; round <= rounds; round++)); do
    for i in 0 1 2; do
        run "${sources[$i]}" 123 "$work/note.rpf" taskset -c 0 >>"$work/${names[$i]}.runs"
    done
done
echo "order 123 (20 items), $rounds paired rounds on processor 0:"
base_time=$(cut -d' ' -f1 "$work/paradox.runs" | median)
base_memory=$(cut -d' ' -f2 "$work/paradox.runs" | median)
for i in 0 1 2; do
    t=$(cut -d' ' -f1 "$work/${names[$i]}.runs" | median)
    m=$(cut -d' ' -f2 "$work/${names[$i]}.runs" | median)
    awk -v n="${names[$i]}" -v t="$t" -v m="$m" -v bt="$base_time" -v bm="$base_memory" \
        'BEGIN { printf "  %-10s %6.3f s (%.2fx)  peak %7.1f MB (%+.1f MB)\n", n, t, t / bt, m / 1024, (m - bm) / 1024 }'
done

# Sixteen different orders at once, against one alone.
echo "sixteen exports of different orders at once (history orders 000001-000016, 10 items each):"
for i in 0 2; do
    for r in 1 2 3; do run "${sources[$i]}" 000001 "$work/alone.rpf" >>"$work/${names[$i]}.alone"; done
    alone=$(cut -d' ' -f1 "$work/${names[$i]}.alone" | median)
    pids=()
    for n in $(seq -w 1 16); do
        run "${sources[$i]}" "0000$n" "$work/at-once-$n.rpf" >"$work/at-once-$n.result" &
        pids+=($!)
    done
    wait "${pids[@]}"
    slowest=$(cat "$work"/at-once-*.result | cut -d' ' -f1 | sort -g | tail -1)
    written=$(ls "$work"/at-once-*.rpf | wc -l)
    awk -v n="${names[$i]}" -v a="$alone" -v s="$slowest" -v w="$written" \
        'BEGIN { printf "  %-10s one alone %6.3f s, slowest of 16 %6.3f s (%.2fx), %d notes written\n", n, a, s, s / a, w }'
    rm -f "$work"/at-once-*
done

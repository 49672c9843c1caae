#!/usr/bin/env bash
# import-vs-csv.sh BUILD-DIR [ROUNDS]: paradox-to-sql of the items table of a
# shop with 100,000 orders (1,011,245 rows, demo-db --history 100000) into
# SQLite and into PostgreSQL, against each database's own CSV import of the
# same rows (paradox-dump piped into sqlite3's .import, into psql's \copy).
#
# The two sides run in pairs, alternating which goes first, each on one
# pinned processor (taskset -c 0; the private PostgreSQL server is pinned
# there too, since both sides make it parse a COPY). Each side starts from a
# database without the table and ends with the rows committed; the CSV side
# gets its table made beforehand, outside its time, and makes no key or
# index, while paradox-to-sql's time includes its primary key, its key-order
# index and its count. Prints one line per run, with its wall time and the
# processor time of its processes and of the PostgreSQL server (which other
# work on a shared machine does not inflate), and the median of each side.
#
# HISTORY=/folder reuses a folder that demo-db --history 100000 wrote.
set -euo pipefail
build=$(realpath "${1:?usage: import-vs-csv.sh BUILD-DIR [ROUNDS]}")
rounds=${2:-3}
import=$build/tools/paradox-to-sql/paradox-to-sql
dump=$build/tools/paradox-dump/paradox-dump
demo=$build/tools/demo-db/demo-db
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
for tool in "$import" "$dump" "$demo"; do
    [[ -x "$tool" ]] || { echo "build $tool first (cmake --build $build --target paradox-to-sql paradox-dump demo-db)" >&2; exit 1; }
done

scratch=$(mktemp -d /tmp/rl-import-bench.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
chmod 0755 "$scratch"
history=${HISTORY:-}
if [[ -z "$history" ]]; then
    history=$scratch/history
    mkdir "$history"
    "$demo" --history 100000 "$history"
fi
# The items table alone, so that both sides copy the same rows.
mkdir "$scratch/items"
for file in "$history"/Pedditem.*; do ln -s "$file" "$scratch/items/"; done
table=$scratch/items/Pedditem.DB

# The columns as paradox-to-sql makes them, without the key.
columns='"PEDIDO" varchar(6), "COD_PRODUTO" varchar(20), "SEQ" double precision,
 "CARGA" double precision, "DESCRICAO" varchar(60), "QUANTIDADE" double precision,
 "VL_UNITARIO" double precision, "PERC_DESC" double precision, "VL_DESC" double precision,
 "VL_TOTAL" double precision, "TBL_PRECO" varchar(2), "PERC_IPI" double precision,
 "VL_IPI" double precision, "VL_PRODS" double precision, "PESO_LIQ" double precision,
 "PESO_BRU" double precision, "Per_item" double precision, "Des_item" double precision,
 "LOTE" varchar(20), "REFERENCIA" varchar(20), "CFOP" varchar(10),
 "BASE_SUBST" double precision, "VL_SUBST" double precision'

now() { date +%s.%N; }
ticks=$(getconf CLK_TCK)
# Processor time, in seconds, of the private PostgreSQL server: its main
# process with the backends it has reaped, and the processes it runs now.
server_cpu() {
    [[ -n "${RL_POSTGRES_HOST:-}" ]] || { echo 0; return; }
    local main
    main=$(head -1 "$RL_POSTGRES_HOST/data/postmaster.pid")
    # Fields after the command's closing parenthesis: utime is the 12th,
    # stime, cutime, cstime follow; ppid is the 2nd.
    for stat in /proc/[0-9]*/stat; do
        sed 's/^.*) //' "$stat" 2>/dev/null || true
    done | awk -v main="$main" -v self="$(sed 's/^.*) //' /proc/"$main"/stat)" -v ticks="$ticks" '
        BEGIN { split(self, f, " "); total = f[12] + f[13] + f[14] + f[15] }
        $2 == main { total += $12 + $13 }
        END { printf "%.2f\n", total / ticks }'
}
# measure COMMAND...: runs COMMAND pinned to processor 0; prints its wall time,
# the processor time it and its children used, and the server's.
measure() {
    local start end server_before server_after cpu
    server_before=$(server_cpu)
    start=$(now)
    cpu=$( (taskset -c 0 "$@" >/dev/null; times) | tail -1)
    end=$(now)
    server_after=$(server_cpu)
    awk -v start="$start" -v end="$end" -v cpu="$cpu" -v before="$server_before" -v after="$server_after" '
        function seconds(t,  m) { split(t, m, /[ms]/); return m[1] * 60 + m[2] }
        BEGIN { split(cpu, c, " "); printf "%.2f %.2f %.2f\n", end - start, seconds(c[1]) + seconds(c[2]), after - before }'
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

sqlite_import() {
    rm -f "$scratch/a.sqlite"
    measure "$import" --all "$scratch/items" "sqlite:$scratch/a.sqlite"
}
sqlite_csv() {
    rm -f "$scratch/b.sqlite"
    sqlite3 "$scratch/b.sqlite" "CREATE TABLE \"Pedditem\" ($columns)"
    measure bash -c '"$1" "$2" | sqlite3 "$3" ".import --csv --skip 1 /dev/stdin Pedditem"' _ \
        "$dump" "$table" "$scratch/b.sqlite"
}
postgres_import() {
    psql -X -q "$RL_POSTGRES_URI" -c 'DROP TABLE IF EXISTS "Pedditem"'
    measure "$import" --all "$scratch/items" "$RL_POSTGRES_URI"
}
postgres_csv() {
    psql -X -q "$RL_POSTGRES_URI" -c 'DROP TABLE IF EXISTS "Pedditem"' -c "CREATE TABLE \"Pedditem\" ($columns)"
    measure bash -c '"$1" "$2" | psql -X -q "$3" -c "\\copy \"Pedditem\" FROM pstdin WITH (FORMAT csv, HEADER true)"' _ \
        "$dump" "$table" "$RL_POSTGRES_URI"
}

# pair NAME A B: ROUNDS pairs of runs of A and B, alternating the order.
pair() {
    local name=$1 first=$2 second=$3 a b
    : >"$scratch/$name.a"
    : >"$scratch/$name.b"
    printf '%-10s %-8s %28s   %28s\n' "$name" "" "paradox-to-sql" "CSV import"
    printf '%-10s %-8s %8s %9s %9s   %8s %9s %9s\n' "" "" wall program server wall programs server
    for ((round = 1; round <= rounds; round++)); do
        if ((round % 2)); then
            a=$($first); b=$($second)
        else
            b=$($second); a=$($first)
        fi
        echo "$a" >>"$scratch/$name.a"
        echo "$b" >>"$scratch/$name.b"
        printf '%-10s round %-2d %7.2fs %8.2fs %8.2fs   %7.2fs %8.2fs %8.2fs\n' "" "$round" $a $b
    done
    local medians=()
    for side in a b; do
        for column in 1 2 3; do
            medians+=("$(cut -d' ' -f$column "$scratch/$name.$side" | median)")
        done
    done
    printf '%-10s median   %7.2fs %8.2fs %8.2fs   %7.2fs %8.2fs %8.2fs\n' "" "${medians[@]}"
}

pair SQLite sqlite_import sqlite_csv
# The PostgreSQL pairs run inside a private server of their own, pinned too.
export -f pair measure server_cpu now median postgres_import postgres_csv
export scratch rounds import dump table columns ticks
taskset -c 0 "$source_dir/tests/support/with-postgres.sh" bash -c 'pair PostgreSQL postgres_import postgres_csv'

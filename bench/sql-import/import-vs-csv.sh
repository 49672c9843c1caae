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
# index and its count. Prints one line per run and the median of each side.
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
# seconds COMMAND...: runs COMMAND pinned to processor 0, prints its wall time.
seconds() {
    local start end
    start=$(now)
    taskset -c 0 "$@" >/dev/null
    end=$(now)
    awk -v start="$start" -v end="$end" 'BEGIN { printf "%.3f\n", end - start }'
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

sqlite_import() {
    rm -f "$scratch/a.sqlite"
    seconds "$import" --all "$scratch/items" "sqlite:$scratch/a.sqlite"
}
sqlite_csv() {
    rm -f "$scratch/b.sqlite"
    sqlite3 "$scratch/b.sqlite" "CREATE TABLE \"Pedditem\" ($columns)"
    seconds bash -c '"$1" "$2" | sqlite3 "$3" ".import --csv --skip 1 /dev/stdin Pedditem"' _ \
        "$dump" "$table" "$scratch/b.sqlite"
}
postgres_import() {
    psql -X -q "$RL_POSTGRES_URI" -c 'DROP TABLE IF EXISTS "Pedditem"'
    seconds "$import" --all "$scratch/items" "$RL_POSTGRES_URI"
}
postgres_csv() {
    psql -X -q "$RL_POSTGRES_URI" -c 'DROP TABLE IF EXISTS "Pedditem"' -c "CREATE TABLE \"Pedditem\" ($columns)"
    seconds bash -c '"$1" "$2" | psql -X -q "$3" -c "\\copy \"Pedditem\" FROM pstdin WITH (FORMAT csv, HEADER true)"' _ \
        "$dump" "$table" "$RL_POSTGRES_URI"
}

# pair NAME A B: ROUNDS pairs of runs of A and B, alternating the order.
pair() {
    local name=$1 first=$2 second=$3 a b
    : >"$scratch/$name.a"
    : >"$scratch/$name.b"
    for ((round = 1; round <= rounds; round++)); do
        if ((round % 2)); then
            a=$($first); b=$($second)
        else
            b=$($second); a=$($first)
        fi
        echo "$a" >>"$scratch/$name.a"
        echo "$b" >>"$scratch/$name.b"
        printf '%-10s round %d: paradox-to-sql %6.2f s   CSV import %6.2f s\n' "$name" "$round" "$a" "$b"
    done
    printf '%-10s median:  paradox-to-sql %6.2f s   CSV import %6.2f s\n' "$name" \
        "$(median <"$scratch/$name.a")" "$(median <"$scratch/$name.b")"
}

pair SQLite sqlite_import sqlite_csv
# The PostgreSQL pairs run inside a private server of their own, pinned too.
export -f pair seconds now median postgres_import postgres_csv
export scratch rounds import dump table columns
taskset -c 0 "$source_dir/tests/support/with-postgres.sh" bash -c 'pair PostgreSQL postgres_import postgres_csv'

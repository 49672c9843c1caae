#!/usr/bin/env bash
# same-notes.sh DEMO_DB PARADOX_TO_SQL EXPORT: the notes of the demonstration
# orders exported from the Paradox folder and from the same tables copied into
# SQLite, PostgreSQL and Firebird are the same .rpf and PDF, byte for byte,
# under a frozen clock. Run through tests/support/with-postgres.sh, which
# gives the PostgreSQL database (RL_POSTGRES_URI).
set -euo pipefail
demo_db=$1 paradox_to_sql=$2 export_note=$3
[[ -n "${RL_POSTGRES_URI:-}" ]] || { echo "run through tests/support/with-postgres.sh" >&2; exit 1; }
faketime=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1
[[ -r $faketime ]] || { echo "libfaketime is missing (package faketime)" >&2; exit 1; }

work=$(mktemp -d /tmp/rl-same-notes.XXXXXX)
trap 'rm -rf "$work"' EXIT
export FIREBIRD_LOCK="$work/firebird-lock"
mkdir -p "$FIREBIRD_LOCK" "$work/demo"

"$demo_db" "$work/demo" >/dev/null
echo "CREATE DATABASE '$work/shop.fdb' USER 'SYSDBA' PAGE_SIZE 8192 DEFAULT CHARACTER SET UTF8;" \
    | isql-fb -q >/dev/null
export ISC_USER=SYSDBA
sources=("$work/demo" "sqlite:$work/shop.db" "$RL_POSTGRES_URI" "firebird:$work/shop.fdb")
for target in "${sources[@]:1}"; do
    "$paradox_to_sql" "$work/demo" "$target" </dev/null >/dev/null
done

frozen() {
    LD_PRELOAD=$faketime FAKETIME='2026-01-02 03:04:05' NO_FAKE_STAT=1 "$@"
}

failures=0
orders=(123 100 101 144 145 150 151 1000 201 202 203 204 205 206 A1)
for order in "${orders[@]}"; do
    for kind in rpf pdf; do
        reference="$work/paradox-$order.$kind"
        frozen "$export_note" --data "${sources[0]}" "$order" "$reference"
        for source in "${sources[@]:1}"; do
            out="$work/other.$kind"
            if ! frozen "$export_note" --data "$source" "$order" "$out"; then
                echo "FAIL: order $order from $source: export failed" >&2
                failures=$((failures + 1))
            elif ! cmp -s "$reference" "$out"; then
                echo "FAIL: order $order from $source: the .$kind differs from the Paradox folder's" >&2
                failures=$((failures + 1))
            fi
            rm -f "$out"
        done
    done
done
# "a1" is not "A1": not found from every source.
for source in "${sources[@]}"; do
    status=0
    "$export_note" --data "$source" a1 "$work/a1.rpf" 2>"$work/a1.err" || status=$?
    if [[ $status -ne 2 ]] || ! grep -q "Pedido Não Encontrado!" "$work/a1.err"; then
        echo "FAIL: order a1 from $source: status $status, $(cat "$work/a1.err")" >&2
        failures=$((failures + 1))
    fi
done
[[ $failures -eq 0 ]]

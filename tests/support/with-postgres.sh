#!/usr/bin/env bash
# with-postgres.sh COMMAND [ARGS...]: runs COMMAND against a PostgreSQL server
# of its own, stopped afterwards whatever COMMAND did.
#
# The server (Debian's PostgreSQL 15) gets a fresh cluster in a temporary
# folder and listens only on a Unix socket in that folder: no TCP port, so
# runs never collide with each other or with a system server. Run as root (as
# CI does), it runs as "nobody", since PostgreSQL refuses to run as root.
#
# COMMAND gets:
#   RL_POSTGRES_HOST  the socket folder (libpq's host, QSqlDatabase::setHostName)
#   RL_POSTGRES_PORT  the port that names the socket file
#   RL_POSTGRES_USER  a superuser, "rl", that logs in without a password
#   RL_POSTGRES_DB    an empty database, "rl"
#   RL_POSTGRES_URI   the same as a libpq URI: postgresql://rl@/rl?host=FOLDER&port=PORT
# Every other role logs in with its password (scram-sha-256), so a test can
# create a role to check a refused login or a password file.
#
# In CTest:
#   add_test(NAME x COMMAND "${PROJECT_SOURCE_DIR}/tests/support/with-postgres.sh" "$<TARGET_FILE:x>")
# C++ tests reach it through tests/support/PostgresServer.h (a fresh database
# per test).
set -euo pipefail
bin=/usr/lib/postgresql/15/bin
[[ -x "$bin/postgres" ]] || { echo "PostgreSQL 15 is not installed (package postgresql-15)" >&2; exit 1; }
[[ $# -gt 0 ]] || { echo "usage: with-postgres.sh COMMAND [ARGS...]" >&2; exit 1; }

root=$(mktemp -d /tmp/rl-pg.XXXXXX)
server=""
watcher=""
stop() {
    if [[ -n "$server" ]] && kill -0 "$server" 2>/dev/null; then
        # Fast shutdown: ends the sessions, then the server.
        kill -INT "$server" 2>/dev/null || true
        for _ in $(seq 100); do kill -0 "$server" 2>/dev/null || break; sleep 0.1; done
        kill -KILL "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    [[ -n "$watcher" ]] && kill "$watcher" 2>/dev/null
    rm -rf "$root"
}
trap stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

as_server=()
if [[ $(id -u) -eq 0 ]]; then
    chown nobody:nogroup "$root"
    as_server=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
chmod 0700 "$root"

port=5432
if ! HOME="$root" "${as_server[@]}" "$bin/initdb" -D "$root/data" -U rl -A trust \
        -E UTF8 --locale=C.UTF-8 --no-sync >"$root/initdb.log" 2>&1; then
    cat "$root/initdb.log" >&2
    echo "initdb failed" >&2
    exit 1
fi
cat >"$root/data/pg_hba.conf" <<HBA
local all rl trust
local all all scram-sha-256
HBA

# fsync off: a test cluster is thrown away, and syncing costs seconds per test.
HOME="$root" "${as_server[@]}" "$bin/postgres" -D "$root/data" -k "$root" -p "$port" \
    -c listen_addresses='' -c fsync=off -c synchronous_commit=off -c full_page_writes=off \
    -c logging_collector=off -c log_min_messages=warning >"$root/server.log" 2>&1 &
server=$!
# Should this script be killed outright, nothing stops the server on the way
# out: a watcher does, once the script is gone.
script=$$
(
    trap '' INT
    while kill -0 "$script" 2>/dev/null; do sleep 1; done
    kill -QUIT "$server" 2>/dev/null || exit 0
    for _ in $(seq 100); do kill -0 "$server" 2>/dev/null || break; sleep 0.1; done
    rm -rf "$root"
) </dev/null >/dev/null 2>&1 &
watcher=$!

for _ in $(seq 200); do
    "$bin/pg_isready" -q -h "$root" -p "$port" && break
    kill -0 "$server" 2>/dev/null || { cat "$root/server.log" >&2; echo "postgres did not start" >&2; exit 1; }
    sleep 0.05
done
"$bin/pg_isready" -q -h "$root" -p "$port" || { cat "$root/server.log" >&2; echo "postgres did not answer" >&2; exit 1; }
"$bin/psql" -X -q -h "$root" -p "$port" -U rl -d postgres -c 'CREATE DATABASE rl' >/dev/null

export RL_POSTGRES_HOST="$root" RL_POSTGRES_PORT="$port" RL_POSTGRES_USER=rl RL_POSTGRES_DB=rl
export RL_POSTGRES_URI="postgresql://rl@/rl?host=$root&port=$port"
# Nothing from the user's own libpq settings.
unset PGHOST PGHOSTADDR PGPORT PGUSER PGDATABASE PGPASSWORD PGPASSFILE PGSERVICE PGSERVICEFILE
status=0
"$@" || status=$?
exit "$status"

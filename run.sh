#!/usr/bin/env bash
# ./run.sh [ORDER]: installs what is missing, builds the program, and starts
# it with ORDER (without one, the program asks for it). When no alias
# VELTRIS is configured, it first writes the demonstration database into
# demo-data/ and an aliases.ini naming it beside the built program; an
# existing configuration is never overwritten.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh

build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target impressao-pedido demo-db

program="$build/app/programs/impressao-pedido"
local_aliases="$(dirname "$program")/aliases.ini"
demo="$PWD/demo-data"

# The alias files the program reads, in its order.
alias_files=("${XDG_CONFIG_HOME:-$HOME/.config}/impressao-pedido/aliases.ini"
             /etc/impressao-pedido/aliases.ini
             "$local_aliases")

names_veltris() {  # file
    [[ -r "$1" ]] && grep -qiE '^[[:space:]]*VELTRIS[[:space:]]*=' "$1"
}

configured=""
for file in "${alias_files[@]}"; do
    if names_veltris "$file"; then configured=$file; break; fi
done

if [[ -z "$configured" ]]; then
    echo "No alias VELTRIS configured: using the demonstration database in $demo"
    "$build/tools/demo-db/demo-db" "$demo"
    # Appended, so that other aliases already in the file are kept.
    printf 'VELTRIS=%s\n' "$demo" >> "$local_aliases"
elif [[ "$configured" == "$local_aliases" && ! -e "$demo/Acadpedd.DB" ]] \
     && grep -qiE "^[[:space:]]*VELTRIS[[:space:]]*=[[:space:]]*$demo[[:space:]]*\$" "$configured"; then
    # Our own configuration, but the demonstration tables were removed.
    "$build/tools/demo-db/demo-db" "$demo"
fi

exec "$program" "$@"

#!/usr/bin/env bash
# with-session.sh [--portal PROGRAM] [--keyring] COMMAND [ARGS...]: runs
# COMMAND on a private session bus of its own, with on it, as asked, the
# stand-in e-mail portal PROGRAM (recording into the folder it is given,
# exported as MAIL_PORTAL_RECORD) and a Secret Service (gnome-keyring, its
# keyring unlocked, kept in a scratch folder). Everything started is ended
# afterwards.
set -euo pipefail
portal="" keyring=0
while (($#)); do
    case $1 in
        --portal) portal=$2; shift 2 ;;
        --keyring) keyring=1; shift ;;
        *) break ;;
    esac
done
((keyring == 0)) || command -v gnome-keyring-daemon >/dev/null ||
    { echo "gnome-keyring-daemon is not installed (package gnome-keyring)" >&2; exit 1; }
scratch=$(mktemp -d)
started=()
stop() {
    local pid
    for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$scratch"
}
trap stop EXIT
mkdir -m 700 "$scratch/socket" "$scratch/record" "$scratch/data" "$scratch/run"
cat >"$scratch/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$scratch/socket</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
dbus-daemon --config-file="$scratch/bus.conf" --nofork --print-address=3 3>"$scratch/address" 2>/dev/null &
started+=($!)
for _ in $(seq 100); do
    [[ -s "$scratch/address" ]] && break
    kill -0 "${started[0]}" 2>/dev/null || { echo "dbus-daemon did not start" >&2; exit 1; }
    sleep 0.05
done
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$scratch/address")

# Waits until a name has an owner on the bus.
await_name() {
    local name=$1 pid=$2
    for _ in $(seq 200); do
        dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner "string:$name" 2>/dev/null | grep -q 'boolean true' && return 0
        kill -0 "$pid" 2>/dev/null || { echo "$name did not start" >&2; exit 1; }
        sleep 0.05
    done
    echo "$name did not appear on the bus" >&2
    exit 1
}

if [[ -n "$portal" ]]; then
    export MAIL_PORTAL_RECORD="$scratch/record"
    "$portal" "$MAIL_PORTAL_RECORD" &
    started+=($!)
    await_name org.freedesktop.portal.Desktop "${started[-1]}"
fi
if ((keyring)); then
    # Its keyrings and control socket in the scratch folder, the login
    # keyring made and unlocked with a password given on its input.
    printf 'keyring password' | XDG_DATA_HOME="$scratch/data" XDG_RUNTIME_DIR="$scratch/run" \
        gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null 2>&1 &
    started+=($!)
    await_name org.freedesktop.secrets "${started[-1]}"
fi
"$@"

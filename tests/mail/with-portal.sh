#!/usr/bin/env bash
# with-portal.sh PORTAL COMMAND [ARGS...]: runs COMMAND on a private session
# bus of its own on which the test portal PORTAL answers, recording into the
# folder named by MAIL_PORTAL_RECORD (exported to COMMAND). Bus and portal
# are ended afterwards.
set -euo pipefail
portal=$1
shift
scratch=$(mktemp -d)
bus="" stand_in=""
trap '[[ -n "$stand_in" ]] && kill "$stand_in" 2>/dev/null; [[ -n "$bus" ]] && kill "$bus" 2>/dev/null; rm -rf "$scratch"' EXIT
mkdir "$scratch/socket" "$scratch/record"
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
dbus-daemon --config-file="$scratch/bus.conf" --nofork --print-address=3 3>"$scratch/address" &
bus=$!
for _ in $(seq 100); do
    [[ -s "$scratch/address" ]] && break
    kill -0 "$bus" 2>/dev/null || { echo "dbus-daemon did not start" >&2; exit 1; }
    sleep 0.05
done
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$scratch/address")
export MAIL_PORTAL_RECORD="$scratch/record"
"$portal" "$MAIL_PORTAL_RECORD" &
stand_in=$!
for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.portal.Desktop 2>/dev/null | grep -q 'boolean true' && break
    kill -0 "$stand_in" 2>/dev/null || { echo "the test portal did not start" >&2; exit 1; }
    sleep 0.05
done
"$@"

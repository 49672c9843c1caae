#!/usr/bin/env bash
# with-cups.sh COMMAND [ARGS...]: runs COMMAND against a print server of its
# own: a private cupsd (its own configuration, spool and socket, no network
# port) with two raw queues, "Fila-Teste" (the default) and "Fila-Dois", whose
# device copies every job into a folder. COMMAND gets CUPS_SERVER (the
# socket) and RL_PRINT_JOBS (the folder: job-N.data holds the document as
# sent, job-N.info its "printer=", "title=", "copies=" and "options=" lines, written
# last). The server is stopped afterwards, whatever COMMAND did.
set -euo pipefail
cupsd=/usr/sbin/cupsd
[[ -x "$cupsd" ]] || { echo "cupsd is not installed (package cups-daemon)" >&2; exit 1; }
command -v lpadmin >/dev/null || { echo "lpadmin is not installed (package cups-client)" >&2; exit 1; }

root=$(mktemp -d /tmp/rl-cups.XXXXXX)
server=""
stop() {
    [[ -n "$server" ]] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    rm -rf "$root"
}
trap stop EXIT
mkdir -p "$root"/{etc,spool/tmp,cache,state,log,jobs,bin/backend}
chmod 0755 "$root" "$root/bin" "$root/bin/backend"
chmod 0777 "$root/jobs"

# The device: a backend of our own in a private server folder that borrows
# the rest of the system's. Mode 0700 makes cupsd run it as root.
for part in /usr/lib/cups/*; do
    [[ "$(basename "$part")" == backend ]] || ln -s "$part" "$root/bin/"
done
cat >"$root/bin/backend/capture" <<BACKEND
#!/bin/sh
# job-id user title copies options [file]
if [ \$# -eq 0 ]; then echo 'direct capture "Unknown" "Test capture"'; exit 0; fi
umask 022
jobs="$root/jobs"
if [ -n "\$6" ]; then cp "\$6" "\$jobs/job-\$1.data"; else cat >"\$jobs/job-\$1.data"; fi
printf 'printer=%s\ntitle=%s\ncopies=%s\noptions=%s\n' "\$PRINTER" "\$3" "\$4" "\$5" >"\$jobs/job-\$1.tmp"
mv "\$jobs/job-\$1.tmp" "\$jobs/job-\$1.info"
exit 0
BACKEND
chmod 0700 "$root/bin/backend/capture"

socket="$root/cups.sock"
cat >"$root/etc/cupsd.conf" <<CONF
Listen $socket
Browsing No
LogLevel warn
DefaultAuthType None
WebInterface No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
    Allow all
  </Limit>
</Policy>
CONF
cat >"$root/etc/cups-files.conf" <<CONF
ServerRoot $root/etc
RequestRoot $root/spool
TempDir $root/spool/tmp
CacheDir $root/cache
StateDir $root/state
ServerBin $root/bin
DataDir /usr/share/cups
AccessLog $root/log/access_log
ErrorLog $root/log/error_log
PageLog $root/log/page_log
CONF

"$cupsd" -f -c "$root/etc/cupsd.conf" -s "$root/etc/cups-files.conf" &
server=$!
export CUPS_SERVER="$socket"
for _ in $(seq 100); do
    [[ -S "$socket" ]] && lpstat -r >/dev/null 2>&1 && break
    kill -0 "$server" 2>/dev/null || { cat "$root/log/error_log" >&2 2>/dev/null; echo "cupsd did not start" >&2; exit 1; }
    sleep 0.1
done
for queue in Fila-Teste Fila-Dois; do
    lpadmin -p "$queue" -E -v capture:/ -m raw -L "Sala $queue" 2>/dev/null
done
lpadmin -d Fila-Teste

# Nothing from the user's own CUPS settings.
export HOME="$root"
unset PRINTER LPDEST
status=0
RL_PRINT_JOBS="$root/jobs" "$@" || status=$?
exit "$status"

#!/usr/bin/env bash
# with-xvfb.sh COMMAND [ARGS...]: runs COMMAND on a virtual X server of its
# own, on the xcb platform, and ends the server afterwards. The server picks
# a free display number itself, so parallel runs do not race for one.
set -euo pipefail
command -v Xvfb >/dev/null || { echo "Xvfb is not installed (package xvfb)" >&2; exit 1; }
displays=$(mktemp)
trap 'kill "$server" 2>/dev/null; rm -f "$displays"' EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$displays" 2>/dev/null &
server=$!
for _ in $(seq 100); do
    [[ -s "$displays" ]] && break
    kill -0 "$server" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
    sleep 0.1
done
[[ -s "$displays" ]] || { echo "Xvfb gave no display" >&2; exit 1; }
DISPLAY=:$(head -n1 "$displays") QT_QPA_PLATFORM=xcb "$@"

#!/usr/bin/env bash
# with-xvfb.sh [--wm] COMMAND [ARGS...]: runs COMMAND on a virtual X server
# of its own, on the xcb platform, and ends the server afterwards. The server
# picks a free display number itself, so parallel runs do not race for one.
# With --wm, a window manager (openbox) runs on it too, as on a desktop.
set -euo pipefail
wm=0
if [[ "${1:-}" == --wm ]]; then
    wm=1
    shift
fi
command -v Xvfb >/dev/null || { echo "Xvfb is not installed (package xvfb)" >&2; exit 1; }
((wm == 0)) || command -v openbox >/dev/null || { echo "openbox is not installed (package openbox)" >&2; exit 1; }
((wm == 0)) || command -v xprop >/dev/null || { echo "xprop is not installed (package x11-utils)" >&2; exit 1; }
displays=$(mktemp)
settings=$(mktemp -d)
manager=""
# Each step on its own: under set -e, a manager that had already ended made
# the first kill fail and end the trap, and the server stayed, holding the
# caller's output open.
trap 'set +e; [[ -n "$manager" ]] && kill "$manager" 2>/dev/null; kill "$server" 2>/dev/null; rm -rf "$displays" "$settings"' EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$displays" >/dev/null 2>&1 &
server=$!
for _ in $(seq 100); do
    [[ -s "$displays" ]] && break
    kill -0 "$server" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
    sleep 0.1
done
[[ -s "$displays" ]] || { echo "Xvfb gave no display" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$displays")
if ((wm)); then
    # Its own empty configuration folder: no user settings.
    XDG_CONFIG_HOME=$settings openbox >/dev/null 2>&1 &
    manager=$!
    # Windows mapped before the manager runs stay unmanaged: wait until it
    # has announced itself on the root window.
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        kill -0 "$manager" 2>/dev/null || { echo "openbox did not start" >&2; exit 1; }
        sleep 0.1
    done
fi
QT_QPA_PLATFORM=xcb "$@"

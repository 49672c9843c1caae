#!/usr/bin/env bash
# scripts/make-pictures.sh: makes again the pictures committed in the
# repository, from the repository alone:
#   packaging/icons/impressao-pedido-N.png  the icon's sizes, from its SVG
#   docs/pictures/note-123.png              page 1 of the note of order 123
#   docs/pictures/preview-window.png        the preview window showing it
# It builds the programs in build/release, writes the demonstration database
# into a scratch folder, and takes the screenshot on a virtual display of its
# own (Xvfb, with the openbox window manager), which it stops at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target impressao-pedido impressao-pedido-export demo-db

scratch=$(mktemp -d)
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$scratch"
}
trap cleanup EXIT

for size in 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" packaging/icons/impressao-pedido.svg \
        -o "packaging/icons/impressao-pedido-$size.png"
done

# The demonstration database, named by an alias file of the scratch user's:
# the program finds its tables as it would on a shop's machine.
QT_QPA_PLATFORM=offscreen "$build/tools/demo-db/demo-db" "$scratch/demo"
mkdir -p "$scratch/config/impressao-pedido"
printf 'VELTRIS=%s\n' "$scratch/demo" >"$scratch/config/impressao-pedido/aliases.ini"

# Numbers and dates as a Brazilian shop's machine shows them.
export LANG=pt_BR.UTF-8
mkdir -p docs/pictures
QT_QPA_PLATFORM=offscreen "$build/app/programs/impressao-pedido-export" \
    --data "$scratch/demo" 123 "$scratch/note.png"
cp "$scratch/note-1.png" docs/pictures/note-123.png

# A display number no other X server holds.
display=99
while [[ -e /tmp/.X$display-lock || -e /tmp/.X11-unix/X$display ]]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x960x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=:$display
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 0.5

XDG_CONFIG_HOME="$scratch/config" "$build/app/programs/impressao-pedido" 123 &
program=$!
pids+=("$program")
window=""
for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --pid "$program" 2>/dev/null | tail -1 || true)
    [[ -n "$window" ]] && break
    sleep 0.2
done
[[ -n "$window" ]] || { echo "the preview window did not open" >&2; exit 1; }
sleep 1.5  # the pages are drawn after the window shows
import -window root docs/pictures/preview-window.png
echo "wrote packaging/icons/*.png, docs/pictures/note-123.png and docs/pictures/preview-window.png"

#!/usr/bin/env bash
# outputs.sh BUILD OUT_DIR: writes, under a frozen clock, every form of the
# notes whose bytes must not move when the preparation or the writers get
# faster: orders 123, 150 and 10000 of the demonstration database as .rpf,
# .pdf, .xls and .png, and a 10,001-item note with distinct items as .pdf
# and .xls, and the PDFs with embedded fonts of 123 and 10000. Compare two
# such folders with `diff -r`.
set -euo pipefail
build=$1 out=$2
faketime=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1
[[ -r $faketime ]] || { echo "libfaketime is missing (package faketime)" >&2; exit 1; }
export_note=$build/app/programs/impressao-pedido-export
demo_db=$build/tools/demo-db/demo-db

work=$(mktemp -d /tmp/rl-note-outputs.XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
export QT_QPA_PLATFORM=offscreen
"$demo_db" "$work/demo" >/dev/null
"$demo_db" --large-order 10001 --distinct-items "$work/distinct" >/dev/null

frozen() {
    LD_PRELOAD=$faketime FAKETIME='2026-01-02 03:04:05' NO_FAKE_STAT=1 "$@"
}

for order in 123 150 10000; do
    for kind in rpf pdf xls png; do
        frozen "$export_note" --data "$work/demo" "$order" "$out/$order.$kind"
    done
done
for order in 123 10000; do
    frozen "$export_note" --embed-fonts --data "$work/demo" "$order" "$out/embedded-$order.pdf"
done
for kind in pdf xls; do
    frozen "$export_note" --data "$work/distinct" 10001 "$out/distinct-10001.$kind"
done

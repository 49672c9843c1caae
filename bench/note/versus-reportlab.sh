#!/usr/bin/env bash
# versus-reportlab.sh BUILD [PAIRS] [PEERS]: the whole export program against
# ReportLab printing the same consignment note (PEERS/gen_reportlab.py,
# default ../shared/bench-peers beside the repository), both pinned to
# processor 0, in pairs run one after the other (ours, then ReportLab), PAIRS
# pairs (default 9) after one unmeasured pair. Prints per note the medians of
# wall time, processor time and peak memory of each side and the medians of
# the pairs' ratios (ours / ReportLab) of wall and of processor time:
#   10,000 distinct items -> PDF, 10,000 distinct items -> workbook (.xls),
#   50 distinct items -> PDF
# then the peak memory of our PDF export at 1,000, 10,000 and 100,000 items
# (median of 3). Our notes come from demo-db --large-order N --distinct-items,
# numbered N + 1 where N is a demonstration order (1000, 10000), so those
# notes have one item more than ReportLab's.
# Needs python3-reportlab and fonts-liberation under /usr/bin/python3 and
# taskset (util-linux). Figures are only comparable on a quiet machine.
set -euo pipefail
build=$(realpath "$1")
pairs=${2:-9}
repository=$(cd "$(dirname "$0")/../.." && pwd)
peers=$(realpath "${3:-$repository/../shared/bench-peers}")
export_note=$build/app/programs/impressao-pedido-export
demo_db=$build/tools/demo-db/demo-db
for tool in taskset "$export_note" "$demo_db" "$peers/gen_reportlab.py"; do
    command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 1; }
done
/usr/bin/python3 -c 'import reportlab' 2>/dev/null || { echo "python3-reportlab is missing" >&2; exit 1; }

work=$(mktemp -d /tmp/rl-versus-reportlab.XXXXXX)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

# The note of N distinct items; prints its order number.
made_order() {
    local items=$1 order=$1
    if ! "$demo_db" --large-order "$items" --distinct-items "$work/d$items" >/dev/null 2>&1; then
        order=$((items + 1))
        rm -rf "$work/d$items"
        "$demo_db" --large-order "$order" --distinct-items "$work/d$items" >/dev/null
    fi
    echo "$order"
}

# One pinned run: appends "wall_seconds cpu_seconds peak_kb" to the file $1;
# cpu is user + system time of the process, which on a busy machine counts
# less of the waiting for the processor than the wall time does.
timed() {
    local into=$1
    shift
    /usr/bin/python3 - "$@" >>"$into" 2>"$work/stderr" <<'PYTHON' \
        || { echo "failed: $* ($(cat "$work/stderr"))" >&2; exit 1; }
import os, subprocess, sys, time
start = time.monotonic()
child = subprocess.Popen(["taskset", "-c", "0"] + sys.argv[1:], stdout=subprocess.DEVNULL,
                         stderr=subprocess.PIPE)
_, status, usage = os.wait4(child.pid, 0)
wall = time.monotonic() - start
if status != 0:
    sys.stderr.write(child.stderr.read().decode(errors="replace"))
    sys.exit(1)
print(f"{wall:.6f} {usage.ru_utime + usage.ru_stime:.6f} {usage.ru_maxrss}")
PYTHON
}

median() {  # of the numbers on standard input
    sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# compare LABEL ITEMS OUTPUT_EXTENSION
compare() {
    local label=$1 items=$2 extension=$3 order
    order=$(made_order "$items")
    local ours=("$export_note" --data "$work/d$items" "$order" "$work/note.$extension")
    local peer=(/usr/bin/python3 "$peers/gen_reportlab.py" "$items" "$work/peer.pdf")
    : >"$work/ours" && : >"$work/peer"
    timed /dev/null "${ours[@]}" && timed /dev/null "${peer[@]}"
    for ((i = 0; i < pairs; i++)); do
        timed "$work/ours" "${ours[@]}"
        timed "$work/peer" "${peer[@]}"
    done
    local ratio cpu_ratio ours_wall peer_wall ours_cpu peer_cpu ours_peak peer_peak
    ratio=$(paste -d ' ' "$work/ours" "$work/peer" | awk '{ print ($4 > 0) ? $1 / $4 : 0 }' | median)
    cpu_ratio=$(paste -d ' ' "$work/ours" "$work/peer" | awk '{ print ($5 > 0) ? $2 / $5 : 0 }' | median)
    ours_wall=$(cut -d ' ' -f 1 "$work/ours" | median)
    peer_wall=$(cut -d ' ' -f 1 "$work/peer" | median)
    ours_cpu=$(cut -d ' ' -f 2 "$work/ours" | median)
    peer_cpu=$(cut -d ' ' -f 2 "$work/peer" | median)
    ours_peak=$(cut -d ' ' -f 3 "$work/ours" | median)
    peer_peak=$(cut -d ' ' -f 3 "$work/peer" | median)
    printf '%-26s ours %6.3f s (cpu %6.3f) %5.1f MB | ReportLab %6.3f s (cpu %6.3f) %5.1f MB | ratio %.3f (cpu %.3f)\n' \
        "$label" "$ours_wall" "$ours_cpu" "$(echo "$ours_peak" | awk '{ print $1 / 1024 }')" \
        "$peer_wall" "$peer_cpu" "$(echo "$peer_peak" | awk '{ print $1 / 1024 }')" "$ratio" "$cpu_ratio"
}

echo "$pairs pairs, pinned to processor 0; medians; load: $(cut -d ' ' -f 1-3 /proc/loadavg)"
compare "10,000 items -> PDF" 10000 pdf
compare "10,000 items -> workbook" 10000 xls
compare "50 items -> PDF" 50 pdf

echo "peak memory of the PDF export (median of 3):"
for items in 1000 10000 100000; do
    order=$(made_order "$items")
    : >"$work/peaks"
    for ((i = 0; i < 3; i++)); do
        timed "$work/peaks" "$export_note" --data "$work/d$items" "$order" "$work/note.pdf"
    done
    printf '  %7d items: %6.1f MB, %.2f s\n' "$items" \
        "$(cut -d ' ' -f 3 "$work/peaks" | median | awk '{ print $1 / 1024 }')" \
        "$(cut -d ' ' -f 1 "$work/peaks" | median)"
done

#!/usr/bin/env bash
# instruction-areas.sh BUILD DATA ORDER [OUTPUT.pdf|OUTPUT.xls]: runs the export of one
# note under callgrind and prints the instructions of the whole process and
# of its main areas (inclusive, in millions), from callgrind_annotate. For
# the note with distinct items:
#   build/release/tools/demo-db/demo-db --large-order 10001 --distinct-items /tmp/distinct
#   bench/note/instruction-areas.sh build/release /tmp/distinct 10001
# Areas overlap where one calls the other (the header band is part of the
# page change, the page change part of the detail rows).
# With one argument, a callgrind output file already written, it prints that
# one's areas.
set -euo pipefail
for tool in valgrind callgrind_annotate; do
    command -v "$tool" >/dev/null || { echo "missing: $tool (Debian package valgrind)" >&2; exit 1; }
done
work=$(mktemp -d /tmp/rl-instruction-areas.XXXXXX)
trap 'rm -rf "$work"' EXIT
if [[ $# -eq 1 ]]; then
    profile=$1
else
    build=$1 data=$2 order=$3 output=${4:-$work/note.pdf}
    profile=$work/callgrind.out
    QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file="$profile" \
        "$build/app/programs/impressao-pedido-export" --data "$data" "$order" "$output" 2>"$work/valgrind.log" \
        || { cat "$work/valgrind.log" >&2; exit 1; }
fi
callgrind_annotate --inclusive=yes --threshold=100 "$profile" >"$work/inclusive.txt" 2>/dev/null
callgrind_annotate --auto=no --threshold=100 "$profile" >"$work/self.txt" 2>/dev/null

total=$(awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1; exit }' "$work/inclusive.txt")
# The inclusive count of the first function whose name contains the text,
# or one of the texts separated by "|".
area() {
    awk -v names="$1" 'BEGIN { n = split(names, name, "|") }
        $2 ~ /^\(/ { for (i = 1; i <= n; ++i) if (index($0, name[i])) { gsub(",", "", $1); print $1; exit } }' \
        "$work/inclusive.txt"
}
row() {
    local count
    count=$(area "$2")
    printf '| %-44s | %9.1f |\n' "$1" "$(awk -v c="${count:-0}" 'BEGIN { print c / 1e6 }')"
}
printf '| %-44s | %9s |\n' "area (inclusive)" "M instr."
printf '|%s|%s|\n' "----------------------------------------------" "-----------"
printf '| %-44s | %9.1f |\n' "whole process" "$(awk -v c="$total" 'BEGIN { print c / 1e6 }')"
row "program start (dynamic linking)" "_dl_start"
row "opening the form (fonts found, controls)" "openForm("
row "preparation" "TRLCustomReport::Prepare()"
row "  detail rows" "TRLCustomPager::PrintDetailRow()"
row "    row controls (values, texts, measures)" "PrintPlainControls("
row "      field texts and number formats" "TRLCustomControl::WillPrint()"
row "      labels drawn onto the band" "TRLCustomLabel::Render()"
row "    page change" "TRLCustomDetailGrid::MoveToNewPage()"
row "      header band" "TRLCustomPager::PrintHeaderBands()"
row "      page handed to the store" "TRLCustomReport::TransferSurface()"
# Written after preparing, or on a thread of its own while preparing.
row "writing the file" "TRLCustomFilter::RunOverPages(|TRLCustomFilter::writeWhileGrowing("
row "  pages read back from the store" "TRLGraphicStorage::GetPage("
row "  PDF pages" "pdf::Document::addPage("
row "  workbook sheets" "TRLXLSFilter::RenderPage("
row "text widths" "TextWidthCache::width("
row "text widths with a trailing blank" "TextWidthCache::paddedWidth("
row "float masks" "rl::formatFloat("
row "general number texts" "generalNumberText("
row "malloc" "malloc.c:malloc "
row "free" "malloc.c:free "
# The allocator's own work moves by some 10 M from run to run with how the
# two threads interleave under valgrind; the rest is steady to 1 M, and is
# what to compare two builds by.
allocator=$(awk '$0 ~ /malloc\/\.\/malloc\/|malloc\.c:/ && $2 ~ /^\(/ { gsub(",", "", $1); sum += $1 } END { print sum + 0 }' \
    "$work/self.txt")
printf '| %-44s | %9.1f |\n' "whole process less the allocator's own work" \
    "$(awk -v t="$total" -v a="$allocator" 'BEGIN { print (t - a) / 1e6 }')"

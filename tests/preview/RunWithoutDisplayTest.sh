#!/usr/bin/env bash
# RunWithoutDisplayTest.sh RUN_SH: what ./run.sh does when the preview window
# cannot open: the display decision, the file names, and writing the note
# through the export program (a stand-in here) with its exit status kept.
set -uo pipefail
run_sh=$1
# shellcheck source=/dev/null
source "$run_sh"
set +e

failures=0
check() {  # description expected actual
    if [[ "$2" != "$3" ]]; then
        echo "FAILED: $1: expected [$2], got [$3]"
        failures=$((failures + 1))
    fi
}

display_case() {  # expected DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
    local got
    got=$(DISPLAY=$2 WAYLAND_DISPLAY=$3 QT_QPA_PLATFORM=$4 bash -c "source '$run_sh'; has_display && echo yes || echo no")
    check "display with DISPLAY='$2' WAYLAND_DISPLAY='$3' QT_QPA_PLATFORM='$4'" "$1" "$got"
}
display_case yes :0 "" ""
display_case yes "" wayland-0 ""
display_case no "" "" ""
display_case no "" "" xcb
display_case no "" "" "wayland;xcb"
display_case yes "" "" offscreen
display_case yes "" "" "vnc:size=800x600"
display_case yes "" "" "xcb;offscreen"

check "plain order" "pedido-123.png" "$(note_file_name 123)"
check "order with a path and a blank" "pedido-.._a_b.png" "$(note_file_name '../a b')"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The stand-in writes two pages, or says the order does not exist.
cat > "$scratch/exporter" <<'EOF'
#!/usr/bin/env bash
if [[ "$1" == 999 ]]; then echo "Pedido Não Encontrado!" >&2; exit 2; fi
stem=${2%.png}
touch "$stem-1.png" "$stem-2.png"
EOF
chmod +x "$scratch/exporter"
touch -d '1 hour ago' "$scratch/pedido-151-3.png"  # from an earlier, longer note

output=$(export_note "$scratch/exporter" 151 "$scratch")
check "export status" 0 $?
expected="Note of order 151 written to $scratch:
  $scratch/pedido-151-1.png
  $scratch/pedido-151-2.png"
check "pages listed" "$expected" "$output"

output=$(export_note "$scratch/exporter" 999 "$scratch" 2>&1)
check "not found keeps status 2" 2 $?
check "not found message" "Pedido Não Encontrado!" "$output"

check "a start folder that cannot be written falls back to home" "$HOME" "$(notes_folder "$scratch/gone")"
check "the start folder" "$scratch" "$(notes_folder "$scratch")"

output=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= bash "$run_sh" 2>&1)
check "no order without a display fails" 1 $?
[[ "$output" == *"give an order"* ]] || check "no order without a display says so" "…give an order…" "$output"

if ((failures)); then
    echo "$failures failed"
    exit 1
fi
echo "all passed"

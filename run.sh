#!/usr/bin/env bash
# ./run.sh [ORDER]: installs what is missing, builds the program, and starts
# it with ORDER (without one, the program asks for it). When no alias
# VELTRIS is configured, it first writes the demonstration database into
# demo-data/ and an aliases.ini naming it beside the built program; an
# existing configuration is never overwritten.
#
# Without a display the window cannot open: the note of ORDER is written as
# PNG files (one per page) into the folder run.sh was started from, by the
# export program, and their names are printed. The export's exit status is
# kept (2: the order does not exist).
set -euo pipefail

# True when the program can show its window: an X or Wayland display, or a
# Qt platform that needs no display server (QT_QPA_PLATFORM may name several,
# separated by ";", each with options after ":").
has_display() {
    [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]] && return 0
    local platforms platform
    IFS=';' read -ra platforms <<< "${QT_QPA_PLATFORM:-}"
    for platform in "${platforms[@]}"; do
        case "${platform%%:*}" in
            offscreen|minimal|minimalegl|vnc|linuxfb|eglfs|vkkhrdisplay) return 0 ;;
        esac
    done
    return 1
}

# The PNG name the note of an order is written under; characters that could
# leave the folder or trouble a shell become "_".
note_file_name() {  # order
    printf 'pedido-%s.png' "${1//[^A-Za-z0-9._-]/_}"
}

# Prints the pages written since the marker file was made: the export numbers
# them from 1; older pages of a longer note of the same order are not ours.
list_pages() {  # stem marker
    local page=1
    while [[ -e "$1-$page.png" && ! "$2" -nt "$1-$page.png" ]]; do
        echo "  $1-$page.png"
        page=$((page + 1))
    done
}

# Writes the note of ORDER into FOLDER with the export program EXPORTER and
# names the files; returns the exporter's exit status.
export_note() {  # exporter order folder
    local stem status=0 marker
    stem="$3/$(note_file_name "$2")"
    stem=${stem%.png}
    marker=$(mktemp)
    "$1" "$2" "$stem.png" || status=$?
    if ((status == 0)); then
        echo "Note of order $2 written to $3:"
        list_pages "$stem" "$marker"
    fi
    rm -f "$marker"
    return "$status"
}

# Where the pages go without a display: the folder run.sh was started from,
# or the home folder when that one cannot be written.
notes_folder() {  # start folder
    if [[ -w "$1" ]]; then echo "$1"; else echo "$HOME"; fi
}

main() {
    local start=$PWD
    cd "$(dirname "$0")"
    local windowed=1
    has_display || windowed=0
    if ((!windowed && $# == 0)); then
        echo "No display (DISPLAY and WAYLAND_DISPLAY are not set): give an order," \
             "e.g. ./run.sh 123, and its note is written as PNG files instead." >&2
        return 1
    fi
    scripts/install-deps.sh

    local build=build/release
    local program="$build/app/programs/impressao-pedido"
    local exporter="$build/app/programs/impressao-pedido-export"
    local target=impressao-pedido
    ((windowed)) || target=impressao-pedido-export
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$build" --target "$target" demo-db

    configure_database "$build" "$(dirname "$program")/aliases.ini"

    if ((windowed)); then
        exec "$program" "$@"
    fi
    echo "No display (DISPLAY and WAYLAND_DISPLAY are not set): writing the note as PNG files instead."
    export_note "$exporter" "$1" "$(notes_folder "$start")"
}

# The demonstration database and its alias when none is configured.
configure_database() {  # build-dir local-aliases-file
    local build=$1 local_aliases=$2
    local demo="$PWD/demo-data"
    # The alias files the programs read, in their order.
    local alias_files=("${XDG_CONFIG_HOME:-$HOME/.config}/impressao-pedido/aliases.ini"
                       /etc/impressao-pedido/aliases.ini
                       "$local_aliases")
    local configured="" file
    for file in "${alias_files[@]}"; do
        if names_veltris "$file"; then configured=$file; break; fi
    done

    if [[ -z "$configured" ]]; then
        echo "No alias VELTRIS configured: using the demonstration database in $demo"
        "$build/tools/demo-db/demo-db" "$demo"
        # Appended, so that other aliases already in the file are kept.
        printf 'VELTRIS=%s\n' "$demo" >> "$local_aliases"
    elif [[ "$configured" == "$local_aliases" && ! -e "$demo/Acadpedd.DB" ]] \
         && grep -qiE "^[[:space:]]*VELTRIS[[:space:]]*=[[:space:]]*$demo[[:space:]]*\$" "$configured"; then
        # Our own configuration, but the demonstration tables were removed.
        "$build/tools/demo-db/demo-db" "$demo"
    fi
}

names_veltris() {  # file
    [[ -r "$1" ]] && grep -qiE '^[[:space:]]*VELTRIS[[:space:]]*=' "$1"
}

# Sourced (by its test), it only defines the functions.
if [[ "${BASH_SOURCE[0]}" == "$0" ]]; then
    main "$@"
fi

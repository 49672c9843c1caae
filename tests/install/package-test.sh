#!/usr/bin/env bash
# package-test.sh BUILD-DIR: builds the Debian package of BUILD-DIR with
# CPack, unpacks it into a scratch root (dpkg-deb -x) and uses what it holds
# as an installed copy would be used: every command's --help and --version,
# the desktop entry, the man pages, the example alias file, and a note
# exported to PDF from the demonstration database, through --data and
# through an alias file.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export QT_QPA_PLATFORM=offscreen
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Runs a command and fails, with its output, unless it exits with STATUS.
expect_status() {  # status command...
    local expected=$1 status=0
    shift
    "$@" >"$scratch/out" 2>&1 || status=$?
    if ((status != expected)); then
        fail "$* exited with $status, not $expected:"
        cat "$scratch/out" >&2
    fi
}

expect_output_has() {  # text what
    grep -qF -- "$1" "$scratch/out" || { fail "$2: no \"$1\" in:"; cat "$scratch/out" >&2; }
}

if ! cpack --config "$build/CPackConfig.cmake" -B "$scratch/package" >"$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log" >&2
    echo "FAIL: cpack did not build the package" >&2
    exit 1
fi
debs=("$scratch"/package/*.deb)
((${#debs[@]} == 1)) || { echo "FAIL: expected one package, got: ${debs[*]}" >&2; exit 1; }
deb=${debs[0]}
root=$scratch/root
dpkg-deb -x "$deb" "$root"
bin=$root/usr/bin
share=$root/usr/share

# The package's runtime dependencies: the Qt and C++ libraries the programs
# link (found by dpkg-shlibdeps), those they open to mail a note or follow a
# print job, and the fonts the note is measured with; never a build tool or
# a development package.
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6printsupport6 libqt6gui6 libstdc++6 libcurl4 libsecret-1-0 libcups2 \
    fonts-liberation fonts-dejavu-core; do
    [[ ",$depends," == *[\ ,]$needed[\ ,\(]* ]] || fail "Depends lacks $needed: $depends"
done
for name in $(sed -E 's/\([^)]*\)//g; s/[,|]/ /g' <<<"$depends"); do
    [[ "$name" =~ -dev$|^(cmake|ninja-build|build-essential|g\+\+.*|gcc.*|clang.*|libgtest.*|libgmock.*)$ ]] \
        && fail "Depends names a build tool: $name"
done

# Qt SQL's database drivers are plugins nothing links: recommended by name.
recommends=$(dpkg-deb -f "$deb" Recommends)
for driver in libqt6sql6-sqlite libqt6sql6-psql libqt6sql6-ibase; do
    [[ ",$recommends," == *[\ ,]$driver[\ ,\(]* ]] || fail "Recommends lacks $driver: $recommends"
done

# Every command answers --help and --version, with the package's version.
version=$(dpkg-deb -f "$deb" Version)
commands=(impressao-pedido impressao-pedido-export impressao-pedido-demo-db paradox-dump formula-eval paradox-to-sql)
installed=$(cd "$bin" && ls | sort | tr '\n' ' ')
expected=$(printf '%s\n' "${commands[@]}" | sort | tr '\n' ' ')
[[ "$installed" == "$expected" ]] || fail "usr/bin holds \"$installed\", not \"$expected\""
for command in "${commands[@]}"; do
    expect_status 0 "$bin/$command" --version
    [[ "$(cat "$scratch/out")" == "$command $version" ]] || fail "$command --version says: $(cat "$scratch/out")"
    expect_status 0 "$bin/$command" --help
    expect_output_has "$command" "$command --help"
    expect_output_has "--version" "$command --help"
    # Each command has its man page, and it renders without a warning.
    page=$share/man/man1/$command.1.gz
    if [[ -f "$page" ]]; then
        MANWIDTH=80 man --warnings -E UTF-8 -l "$page" >"$scratch/out" 2>"$scratch/warnings" || fail "man -l $page failed"
        [[ -s "$scratch/warnings" ]] && { fail "man -l $page warns:"; cat "$scratch/warnings" >&2; }
        expect_output_has "$command" "man page of $command"
        expect_output_has "$version" "man page of $command"
    else
        fail "no man page for $command"
    fi
done

# The desktop entry validates, starts an installed command and has its icon.
entry=$share/applications/impressao-pedido.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate $entry"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
[[ -x "$bin/${exec_line%% *}" ]] || fail "the desktop entry starts \"$exec_line\", which is not installed"
icon=$(sed -n 's/^Icon=//p' "$entry")
for picture in "scalable/apps/$icon.svg" "48x48/apps/$icon.png" "256x256/apps/$icon.png"; do
    [[ -s "$share/icons/hicolor/$picture" ]] || fail "no icon $picture"
done

# The example alias file names the alias the programs look for.
example=$share/doc/impressao-pedido/examples/aliases.ini
grep -qE '^VELTRIS=' "$example" || fail "$example does not name VELTRIS"

# The note of an order, exported from the demonstration database with the
# installed programs: with --data, and through an alias file of the user's.
expect_status 0 "$bin/impressao-pedido-demo-db" "$scratch/demo"
expect_status 0 "$bin/impressao-pedido-export" --data "$scratch/demo" 123 "$scratch/data.pdf"
mkdir -p "$scratch/config/impressao-pedido"
printf 'VELTRIS=%s\n' "$scratch/demo" >"$scratch/config/impressao-pedido/aliases.ini"
expect_status 0 env XDG_CONFIG_HOME="$scratch/config" "$bin/impressao-pedido-export" 123 "$scratch/alias.pdf"
for pdf in "$scratch/data.pdf" "$scratch/alias.pdf"; do
    [[ -f "$pdf" ]] || { fail "$pdf was not written"; continue; }
    qpdf --check "$pdf" >"$scratch/out" 2>&1 || { fail "qpdf --check $pdf"; cat "$scratch/out" >&2; }
    pdftotext "$pdf" "$scratch/out"
    expect_output_has "Consignação Nro:" "$pdf"
    expect_output_has "Construtora Horizonte Ltda." "$pdf"
done

# The demonstration tables copied into a SQLite database.
expect_status 0 "$bin/paradox-to-sql" "$scratch/demo" "sqlite:$scratch/shop.sqlite"
orders=$(sqlite3 "$scratch/shop.sqlite" 'SELECT COUNT(*) FROM "Acadpedd" WHERE "CODIGO" = '"'123'" 2>&1 || true)
[[ "$orders" == 1 ]] || fail "the SQLite copy of the demonstration tables holds order 123 $orders times"

# Wrong set-ups are reported as such.
expect_status 1 "$bin/impressao-pedido-export" --data "$scratch/nowhere" 123 "$scratch/n.pdf"
expect_output_has "The data folder $scratch/nowhere does not exist" "a --data folder that is not there"
printf 'VELTRIS=%s\n' "$scratch/gone" >"$scratch/config/impressao-pedido/aliases.ini"
expect_status 1 env XDG_CONFIG_HOME="$scratch/config" "$bin/impressao-pedido-export" 123 "$scratch/n.pdf"
expect_output_has "$scratch/config/impressao-pedido/aliases.ini: VELTRIS=$scratch/gone" "an alias naming a missing folder"
expect_output_has "VELTRIS=/path/to/the/tables" "an alias naming a missing folder"
[[ -e "$scratch/n.pdf" ]] && fail "a failed export left $scratch/n.pdf"

if ((failures)); then
    echo "$failures failures" >&2
    exit 1
fi
echo "package $(basename "$deb") installs working commands"

#!/usr/bin/env bash
# Installs the build into a scratch root as the package does (stripped) and
# runs the installed programs from there: orvex-conciliacao check on an
# installed sample, orvex-host --screenshot offscreen, man on the manual
# pages, bash completion, systemd on the nightly service's units. With user
# namespaces the build folder is hidden under an empty one while they run;
# without, no installed file may name it.
set -euo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Runs as the namespace's root with a private mount table: the build folder
# shows empty from here on.
if [ "${1:-}" = --hidden ]; then
    build=$2
    shift 2
    mount -t tmpfs -o size=1m orvex-hidden "$build"
    [ -z "$(ls -A "$build")" ] || fail "the build folder is still visible"
    exec bash "$0" --run "$@"
fi

if [ "${1:-}" = --run ]; then
    scratch=$2
    usr=$scratch/usr
    cd "$scratch"
    # Only what a clerk's session has: no library path, no build variables.
    run() {
        env -i PATH=/usr/bin:/bin HOME="$scratch/home" LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen \
            ${ASAN_OPTIONS:+ASAN_OPTIONS="$ASAN_OPTIONS"} \
            ${LSAN_OPTIONS:+LSAN_OPTIONS="$LSAN_OPTIONS"} \
            ${UBSAN_OPTIONS:+UBSAN_OPTIONS="$UBSAN_OPTIONS"} "$@"
    }
    samples=$usr/share/doc/orvex-conciliacao/samples
    out=$(run "$usr/bin/orvex-conciliacao" check "$samples/febraban/bradesco_237.ret") ||
        fail "check on a clean sample: status $?"
    grep -q "lançamentos: 5" <<<"$out" || fail "check on a clean sample said: $out"
    status=0
    run "$usr/bin/orvex-conciliacao" check "$samples/txt/bradesco_237_estrutura_invalida.txt" \
        >/dev/null 2>&1 || status=$?
    [ "$status" -eq 2 ] || fail "check on a broken sample: status $status, not 2"

    run "$usr/bin/orvex-host" --db "sqlite:$scratch/orvex.db" --create-demo \
        --screenshot "$scratch/shot.png" || fail "orvex-host --screenshot: status $?"
    [ "$(head -c 4 "$scratch/shot.png" | tail -c 3)" = PNG ] || fail "no screenshot written"

    # The pages as man shows them once installed, without a warning.
    if command -v man >/dev/null; then
        page=$(run MANWIDTH=80 man -M "$usr/share/man" orvex-conciliacao 2>/dev/null) ||
            fail "man does not find the installed page"
        grep -q "SITUAÇÃO DE SAÍDA" <<<"$page" || fail "man shows: $page"
        for name in orvex-conciliacao orvex-host; do
            warnings=$(run MANWIDTH=80 man --warnings -l "$usr/share/man/man1/$name.1.gz" \
                2>&1 >/dev/null)
            [ -z "$warnings" ] || fail "man warns on $name(1): $warnings"
        done
    else
        echo "man is not installed: the manual page is not rendered"
    fi

    # Completion as bash asks for it, from the installed program's help: the
    # words before the cursor, then what it offers.
    completes() {
        local expected=$1
        shift
        local got
        got=$(run bash -c '. "$0"; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _orvex_conciliacao
            echo "${COMPREPLY[*]}"' "$usr/share/bash-completion/completions/orvex-conciliacao" \
            "$usr/bin/orvex-conciliacao" "$@")
        [ "$got" = "$expected" ] || fail "completing '$*': '$got', not '$expected'"
    }
    completes import i
    completes --aceita-agrupamentos conciliar --aceita-
    completes --aceita-saldo check --aceita-
    completes "febraban txt ofx camt mt940" check --layout ""
    completes "pt es en" import --language ""

    # The nightly service's units as systemd reads them.
    if command -v systemd-analyze >/dev/null; then
        units=$scratch/lib/systemd/system
        said=$(systemd-analyze verify --man=no "$units/orvex-conciliacao.timer" \
            "$units/orvex-conciliacao.service" 2>&1 | grep orvex-conciliacao || true)
        [ -z "$said" ] || fail "systemd on the units: $said"
    fi
    exit 0
fi

build=$1
cmake=$2
scratch=$(mktemp -d "${TMPDIR:-/tmp}/orvex-install.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/home"
"$cmake" --install "$build" --prefix "$scratch/usr" --strip >/dev/null
usr=$scratch/usr

# Debian's layout.
library=$(cd "$usr" && ls lib/*/libconciliacao.so.0 2>/dev/null) || fail "no lib/<arch>/libconciliacao.so.0"
for file in bin/orvex-host bin/orvex-conciliacao share/orvex-conciliacao/LayoutExtatoBancarioTXT.pdf \
    share/man/man1/orvex-conciliacao.1.gz share/man/man1/orvex-host.1.gz \
    share/doc/orvex-conciliacao/copyright \
    share/doc/orvex-conciliacao/changelog.gz share/doc/orvex-conciliacao/samples/febraban/bradesco_237.ret \
    share/doc/orvex-conciliacao-gui/copyright lib/sysusers.d/orvex-conciliacao.conf \
    share/bash-completion/completions/orvex-conciliacao \
    ../lib/systemd/system/orvex-conciliacao.service ../lib/systemd/system/orvex-conciliacao.timer \
    ../etc/orvex-conciliacao/conciliacao.conf; do
    [ -f "$usr/$file" ] || fail "$file is not installed"
done
[ ! -e "$usr/${library%.0}" ] || fail "the bare libconciliacao.so link is installed"
readelf -d "$usr/$library" | grep -q 'SONAME.*\[libconciliacao\.so\.0\]' || fail "no soname"
for elf in "$usr/$library" "$usr/bin/orvex-host" "$usr/bin/orvex-conciliacao"; do
    ! readelf -d "$elf" | grep -Eq 'RPATH|RUNPATH' || fail "$elf keeps a run path"
done
named=$(grep -rlF "$build" "$usr" || true)
[ -z "$named" ] || fail "these name the build folder: $named"

if unshare -rm true 2>/dev/null; then
    unshare -rm bash "$0" --hidden "$build" "$scratch"
else
    echo "no user namespaces: the build folder stays reachable, named by no installed file"
    bash "$0" --run "$scratch"
fi

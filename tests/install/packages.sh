#!/usr/bin/env bash
# Makes the Debian packages from the build, twice, and checks them as Debian
# would: the same bytes both times; the command line's package needs no
# library of the windows; lintian; hardening-check when the build has
# dpkg-buildflags' flags; and install, upgrade, remove and purge into a
# scratch root (dpkg --root, maintainer scripts run outside a chroot with
# DPKG_ROOT, as root or under fakeroot), which must leave what Debian
# expects and touch nothing of this machine. Status 77: skipped.
set -euo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The scratch root's life, as (real or fake) root: the two packages, then
# the root.
if [ "${1:-}" = --scratch ]; then
    cli=$2 gui=$3 root=$4
    user=orvex-conciliacao
    conf=$root/etc/orvex-conciliacao/conciliacao.conf
    wants=$root/etc/systemd/system/timers.target.wants
    mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/etc"
    : >"$root/var/lib/dpkg/status"
    # A system's user database, empty.
    for db in passwd group shadow gshadow; do : >"$root/etc/$db"; done
    run_dpkg() {
        dpkg --root="$root" --log=/dev/null --force-script-chrootless --force-depends "$@" \
            >"$root.out" 2>&1 || fail "dpkg $*: $(cat "$root.out")"
    }
    status() { dpkg-query --admindir="$root/var/lib/dpkg" -W -f '${Status}' "$1" 2>/dev/null || true; }

    run_dpkg -i "$cli" "$gui"
    for package in orvex-conciliacao orvex-conciliacao-gui; do
        [ "$(status $package)" = "install ok installed" ] || fail "$package: $(status $package)"
    done
    entry=$(grep "^$user:" "$root/etc/passwd") || fail "no $user user"
    [ "${entry##*:}" = /usr/sbin/nologin ] || fail "the user has a shell: $entry"
    gid=$(awk -F: -v name="$user" '$1 == name { print $3 }' "$root/etc/group")
    [ -n "$gid" ] || fail "no $user group"
    [ "$(stat -c '%a %u %g' "$conf")" = "640 0 $gid" ] || fail "configuration: $(stat -c '%a %u %g' "$conf")"
    for unit in orvex-conciliacao.service orvex-conciliacao.timer; do
        [ -f "$root/lib/systemd/system/$unit" ] || fail "no /lib/systemd/system/$unit"
    done
    enabled=$(find "$root/etc/systemd" -name 'orvex-conciliacao.*' 2>/dev/null || true)
    [ -z "$enabled" ] || fail "installed enabled: $enabled"

    # The administrator fills in the configuration and enables the timer
    # (the link systemctl enable makes); an upgrade keeps both.
    echo 'ORVEX_CONTA="777-1"' >>"$conf"
    mkdir -p "$wants"
    ln -s /lib/systemd/system/orvex-conciliacao.timer "$wants/"
    run_dpkg -i "$cli"
    grep -q 777-1 "$conf" || fail "the upgrade replaced the edited configuration"
    [ "$(stat -c '%a %u %g' "$conf")" = "640 0 $gid" ] || fail "upgraded configuration: $(stat -c '%a %u %g' "$conf")"
    [ -L "$wants/orvex-conciliacao.timer" ] || fail "the upgrade disabled the timer"

    # Removal: programs and units go, the timer is disabled, the edited
    # configuration stays.
    run_dpkg -r orvex-conciliacao orvex-conciliacao-gui
    [ "$(status orvex-conciliacao)" = "deinstall ok config-files" ] ||
        fail "removed: $(status orvex-conciliacao)"
    [ ! -e "$root/usr/bin/orvex-conciliacao" ] && [ ! -e "$root/lib/systemd/system/orvex-conciliacao.timer" ] ||
        fail "removal left the program or the units"
    [ ! -L "$wants/orvex-conciliacao.timer" ] || fail "removal left the timer enabled"
    grep -q 777-1 "$conf" || fail "removal lost the configuration"

    # Purge: only the user stays (its files may outlive the package).
    run_dpkg --purge orvex-conciliacao orvex-conciliacao-gui
    [ -z "$(status orvex-conciliacao)$(status orvex-conciliacao-gui)" ] || fail "still known after purge"
    left=$(cd "$root" && find . -path ./var/lib/dpkg -prune -o ! -type d -print |
        grep -Ev '^\./etc/(passwd|group|shadow|gshadow)-?$|^\./etc/\.pwd\.lock$' || true)
    [ -z "$left" ] || fail "purge left: $left"
    exit 0
fi

build=$1
cpack=$2
hardened=$3
command -v dpkg-deb >/dev/null || {
    echo "dpkg-deb is not installed: no package is made"
    exit 77
}
work=$(mktemp -d "${TMPDIR:-/tmp}/orvex-packages.XXXXXX")
trap 'rm -rf "$work"' EXIT

for pass in one two; do
    "$cpack" --config "$build/CPackConfig.cmake" -B "$work/$pass" >/dev/null ||
        fail "cpack: status $?"
done
arch=$(dpkg --print-architecture)
cli=$(ls "$work"/one/orvex-conciliacao_*_"$arch".deb) || fail "no orvex-conciliacao package"
gui=$(ls "$work"/one/orvex-conciliacao-gui_*_"$arch".deb) || fail "no orvex-conciliacao-gui package"
for deb in "$cli" "$gui"; do
    cmp -s "$deb" "$work/two/${deb##*/}" || fail "${deb##*/} differs between two packings"
done

# The command line's package, with what it pulls in when the archive knows
# it: nothing of a display.
depends=$(dpkg-deb -f "$cli" Depends)
for lib in libqt6core6 libqt6sql6; do
    grep -q "$lib" <<<"$depends" || fail "no $lib among the dependencies (shlibdeps?): $depends"
done
display='^(libqt6(gui|widgets|printsupport|opengl|xcbqpa)6|libx11-6|libxcb1|libgl1|libegl1|libfontconfig1)$'
names=$(sed 's/([^)]*)//g; s/[,|]/\n/g; s/ //g' <<<"$depends")
if apt-cache show $names >/dev/null 2>&1; then
    names=$(apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
        --no-replaces --no-enhances $names | grep -v '^ ' | sort -u)
else
    echo "the archive's package lists are missing: only the direct dependencies are checked"
fi
pulled=$(grep -E "$display" <<<"$names" || true)
[ -z "$pulled" ] || fail "orvex-conciliacao pulls in: $pulled"

# The configuration, as systemd and a shell both read it: KEY="value" with
# nothing either would expand.
dpkg-deb -x "$cli" "$work/data"
dpkg-deb -x "$gui" "$work/data"
conf=$work/data/etc/orvex-conciliacao/conciliacao.conf
odd=$(grep -Ev '^(|#.*|[A-Z_][A-Z0-9_]*="[^"$`\\]*")$' "$conf" || true)
[ -z "$odd" ] || fail "configuration lines a shell and systemd read apart: $odd"
(set -u && . "$conf" && [ -n "$ORVEX_DB" ] && [ -n "$ORVEX_ARQUIVOS" ]) || fail "a shell does not read $conf"

if command -v lintian >/dev/null; then
    # Tags explained in the packages' overrides are not counted.
    said=$(lintian --fail-on error,warning "$cli" "$gui" 2>&1) || fail "lintian: $said"
else
    echo "lintian is not installed: the packages are not linted"
fi

if [ "$hardened" != 1 ]; then
    echo "built without ORVEX_DEB_BUILDFLAGS (scripts/package has it): hardening-check skipped"
elif command -v hardening-check >/dev/null; then
    # Each feature the build's dpkg-buildflags gives; control flow
    # protection came after some.
    unasked=()
    DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CFLAGS | grep -q -- -fcf-protection ||
        unasked+=(--nocfprotection)
    hardening-check --quiet "${unasked[@]}" "$work"/data/usr/bin/orvex-conciliacao "$work"/data/usr/bin/orvex-host \
        "$work"/data/usr/lib/*/libconciliacao.so.0.* || fail "hardening-check"
else
    echo "hardening-check (devscripts) is not installed: hardening not checked"
fi

# What the scratch root's scripts could touch on this machine by mistake.
host() {
    ls -lR /etc/passwd /etc/group /etc/systemd/system /var/lib/systemd/deb-systemd-helper-* \
        2>/dev/null | md5sum
}
before=$(host)
if [ "$(id -u)" -eq 0 ]; then
    bash "$0" --scratch "$cli" "$gui" "$work/root"
elif command -v fakeroot >/dev/null; then
    fakeroot bash "$0" --scratch "$cli" "$gui" "$work/root"
else
    echo "neither root nor fakeroot: install, remove and purge not tried"
fi
[ "$(host)" = "$before" ] || fail "the maintainer scripts changed this machine"

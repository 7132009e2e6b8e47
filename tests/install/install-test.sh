#!/usr/bin/env bash
# Installs the built game into a temporary prefix and plays it from there, as a player's system would
# run it: the program, its menu entry (through the entry's own command), the icons at their sizes, the
# metainfo and the manual page, which must tell of every command and option the program's help lists.
# Usage: install-test.sh BUILD_FOLDER CMAKE; exits 77 (skipped) when a validator is not installed.
set -euo pipefail
build=$1
cmake=$2
id=com.cratewick.game
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; fail "install"; }
# Run from elsewhere, so nothing is found through the build folder.
cd "$work"
game=$prefix/bin/cratewick
[ -x "$game" ] || fail "no bin/cratewick"

version=$("$game" --version)
[[ $version =~ ^cratewick\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version printed '$version'"
summary=$("$game" simulate --seconds 60 2>"$work/simulate.log") || { cat "$work/simulate.log"; fail "simulate"; }
[[ $summary == *'"frames":3600'* ]] || fail "simulate --seconds 60 printed $summary"

entry=$prefix/share/applications/$id.desktop
[ -f "$entry" ] || fail "no menu entry"
grep -qx 'Exec=cratewick play' "$entry" || fail "the entry does not start 'cratewick play'"
grep -qx "Icon=$id" "$entry" || fail "the entry does not name the icon $id"
grep -Eq '^Categories=(.*;)?Game;' "$entry" || fail "the entry's categories do not hold Game"
# The entry's command, found on the PATH as a menu finds it, opens the window, draws and quits.
command=$(sed -n 's/^Exec=//p' "$entry")
PATH=$prefix/bin:$PATH SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy \
    $command --data-dir "$work/data" --frames 30 --screenshot "$work/shot.png" >"$work/play.log" 2>&1 ||
    { cat "$work/play.log"; fail "the entry's command did not run"; }
[ -s "$work/shot.png" ] || fail "the entry's command drew nothing"

# A PNG's width and height are the big-endian words at bytes 16 and 20.
for size in 48 64 128 192 256 512; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
    [ -f "$icon" ] || fail "no $size px icon"
    read -r width height < <(od -An -tu1 -j16 -N8 "$icon" |
        awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }')
    [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "the $size px icon is $width x $height"
done

manual=$prefix/share/man/man6/cratewick.6.gz
[ -f "$manual" ] || fail "no manual page"
page=$(gzip -dc "$manual" | sed 's/\\-/-/g')
[[ $page == *"cratewick ${version#cratewick }"* ]] || fail "the manual page does not carry version ${version#cratewick }"
missing=()
commands=$("$game" --help | awk '/^Subcommands:/ { listing = 1; next } listing && /^  [a-z]/ { print $1 }')
[ -n "$commands" ] || fail "no commands in the help"
for command in $commands; do
    grep -qw -- "$command" <<<"$page" || missing+=("$command")
    for option in $("$game" "$command" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
        [ "$option" = --help ] || grep -q -- "$option" <<<"$page" || missing+=("$command $option")
    done
done
[ ${#missing[@]} -eq 0 ] || fail "the manual page (packaging/cratewick.6.in) does not tell of: ${missing[*]}"
if command -v groff >/dev/null; then
    warnings=$(gzip -dc "$manual" | groff -man -ww -z 2>&1)
    [ -z "$warnings" ] || fail "groff warns of the manual page: $warnings"
fi

skipped=()
if command -v desktop-file-validate >/dev/null; then
    # Its hints too: an entry without a main category shows in no game menu.
    report=$(desktop-file-validate "$entry" 2>&1) && [ -z "$report" ] || fail "desktop-file-validate: $report"
else
    skipped+=("desktop-file-validate (Debian's desktop-file-utils)")
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
else
    skipped+=("appstreamcli (Debian's appstream)")
fi
if [ ${#skipped[@]} -gt 0 ]; then
    echo "SKIPPED: not installed: ${skipped[*]}; everything else passed"
    exit 77
fi
echo "installed into a prefix and ran from it; the entry and the metainfo validate"

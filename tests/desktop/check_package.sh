#!/usr/bin/env bash
# Packs a build as its Debian package and checks it: what it installs, that its program starts,
# and what desktop-file-validate, appstreamcli and lintian say (their errors fail; a validator
# that is not installed is skipped, and says so).
#   check_package.sh CPACK BUILD_DIR WORK_DIR VERSION
set -euo pipefail
cpack=$1 build=$2 work=$3 version=$4
rm -rf "$work"
mkdir -p "$work"
"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
deb="$work/pilko-grabsnut_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "no $deb"; ls "$work"; exit 1; }
echo "== $(basename "$deb")"
dpkg-deb --field "$deb" Package Version Section Depends

root="$work/root"
dpkg-deb -x "$deb" "$root"
id=dk.hjertebo.PilkoGrabsnut
for f in usr/games/pilko-grabsnut usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
         usr/share/man/man6/pilko-grabsnut.6.gz usr/share/doc/pilko-grabsnut/copyright \
         usr/share/doc/pilko-grabsnut/changelog.gz usr/share/icons/hicolor/scalable/apps/$id.svg; do
  [ -f "$root/$f" ] || { echo "missing /$f"; exit 1; }
done
for size in 16 32 48 64 128 256 512; do
  f=usr/share/icons/hicolor/${size}x${size}/apps/$id.png
  file -b "$root/$f" | grep -q "PNG image data, $size x $size" || { echo "/$f is not a $size x $size PNG"; exit 1; }
done
[ "$("$root/usr/games/pilko-grabsnut" --version)" = "Pilko Grabsnut $version" ] || { echo "the packaged program does not start"; exit 1; }
bash "$(dirname "$0")/check_hardening.sh" "$root/usr/games/pilko-grabsnut"
# The manual page describes every option that --help lists.
manual=$(gzip -dc "$root/usr/share/man/man6/pilko-grabsnut.6.gz" | sed 's/\\-/-/g')
for option in $("$root/usr/games/pilko-grabsnut" --help | grep -o -- '--[a-z-]*' | sort -u); do
  grep -q -- "$option" <<<"$manual" || { echo "the manual page does not describe $option"; exit 1; }
done
grep -qx "StartupWMClass=$id" "$root/usr/share/applications/$id.desktop" || { echo "the desktop entry does not name the window's class"; exit 1; }

run() {  # name, command...: runs a validator if it is installed
  if ! command -v "$1" >/dev/null; then
    echo "== $1: not installed, skipped"
    return 0
  fi
  echo "== $*"
  "$@"
}
run desktop-file-validate "$root/usr/share/applications/$id.desktop"
run appstreamcli validate --no-net --explain "$root/usr/share/metainfo/$id.metainfo.xml"
run lintian --fail-on error --display-info "$deb"
echo "== the package passes"

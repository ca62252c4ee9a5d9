#!/usr/bin/env bash
# Builds the Debian packages twice with scripts/package, in two folders, and checks them: the
# two builds give the same packages (and source package) byte for byte; what the game's package installs; that its
# program starts; what desktop-file-validate, appstreamcli and lintian (pedantic) say; and the
# autopkgtest (debian/tests/e2e) played by the unpacked package's program. The builds leave
# the tests out (nocheck): the suite this runs in has run them.
#   check_package.sh SOURCE_DIR WORK_DIR VERSION
set -euo pipefail
source=$1 work=$2 version=$3
rm -rf "$work"
mkdir -p "$work"
for build in a b; do
  PILKO_PACKAGE_DIR="$work/$build" PILKO_JOBS=6 DEB_BUILD_OPTIONS=nocheck "$source/scripts/package" >/dev/null
done
arch=$(dpkg --print-architecture)
debian_version=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)
for file in pilko-grabsnut_${debian_version}_$arch.deb pilko-grabsnut-dbgsym_${debian_version}_$arch.deb \
            pilko-grabsnut_${version}.orig.tar.xz pilko-grabsnut_${debian_version}.debian.tar.xz; do
  [ -f "$work/a/$file" ] || { echo "no $file"; ls "$work/a"; exit 1; }
  sums=$(cd "$work" && sha256sum "a/$file" "b/$file")
  echo "$sums"
  [ "$(awk '{print $1}' <<<"$sums" | sort -u | wc -l)" = 1 ] || { echo "two builds of $file differ"; exit 1; }
done
deb="$work/a/pilko-grabsnut_${debian_version}_$arch.deb"
echo "== $(basename "$deb")"
dpkg-deb --field "$deb" Package Version Section Depends Recommends
# SDL's own audio opens the sound device: no SDL2_mixer, and none of its codecs.
! dpkg-deb --field "$deb" Depends | grep -q mixer || { echo "the package depends on SDL2_mixer"; exit 1; }

root="$work/root"
dpkg-deb -x "$deb" "$root"
id=dk.hjertebo.PilkoGrabsnut
for f in usr/games/pilko-grabsnut usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
         usr/share/man/man6/pilko-grabsnut.6.gz usr/share/doc/pilko-grabsnut/copyright \
         usr/share/doc/pilko-grabsnut/changelog.Debian.gz usr/share/icons/hicolor/scalable/apps/$id.svg; do
  [ -f "$root/$f" ] || { echo "missing /$f"; exit 1; }
done
for size in 16 32 48 64 128 256 512; do
  f=usr/share/icons/hicolor/${size}x${size}/apps/$id.png
  file -b "$root/$f" | grep -q "PNG image data, $size x $size" || { echo "/$f is not a $size x $size PNG"; exit 1; }
done
"$root/usr/games/pilko-grabsnut" --version | head -n 1 | grep -qx "Pilko Grabsnut $version" ||
  { echo "the packaged program does not start"; exit 1; }
bash "$(dirname "$0")/check_hardening.sh" "$root/usr/games/pilko-grabsnut"
# The manual page describes every option that --help lists.
manual=$(gzip -dc "$root/usr/share/man/man6/pilko-grabsnut.6.gz" | sed 's/\\-/-/g')
for option in $("$root/usr/games/pilko-grabsnut" --help | grep -o -- '--[a-z-]*' | sort -u); do
  grep -q -- "$option" <<<"$manual" || { echo "the manual page does not describe $option"; exit 1; }
done
grep -qx "StartupWMClass=$id" "$root/usr/share/applications/$id.desktop" || { echo "the desktop entry does not name the window's class"; exit 1; }

echo "== desktop-file-validate"
desktop-file-validate "$root/usr/share/applications/$id.desktop"
echo "== appstreamcli validate --pedantic --no-net"
appstreamcli validate --pedantic --no-net --explain "$root/usr/share/metainfo/$id.metainfo.xml"
echo "== lintian --pedantic, the source and the binary packages"
said=$(lintian --pedantic --fail-on error,warning,info,pedantic --display-info \
  "$work/a/pilko-grabsnut_${debian_version}_$arch.changes" 2>&1) || { echo "$said"; exit 1; }
grep -v "^running with root privileges" <<<"$said" || true
echo "== autopkgtest e2e, with the package's program"
(cd "$source" && PILKO="$root/usr/games/pilko-grabsnut" AUTOPKGTEST_TMP="$work/autopkgtest" debian/tests/e2e)
echo "== the package passes"

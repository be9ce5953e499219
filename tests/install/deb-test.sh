#!/usr/bin/env bash
# Builds the .deb from the build folder, unpacks it into a temporary folder and plays a level with
# the unpacked program from another working directory: the package must carry everything the game
# needs, and the program must find its data beside itself.
# usage: deb-test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/package/brawl_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libbox2d2 libpugixml1v5 fonts-dejavu-core; do
  case ", $depends," in
    *", $needed,"*) ;;
    *) echo "the package does not depend on $needed: $depends"; exit 1 ;;
  esac
done

dpkg-deb -x "$deb" "$work/root"
for file in usr/bin/brawl usr/share/applications/brawl.desktop usr/share/icons/hicolor/scalable/apps/brawl.svg \
            usr/share/brawl/resources/xml usr/share/brawl/generated/Sprites usr/share/brawl/generated/Sound; do
  [ -e "$work/root/$file" ] || { echo "the package lacks $file"; exit 1; }
done

mkdir "$work/elsewhere"
cd "$work/elsewhere"
printf 'at 40 probe\nat 40 quit\n' >script.txt
status=0
env -u BRAWL_RESOURCE_DIR -u BRAWL_GENERATED_RESOURCE_DIR SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  "$work/root/usr/bin/brawl" --headless --autoplay-fights --level 1 --seed 1 --data-dir "$work/data" \
  --script script.txt >probe.txt 2>log.txt || status=$?
if [ "$status" -ne 0 ] || ! grep -q '"gameState":1' probe.txt || ! grep -q 'host stand-in: pass(1)' log.txt; then
  echo "the unpacked program did not win level 1 (exit $status)"
  cat log.txt probe.txt
  exit 1
fi
if grep -qi 'cannot open\|missing\|not found' log.txt; then
  echo "the unpacked program missed some of its data:"
  cat log.txt
  exit 1
fi
echo "the unpacked .deb won level 1 from $PWD"

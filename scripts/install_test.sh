#!/usr/bin/env bash
# Installs a build into a temporary prefix, checks what a desktop needs is there, and runs the
# installed program headless for a few frames, from outside the build. Usage: install_test.sh BUILD
set -euo pipefail
build=${1:?usage: install_test.sh BUILD}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
entry="$prefix/share/applications/cricket.desktop"
test -x "$prefix/bin/cricket"
test -s "$prefix/share/icons/hicolor/scalable/apps/cricket.svg"
desktop-file-validate "$entry"
grep -qxF "Exec=$prefix/bin/cricket" "$entry"

cd "$prefix"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$prefix/data" \
  "$prefix/bin/cricket" --frames 30 --seed 1 --screenshot "$prefix/shot.png"
test -s "$prefix/shot.png"
echo "install test: the installed game ran"

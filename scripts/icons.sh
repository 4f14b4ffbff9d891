#!/usr/bin/env bash
# Renders the application icon, drawn in window/pictures/app_icon.cpp, into the PNG
# files that `cmake --install` puts into the desktop's icon theme, and its two
# small sizes into window/pictures/small_icon_pixels.inc, which the window shows
# before its first frame. Run it again whenever the icon changes, and commit
# resources/icons and that file.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=build/tools
cmake --preset tools >/dev/null
cmake --build --preset tools --parallel "$(nproc)" --target window_icon_export
rm -rf resources/icons/hicolor
QT_QPA_PLATFORM=offscreen "$build/tools/window_icon_export" resources/icons/hicolor \
  window/pictures/small_icon_pixels.inc
echo "Wrote resources/icons/hicolor and window/pictures/small_icon_pixels.inc"

#!/usr/bin/env bash
# Renders the application icon, drawn in window/app_icon.cpp, into the PNG
# files that `cmake --install` puts into the desktop's icon theme. Run it
# again whenever the icon changes, and commit resources/icons.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target window_icon_export
rm -rf resources/icons/hicolor
QT_QPA_PLATFORM=offscreen "$build/tests/window/window_icon_export" resources/icons/hicolor
echo "Wrote resources/icons/hicolor"

#!/usr/bin/env bash
# Builds the screenshot tool and renders the main window headless into
# docs/window.png (as it opens) and docs/calculated.png (five loads of
# length 10 and current 1 after "Расчет") and docs/cable-check.png (the cable
# check of that line). Run it again whenever a window changes, and commit the
# pictures.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=build/tools
cmake --preset tools >/dev/null
cmake --build --preset tools --parallel "$(nproc)" --target window_screenshot
mkdir -p docs
export QT_QPA_PLATFORM=offscreen
# Results with the Russian decimal comma, like the rest of the window's texts.
export LC_NUMERIC=ru_RU.UTF-8
"$build/tools/window_screenshot" start docs/window.png
"$build/tools/window_screenshot" calculated docs/calculated.png
"$build/tools/window_screenshot" cable docs/cable-check.png
echo "Wrote docs/window.png, docs/calculated.png and docs/cable-check.png"

#!/usr/bin/env bash
# Set-up, build and start the game in a desktop window. Extra arguments go to `warrior`.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target warrior
exec ./build/default/app/warrior "$@"

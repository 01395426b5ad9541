#!/usr/bin/env bash
# Plays the window as a person would, through the X server (run under xvfb-run):
#   RecordedPlay.sh WARRIOR PROFILE RECORDING
# opens the game with --record, waits for the menus, clicks two settings toggles, holds D, presses
# Escape, and lets the window close by itself. The clicks aim at where the settings screen's
# Colour and Sound toggles stand in a 1280x720 window; a new layout of the screens moves them.
set -euo pipefail
warrior="$1" profile="$2" recording="$3"
"$warrior" --profile "$profile" --record "$recording" --window 1280x720 --quit-after 12 &
game=$!
xdotool search --sync --name '^warrior$' >/dev/null
sleep 7  # the start-up's loading screen, then the menus
xdotool mousemove 446 301 click 1
sleep 0.5
xdotool mousemove 640 650 keydown d
sleep 0.5
xdotool keyup d key Escape
sleep 0.5
xdotool mousemove 446 233 click 1
wait "$game"

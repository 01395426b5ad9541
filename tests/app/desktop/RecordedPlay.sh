#!/usr/bin/env bash
# Plays the window as a person would, through the X server (run under xvfb-run):
#   RecordedPlay.sh WARRIOR PROFILE RECORDING
# opens the game with --record, waits for the menus, opens the settings with the main screen's gear,
# clicks two of its toggles, holds D and J (a movement key and the attack button), and presses Escape,
# which quits the game. The clicks aim at where the gear and the settings screen's
# Colour and Sound toggles stand in a 1280x720 window; a new layout of the screens moves them.
set -euo pipefail
warrior="$1" profile="$2" recording="$3"
"$warrior" --profile "$profile" --record "$recording" --window 1280x720 --quit-after 12 &
game=$!
xdotool search --sync --name '^warrior$' >/dev/null
sleep 7  # the start-up's loading screen, then the menus
xdotool mousemove 829 653 click 1
sleep 0.5
xdotool mousemove 896 363 click 1
sleep 0.5
xdotool mousemove 896 223 click 1
sleep 0.5
xdotool keydown d keydown j
sleep 0.5
xdotool keyup j keyup d
sleep 0.5
xdotool key Escape  # on the main screen the back key quits, which ends the run
wait "$game"

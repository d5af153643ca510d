#!/usr/bin/env bash
# Starts the real executable in a real window, plays it with the mouse and closes it. Usage: window_test.sh BRISOLDE
set -euo pipefail
[[ ${IN_XVFB:-} ]] || IN_XVFB=1 exec xvfb-run --auto-servernum --server-args '-screen 0 1280x800x24' "$0" "$@"

game=$1
saves=$(mktemp -d)
trap 'kill -KILL $(jobs -p) 2>/dev/null || true; rm -rf "$saves"' EXIT
# The display and sound libraries keep what they allocate until the process ends.
export SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# refuses STATUS WORDS COMMAND...: the command ends with that status and one line that has those words in it.
refuses() {
    local status=0 said
    said=$("${@:3}" 2>&1) || status=$?
    [[ $status == "$1" && $said == *"$2"* && $said != *$'\n'* ]] || fail "${*:3} gave $status: $said"
}

refuses 2 "--mode" "$game" --mode toaster
refuses 1 "save folder" "$game" --save-dir /dev/null/saves
refuses 1 "cannot open a window" env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR "$game" --save-dir "$saves"

slot=$saves/_morvel_brisolde_0_.sav
backup=$saves/_morvel_brisolde_0__bak.sav
cp "$(dirname "$0")/../player/saves/version26.sav" "$slot"
"$game" --mode web --save-dir "$saves" &
pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --pid $pid) || fail "no window appeared"
refuses 1 "another copy" "$game" --save-dir "$saves"

# Half as large again, with bars above and below, so that a click only lands if it is mapped into the view.
xdotool windowmove "$window" 0 0 windowsize --sync "$window" 1200 800
click() {
    xdotool mousemove $(($1 * 3 / 2)) $(($2 * 3 / 2 + 40)) click 1
    sleep 0.3
}

# Start, then the first slot's Continue. The field's first frame writes the backup.
until [[ -f $backup ]]; do
    ((SECONDS < 120)) || fail "the clicks never continued the game"
    kill -0 $pid || fail "the game ended by itself"
    click 200 170
    click 150 85
done

rm "$slot"
kill -TERM $pid
wait $pid || fail "closing gave status $?"
grep -qE '^savedata=[A-Za-z0-9_-]{3101}$' "$slot" || fail "closing did not save"

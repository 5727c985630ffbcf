# The real window of the Windows release, under wine on an X server (Xvfb, with openbox), driven
# by keys as a player would drive it; this system's build gets the same keys on the same
# server, and the files both leave are compared. Sourced by scripts/windows-check after the
# runs without a display, with wine's server stopped.

scripts/deps xvfb openbox xdotool >/dev/null
windowRuns="$results/window"
mkdir -p "$windowRuns"

# An X server of its own, on the first free display number it finds, and a window manager.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$windowRuns/display" \
    >/dev/null 2>&1 &
xvfb=$!
for _ in {1..100}; do
    [[ -s "$windowRuns/display" ]] && break
    sleep 0.1
done
export DISPLAY=":$(<"$windowRuns/display")"
openbox >/dev/null 2>&1 &
openbox=$!
trap 'kill "$openbox" "$xvfb" 2>/dev/null; wineserver -k 2>/dev/null || true' EXIT

# window_of PID: the id of the visible window titled "Pelltide Settings" that PID's program
# opened, once it is there (a minute at most).
window_of() {
    local id=""
    for _ in {1..600}; do
        id=$(xdotool search --onlyvisible --name '^Pelltide Settings' 2>/dev/null | head -n 1) &&
            [[ -n $id ]] && break
        kill -0 "$1" 2>/dev/null || return 1
        sleep 0.1
    done
    [[ -n $id ]] && echo "$id"
}

# keys WINDOW KEY...: each key pressed and released in WINDOW, with a pause after each for the
# program to act on it.
keys() {
    local window=$1 key
    shift
    for key in "$@"; do
        xdotool windowactivate --sync "$window" key --clearmodifiers "$key"
        sleep 0.5
    done
}

# drive NAME INI KEYS... -- PROGRAM...: PROGRAM opens INI in its window, gets KEYS, and must
# then have ended on its own; its exit code goes to $results/NAME.code, the INI stays.
drive() {
    local name=$1 ini=$2 sequence=() window code=0
    shift 2
    while [[ $1 != -- ]]; do sequence+=("$1"); shift; done
    shift
    "$@" "$ini" >"$results/$name.out" 2>&1 &
    local pid=$!
    if window=$(window_of "$pid"); then
        keys "$window" "${sequence[@]}"
    fi
    # Given a minute to close; then it is stopped.
    timeout 60 tail --pid="$pid" -f /dev/null || kill "$pid" 2>/dev/null
    wait "$pid" || code=$?
    echo "$code" >"$results/$name.code"
}

# The real window of the Windows release, under wine on an X server (Xvfb, with openbox): the
# self-tests, which build it, then the window driven by keys as a player would drive it;
# this system's build gets the same keys on the same server, and the files both leave are
# compared. Sourced by scripts/windows-check after the runs without a display (whose
# functions it uses), with wine's server stopped.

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

# keys WINDOW KEY...: WINDOW brought to the front, then each key pressed and released, with a
# pause after each for the program to act on it. The keys go to whichever window has the
# focus, so that a question the program asks on the way gets the keys meant for it.
keys() {
    local window=$1 key
    shift
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    for key in "$@"; do
        xdotool key --clearmodifiers "$key"
        sleep 0.5
    done
}

# drive NAME SIDE INI KEYS...: the editor of SIDE (native or wine) opens INI, which lies in
# $windowRuns/SIDE, in its window and gets KEYS, after which it must end on its own within a
# minute (or is stopped). Its output and exit code go to $results/NAME.SIDE.*.
drive() {
    local name=$1 side=$2 ini=$3 window code=0
    shift 3
    local program=("$linux")
    [[ $side == wine ]] && program=(timeout 300 wine "$exe")
    (cd "$windowRuns/$side" && exec "${program[@]}" "$ini") >"$results/$name.$side.out" \
        2>"$results/$name.$side.err" &
    local pid=$!
    if window=$(window_of "$pid"); then
        # The window takes the keyboard once it is up and painted.
        sleep 2
        keys "$window" "$@"
    fi
    timeout 60 tail --pid="$pid" -f /dev/null || kill "$pid" 2>/dev/null || true
    wait "$pid" || code=$?
    echo "$code" >"$results/$name.$side.code"
}

# The self-tests, which build the real window: values through a save and a reload, and the
# Game tab's extraction with its dialogs answered. Wine without a display cannot make a window.
cp examples/pelltide.ini.example "$cases/selftest.ini"
mode selftest --selftest selftest.ini
mode selftest-extract --selftest-extract z7we.iso

# On both sides, in a window of their own: the Display tab's first control (Tab from the tab
# bar, which has the focus first), the next resolution item (Down), Save (two Shift+Tab back
# from that control: the tab bar, then the last button), a press of Space, then Alt+F4.
edit_keys=(Tab Down shift+Tab shift+Tab space alt+F4)
# Play is the first of the buttons: two more Shift+Tab past Revert and Reset to Defaults.
play_keys=(Tab Down shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab space)
# The Graphics API list (thirteen Tab stops into the Display tab) stepped down three times,
# which passes over the items this platform lacks; then Alt+F4, and Return for the default
# answer, Save, of the question about unsaved changes.
backend_keys=()
for _ in {1..13}; do backend_keys+=(Tab); done
backend_keys+=(Down Down Down alt+F4 Return)
# The first key binding (the Controls tab, two to the right of the tab bar, then five Tab
# stops) armed with Space and given the right Ctrl key, which only the key's position tells
# from the left one: on Windows, the scan code Qt passes on. Then saved on the way out.
binding_keys=(Right Right Tab Tab Tab Tab Tab space Control_R alt+F4 Return)
# The stand-in for this system's game, like the Windows one: where it was started, and with how
# many arguments.
printf '#!/bin/sh\n{ pwd; echo $#; } >started.txt\n' >"$game/pelltide"

declare -A started
for side in native wine; do
    mkdir -p "$windowRuns/$side"
    cp examples/pelltide.ini.example "$windowRuns/$side/edit.ini"
    cp examples/pelltide.ini.example "$windowRuns/$side/play.ini"
    cp examples/pelltide.ini.example "$windowRuns/$side/backend.ini"
    cp examples/pelltide.ini.example "$windowRuns/$side/binding.ini"
    drive "window edit" "$side" edit.ini "${edit_keys[@]}"
    drive "window graphics API" "$side" backend.ini "${backend_keys[@]}"
    drive "window key binding" "$side" binding.ini "${binding_keys[@]}"
    rm -f "$game/started.txt"
    drive "window play" "$side" play.ini "${play_keys[@]}"
    # The game may take a moment to start after the editor has gone.
    for _ in {1..100}; do
        [[ -s "$game/started.txt" ]] && break
        sleep 0.1
    done
    started[$side]=$(tr -d '\r' <"$game/started.txt" 2>/dev/null || true)
done

# window_result NAME FILE LINE: NAME's runs ended well, and left the same FILE on both sides,
# which holds LINE, the change the keys made. (A failing command inside an assignment would
# end the script under set -e, hence the "|| true" where a difference is the finding.)
window_result() {
    local name=$1 file=$2 line=$3 problems=()
    [[ $(<"$results/$name.native.code") == 0 ]] ||
        problems+=("this system's editor ended with $(<"$results/$name.native.code")")
    [[ $(<"$results/$name.wine.code") == 0 ]] ||
        problems+=("the Windows editor ended with $(<"$results/$name.wine.code")")
    grep -qxF "$line" "$windowRuns/native/$file" ||
        problems+=("this system's $file has no '$line'")
    cmp -s "$windowRuns/native/$file" "$windowRuns/wine/$file" ||
        problems+=("$(diff "$windowRuns/native/$file" "$windowRuns/wine/$file" || true)")
    if [[ ${#problems[@]} -eq 0 ]]; then
        pass "$name"
    else
        fail "$name (< this system, > Windows under wine)" "${problems[@]}"
    fi
}
window_result "window edit" edit.ini "res_scale = 1"
window_result "window play" play.ini "res_scale = 1"
# Under wine the right Ctrl key reaches the Windows program as the left one, so this run can
# only show that the binding went through the Windows path; whether the right key keeps its
# name there needs Windows itself. It is reported, not counted, until that is known.
if grep -qxF "key_a = Right Ctrl" "$windowRuns/native/binding.ini" &&
    grep -qxE "key_a = (Right|Left) Ctrl" "$windowRuns/wine/binding.ini"; then
    pass "window key binding through the Windows scan codes"
    grep -qxF "key_a = Right Ctrl" "$windowRuns/wine/binding.ini" ||
        echo "NOTE window key binding: wine delivered the right Ctrl key as the left one"
else
    window_result "window key binding" binding.ini "key_a = Right Ctrl"
fi
# This system offers Vulkan and the two OpenGL backends, so the last of three steps is
# OpenGL ES; Windows offers Direct3D 12 and Vulkan only, and the steps stop at Vulkan. The
# rest of the two files is the same.
backendProblems=()
for side in native wine; do
    [[ $(<"$results/window graphics API.$side.code") == 0 ]] ||
        backendProblems+=("$side: the editor ended with $(<"$results/window graphics API.$side.code")")
done
grep -qx 'backend = opengles' "$windowRuns/native/backend.ini" ||
    backendProblems+=("this system: $(grep 'backend' "$windowRuns/native/backend.ini" || true)")
grep -qx 'backend = vulkan' "$windowRuns/wine/backend.ini" ||
    backendProblems+=("Windows: $(grep 'backend' "$windowRuns/wine/backend.ini" || true)")
if ! differences=$(diff <(grep -v '^backend = ' "$windowRuns/native/backend.ini") \
    <(grep -v '^backend = ' "$windowRuns/wine/backend.ini")); then
    backendProblems+=("$differences")
fi
if [[ ${#backendProblems[@]} -eq 0 ]]; then
    pass "window graphics API: Direct3D 12 and Vulkan on Windows"
else
    fail "window graphics API: Direct3D 12 and Vulkan on Windows" "${backendProblems[@]}"
fi
# The game started in its own folder, without arguments; both sides read as the console
# modes' output does, the check's own folder named the same on both.
nativeStarted=$(native_view <<<"${started[native]}")
windowsStarted=$(windows_view <<<"${started[wine]}")
if [[ $nativeStarted == "$(native_view <<<"$game")"$'\n0' &&
    $windowsStarted == "$nativeStarted" ]]; then
    pass "window play starts the game in its folder"
else
    fail "window play starts the game in its folder" "this system: $nativeStarted" \
        "Windows: ${started[wine]}"
fi

# The real window, drawn by Qt's Windows platform on the X server, in its Windows style.
screens="$results/screens"
for language in en de; do
    (cd "$screens" && record "windows platform $language" wine on_wine "$exe" \
        --screenshot "windows-platform-$language.png" --lang "$language" screens.ini)
    if [[ $(<"$results/windows platform $language.wine.code") == 0 ]]; then
        pass "screenshot on the Windows platform ($language)"
    else
        fail "screenshot on the Windows platform ($language)" \
            "$(cat "$results/windows platform $language.wine."{out,err})"
    fi
done

# The editor's console modes, Windows release against this system's build: the same arguments
# in the same folder, the output, error output and exit code compared. Sourced by
# scripts/windows-check, which built both ($release, build/) and made $cases and $results.
# The modes that open windows run on a display, in window.sh.

# The game folder both programs run from: the release's files, Qt's offscreen platform from the
# same Qt build (for the screenshots), and this system's build beside them, so that both report
# the same folders.
game="$work/game"
rm -rf "$game"
cp -r "$release" "$game"
cp "$deps/qt/plugins/platforms/qoffscreen.dll" "$game/platforms/"
# The offscreen platform draws with the fonts of Qt's library folder, lib/fonts beside the
# program here, and boxes without them.
mkdir -p "$game/lib/fonts"
cp /usr/share/wine/fonts/tahoma*.ttf "$game/lib/fonts/"
cp build/bin/pelltide-settings "$game/"
linux="$game/pelltide-settings"
exe="$game/pelltide-settings.exe"

# What may differ, and nothing else: Windows names a folder with a drive letter and
# backslashes (wine shows this system's / as Z:\), its game is pelltide.exe where this
# system's is pelltide, and each system has its own temporary folder and per-user data folder
# (where the Game tab's extraction goes by default). Both sides are brought to the same text
# for those, and only for those; and the check's own folder, which both see at one path, is
# named the same on both.
windowsTemp=$(on_wine cmd /c echo %TEMP% | tr -d '\r' | sed 's|\\|/|g')
nativeTemp=$(cd "$cases" && realpath "${TMPDIR:-/tmp}")
checkFolder=$(realpath "$work")
same_data_folder() { sed -E 's|(extracted files: ).*(/Pelltide/Game Data/)|\1<per-user data>\2|'; }
# The check's own folder is named first: a checkout inside the temporary folder must not turn
# into "<temp>" on one side only.
native_view() { sed -e "s|$checkFolder|<work>|g" -e "s|$nativeTemp|<temp>|g" | same_data_folder; }
# Wine's own notices (a volume it cannot name, for one) are not the program's output.
windows_view() {
    sed -e '/^wine: /d' -e 's|Z:\\|/|g' -e 's|\\|/|g' -e "s|$checkFolder|<work>|g" \
        -e "s|$windowsTemp|<temp>|Ig" \
        -e 's|pelltide\.exe|pelltide|g' |
        same_data_folder
}

# mode NAME ARGUMENTS...: the editor with ARGUMENTS on both systems, in $cases.
mode() {
    local name=$1
    shift
    (cd "$cases" && record "$name" native "$linux" "$@")
    (cd "$cases" && record "$name" wine on_wine "$exe" "$@")
    compare "$name" native_view windows_view
}
# mode_with_path NAME ARGUMENTS... -- PATH: the same, with PATH, absolute, as the last
# argument; Windows gets it as a Windows path.
mode_with_path() {
    local name=$1 arguments=()
    shift
    while [[ $1 != -- ]]; do arguments+=("$1"); shift; done
    (cd "$cases" && record "$name" native "$linux" "${arguments[@]}" "$2")
    (cd "$cases" && record "$name" wine on_wine "$exe" "${arguments[@]}" "$(winepath -w "$2")")
    compare "$name" native_view windows_view
}

mode help --help
mode unknown-option --no-such-option
mode langs --langs
mode langs-in-german --langs --lang de

# --paths with the default pelltide.ini (not there yet, seeded from the game folder's
# example, no game), with a file named in a folder whose name is not ASCII, and then with the
# game in its folder (pelltide for this system, its stand-in as pelltide.exe for Windows).
mode paths-default --paths
cp examples/pelltide.ini.example "$cases/$unicode/pelltide.ini"
mode paths-named --paths "$unicode/pelltide.ini"
printf '#!/bin/sh\n' >"$game/pelltide"
chmod +x "$game/pelltide"
cp "$work/mingw/game-stand-in.exe" "$game/pelltide.exe"
mode_with_path paths-with-game --paths -- "$cases/$unicode/pelltide.ini"

for image in z7we.iso z7we.gcz z7we.ciso z7wp-nkit.gcz z7we.rvz z7we.wia z7wj-no-marker.iso \
    other-game.iso other-game-untitled.iso damaged-truncated.iso damaged-blocks.gcz \
    no-such-image.iso "a folder.iso" "$unicode/Brindlecup ⚽ ß.gcz"; do
    mode "inspect ${image##*/}" --inspect "$image"
done
mode "inspect under a long path" --inspect "$deep/z7we.ciso"

# extract NAME IMAGE DESTINATION: --extract on both, each into DESTINATION; a successful one
# is kept as DESTINATION.native or DESTINATION.wine, so that the two trees can be compared.
extract() {
    local name=$1 image=$2 destination=$3 side
    rm -rf "${cases:?}/$destination".{native,wine}
    for side in native wine; do
        if [[ $side == native ]]; then
            (cd "$cases" && record "$name" native "$linux" --extract "$image" "$destination")
        else
            (cd "$cases" && record "$name" wine on_wine "$exe" --extract "$image" "$destination")
        fi
        if [[ $(<"$results/$name.$side.code") == 0 ]]; then
            mv "$cases/$destination" "$cases/$destination.$side"
        fi
    done
    compare "$name" native_view windows_view
}
extract extract-iso z7we.iso extracted-iso
if [[ -d "$cases/extracted-iso.wine" ]] &&
    differences=$(diff -r "$cases/extracted-iso.native" "$cases/extracted-iso.wine" 2>&1); then
    pass "extracted files"
else
    fail "extracted files (this system's extraction against the Windows one)" "$differences"
fi
extract extract-nkit-gcz "$unicode/Brindlecup ⚽ ß.gcz" "Brindlecup ⚽ ß"
extract extract-refused z7we.rvz extracted-rvz
# A destination that exists is never written into.
mkdir -p "$cases/taken"
extract extract-existing z7we.iso taken

# Ctrl-C in the middle of --extract. The image holds a file of 1 GiB (of zeros, sparse on
# disk), so the copy is far from done when the first progress line comes out and the key is
# pressed.
source windows/check/big-image.sh
make_big_image "$cases/z7we.iso" "$cases/big.iso"
stopped_leftovers() { (cd "$cases" && find . -maxdepth 1 -name '*stopped*' | sort); }
stop_after_first_line ctrl-c-extract "$linux" --extract big.iso stopped
nativeLeftovers=$(stopped_leftovers)
ctrl_c_on_wine ctrl-c-extract "$exe" --extract big.iso stopped
windowsLeftovers=$(stopped_leftovers)
# How far the copy got before the key landed depends on timing, so the progress lines after
# the first one are left out on both sides.
first_progress_line() { awk 'NR == 1 || !/^[0-9]+%$/'; }
native_stopped_view() { native_view | first_progress_line; }
windows_stopped_view() { windows_view | first_progress_line; }
compare ctrl-c-extract native_stopped_view windows_stopped_view
if [[ -z "$nativeLeftovers$windowsLeftovers" ]]; then
    pass "ctrl-c-extract leaves nothing behind"
else
    fail "ctrl-c-extract leaves nothing behind" "this system: $nativeLeftovers" \
        "Windows: $windowsLeftovers"
fi

# Started from cmd, which waits for it as it runs a command given with /c, the windowed
# program prints into cmd's console. Wine gives cmd a console only on a terminal, which
# script(1) lends it; what the terminal shows is compared, without the terminal's control
# sequences, to this system's output. The lent terminal is made wide, or wine's console wraps
# at 80 columns and a checkout deep in the file system breaks the paths mid-line.
in_console() {
    local code=0
    (cd "$cases" && env SHELL=/bin/bash PROGRAM="$(winepath -w "$exe")" timeout 300 script -qec \
        "stty cols 4000; wine cmd /c \"\$PROGRAM\" $(printf '%q ' "$@")" /dev/null </dev/null) || code=$?
    return "$code"
}
# Wine's console draws a run of blanks as a cursor move to the right; the other control
# sequences (cursor shown and hidden, line erased, window title) leave no text.
without_terminal_controls() {
    perl -pe 's/\e\[(\d*)C/" " x ($1 || 1)/ge; s/\e\[[0-9;?]*[a-zA-Z]//g; s/\e\][^\a]*\a//g'
}
console() {
    local name=$1
    shift
    (cd "$cases" && record "$name" native "$linux" "$@")
    record "$name" wine in_console "$@"
    without_terminal_controls <"$results/$name.wine.out" >"$results/$name.wine.terminal"
    mv "$results/$name.wine.terminal" "$results/$name.wine.out"
    compare "$name" native_view windows_view
}
console "paths in cmd" --paths
console "langs in cmd" --langs

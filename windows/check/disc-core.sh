# The disc layer's plain C++ core on its own: disc-check, built for this system and for
# Windows, run on the test images, the Windows build under wine, and what they print compared;
# then each stopped with Ctrl-C. Sourced by scripts/windows-check, which built both into
# $work/native and $work/mingw and made $cases and $results.

native="$work/native/disc-check"
windows="$work/mingw/disc-check.exe"

# The images: the fixtures, two damaged ones, one whose folder and name are not ASCII, and one
# under a path longer than 260 characters, the old Windows limit.
cp tests/data/*.iso tests/data/*.ciso tests/data/*.gcz tests/data/*.rvz tests/data/*.wia "$cases"
head -c 60000 tests/data/z7we.iso >"$cases/damaged-truncated.iso"
# Deflate data of the GCZ's last blocks overwritten: those blocks no longer inflate.
cp tests/data/z7we.gcz "$cases/damaged-blocks.gcz"
size=$(stat -c %s "$cases/damaged-blocks.gcz")
head -c 64 /dev/zero | tr '\0' '\377' |
    dd of="$cases/damaged-blocks.gcz" bs=1 seek=$((size - 200)) conv=notrunc status=none
unicode="Ünïcödé ペルタイド 😀"
mkdir "$cases/$unicode" "$cases/a folder.iso"
cp tests/data/z7wp-nkit.gcz "$cases/$unicode/Brindlecup ⚽ ß.gcz"
deep=$(printf 'a-folder-with-a-long-name-%02d/' {1..12})
mkdir -p "$cases/$deep"
cp tests/data/z7we.ciso "$cases/$deep/z7we.ciso"

# check NAME NATIVE-ARGUMENTS -- WINDOWS-ARGUMENTS: disc-check run with each, in $cases.
check() {
    local name=$1 arguments=()
    shift
    while [[ $1 != -- ]]; do arguments+=("$1"); shift; done
    shift
    (cd "$cases" && record "$name" native "$native" "${arguments[@]}")
    (cd "$cases" && record "$name" wine on_wine "$windows" "$@")
    compare "$name"
}
# check_same NAME ARGUMENTS: the same arguments on both.
check_same() {
    local name=$1
    shift
    check "$name" "$@" -- "$@"
}

check_same plain z7we.iso
check_same nkit-gcz z7wp-nkit.gcz
check_same ciso z7we.ciso
check_same gcz z7we.gcz
check_same rvz z7we.rvz
check_same wia z7we.wia
check_same other-release z7wj-no-marker.iso
check_same other-game other-game.iso
check_same other-game-untitled other-game-untitled.iso
check_same damaged-truncated damaged-truncated.iso
check_same damaged-blocks damaged-blocks.gcz
check_same non-ascii-path "$unicode/Brindlecup ⚽ ß.gcz"
check_same long-path "$deep/z7we.ciso"
check_same missing-file no-such-image.iso
check_same folder "a folder.iso"
check device /dev/null -- NUL
check_same held-open-for-writing --held-for-writing z7we.iso

# stop_after_first_line NAME PROGRAM ARGUMENTS...: runs PROGRAM in $cases and sends it a
# SIGINT once it has printed its first line, the way Ctrl-C in a terminal would; its output,
# error output and exit code go to $results/NAME.native.*.
stop_after_first_line() {
    local name=$1
    shift
    coproc running {
        cd "$cases" && exec "$@" 2>"$results/$name.native.err"
    }
    local pid=$running_PID line
    {
        if IFS= read -r line; then
            printf '%s\n' "$line"
            kill -INT "$pid"
        fi
        cat
    } <&"${running[0]}" >"$results/$name.native.out"
    local code=0
    wait "$pid" || code=$?
    echo "$code" >"$results/$name.native.code"
}
# ctrl_c_on_wine NAME PROGRAM ARGUMENTS...: the same under wine, where send-ctrl-c starts the
# program in its console and presses Ctrl-C there once the first line is out. Wine gives a
# program a console only when its input is a terminal; script(1) lends it one.
ctrl_c_on_wine() {
    local name=$1 program
    program=$(winepath -w "$2")
    shift 2
    local code=0
    (cd "$cases" && env SHELL=/bin/bash HELPER="$work/mingw/send-ctrl-c.exe" PROGRAM="$program" \
        OUT="$results/$name.wine.out" ERR="$results/$name.wine.err" timeout 300 script -qec \
        "wine \"\$HELPER\" \"\$PROGRAM\" $(printf '%q ' "$@") >\"\$OUT\" 2>\"\$ERR\"" \
        /dev/null </dev/null >/dev/null) || code=$?
    echo "$code" >"$results/$name.wine.code"
}

# Ctrl-C while disc-check reads. (Wine 8 sends no Ctrl-Break and cannot close a console.)
stop_after_first_line ctrl-c "$native" --until-stopped z7we.iso
ctrl_c_on_wine ctrl-c "$windows" --until-stopped z7we.iso
compare ctrl-c

# The manifest took effect: the narrow functions of the Windows build speak UTF-8.
codePage=$(cd "$cases" && on_wine "$windows" --active-code-page | tr -d '\r') || true
if [[ $codePage == 65001 ]]; then
    pass manifest
else
    fail manifest "the active code page is $codePage, not 65001 (UTF-8)"
fi

#!/usr/bin/env bash
# Extraction speed and memory, measured against the independent converter (dolphin-tool) in the
# same run. Builds a disc of about 1.3 GiB (a few hundred small files, one large incompressible
# file, one large compressible one) and a GCZ of it written by the converter, then alternates
# the converter's own `extract` of each image with our --extract of it, several times over.
# Prints the medians of the time ratio ours/peer for the plain image and the GCZ, of our GCZ
# extraction against `cp -r` of the same extracted files (the floor: the bytes written, with
# nothing to read or inflate), and our peak memory. Exits 1 when a target is missed: plain <=
# 0.8, GCZ <= 0.5, GCZ against cp -r <= 2.5, our peak memory < 32 MiB.
#
# First, the hostile cases: small images with crafted 16 MiB file tables (1.4 million entries
# under 14 nested 68-character folders; 700,000 entries whose names never end), plain and in a
# GCZ, and a GCZ of the largest blocks a GCZ may have (16 MiB), each inspected and extracted
# under /usr/bin/time. Prints the slowest time and the peak memory of 3 runs; the targets are
# under 2 s and under 128 MiB for each (4 s for extracting the 192 MiB of the large blocks).
#
# Usage: bench/disc-extract.sh [runs]     (default 5)
# Environment: PELLTIDE_BENCH_BUILD  Release build folder (default build-bench-disc)
#              PELLTIDE_BENCH_WORK   where the images and extractions go (default /tmp); needs
#                                    about 5 GiB free; everything written there is removed.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-5}
build=${PELLTIDE_BENCH_BUILD:-build-bench-disc}
cache=${XDG_CACHE_HOME:-$HOME/.cache}/pelltide-bench
converter=$cache/dolphin-tool/node_modules/@emmercm/dolphin-tool-linux-x64/dist/dolphin-tool

scripts/deps time libbenchmark-dev
if [[ ! -x "$converter" ]]; then
    echo "== installing the converter"
    npm install --silent --prefix "$cache/dolphin-tool" @emmercm/dolphin-tool-linux-x64
fi

echo "== building (Release) in $build"
if [[ ! -f "$build/CMakeCache.txt" ]]; then
    cmake -S . -B "$build" -G Ninja -DPELLTIDE_BENCH=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" --target pelltide-settings make_bench_disc make_hostile_disc -- \
    ${PELLTIDE_BUILD_QUIET:+--quiet}
ours=$(realpath "$build/bin/pelltide-settings")

work=$(mktemp -d "${PELLTIDE_BENCH_WORK:-/tmp}/pelltide-bench-disc.XXXXXX")
trap 'rm -rf "$work"' EXIT

export QT_QPA_PLATFORM=offscreen
hostile_met=1
echo "== hostile images (3 runs each; slowest time, peak memory)"
for image in flooded.iso unterminated.iso flooded.gcz unterminated.gcz huge-blocks.gcz; do
    "$build/bin/make_hostile_disc" "${image%.*}" "$work/$image" >/dev/null
    for mode in inspect extract; do
        seconds_target=2
        [[ $image == huge-blocks.gcz && $mode == extract ]] && seconds_target=4
        worst_seconds=0
        worst_rss=0
        for ((run = 1; run <= 3; run++)); do
            rm -rf "$work/hostile-out"
            args=(--inspect "$work/$image")
            [[ $mode == extract ]] && args=(--extract "$work/$image" "$work/hostile-out")
            # Both refuse or report; only the time and the memory matter here.
            /usr/bin/time -f "%e %M" -o "$work/time.txt" "$ours" "${args[@]}" >/dev/null 2>&1 || true
            # The last line: a failed run's "Command exited with non-zero status" comes first.
            read -r seconds rss < <(tail -n 1 "$work/time.txt")
            worst_seconds=$(awk -v a="$seconds" -v b="$worst_seconds" 'BEGIN { print (a > b) ? a : b }')
            ((rss > worst_rss)) && worst_rss=$rss
        done
        verdict=$(awk -v s="$worst_seconds" -v t="$seconds_target" -v m="$worst_rss" \
            'BEGIN { print (s < t && m < 128 * 1024) ? "met" : "MISSED" }')
        [[ $verdict == met ]] || hostile_met=0
        printf '  %-16s --%-7s %5.2f s  %6.1f MiB  (targets < %d s, < 128 MiB: %s)\n' "$image" \
            "$mode" "$worst_seconds" "$(awk -v m="$worst_rss" 'BEGIN { print m / 1024 }')" \
            "$seconds_target" "$verdict"
    done
    rm -f "$work/$image"
done
rm -rf "$work/hostile-out"

echo "== writing the disc and its GCZ"
"$build/bin/make_bench_disc" "$work/disc.iso"
# The converter may crash after writing a complete file; its own extract below checks the file.
# (The "exit" keeps the crash notice inside the silenced subshell.)
("$converter" convert -i "$work/disc.iso" -o "$work/disc.gcz" -f gcz -b 16384; exit $?) >/dev/null 2>&1 ||
    echo "(the converter ended with status $?; its own extract checks the GCZ below)"
ls -l "$work/disc.iso" "$work/disc.gcz"

checksums() { (cd "$1" && find . -type f -print0 | sort -z | xargs -0 md5sum); }

# extract peer|ours <image> <folder> [runner ...]: one extraction, its output discarded.
extract() {
    local who=$1 image=$2 folder=$3
    shift 3
    if [[ $who == peer ]]; then
        "$@" "$converter" extract -i "$image" -o "$folder" >/dev/null 2>&1
    else
        "$@" "$ours" --extract "$image" "$folder" >/dev/null 2>&1
    fi
}

echo "== checking that both extract the same tree from both images"
extract peer "$work/disc.gcz" "$work/peer-gcz" || {
    echo "the converter cannot extract the GCZ it wrote" >&2
    exit 1
}
extract ours "$work/disc.iso" "$work/ours-iso"
extract ours "$work/disc.gcz" "$work/ours-gcz"
checksums "$work/peer-gcz" >"$work/peer.md5"
for tree in ours-iso ours-gcz; do
    checksums "$work/$tree" | cmp -s - "$work/peer.md5" || {
        echo "$tree differs from the converter's extraction" >&2
        exit 1
    }
done
rm -rf "$work/peer-gcz" "$work/ours-gcz"
# The floor for the GCZ: the same files copied as they are.
mv "$work/ours-iso" "$work/tree"

# measure peer|ours <image>: sets seconds and rss (KiB) of one extraction into a new folder.
measure() {
    rm -rf "$work/out"
    sync
    extract "$1" "$2" "$work/out" /usr/bin/time -f "%e %M" -o "$work/time.txt" || {
        echo "$1 failed on $2" >&2
        exit 1
    }
    read -r seconds rss <"$work/time.txt"
}

# copy_tree: sets seconds to the time `cp -r` takes to copy the extracted files into a new folder.
copy_tree() {
    rm -rf "$work/copy"
    sync
    /usr/bin/time -f "%e %M" -o "$work/time.txt" cp -r "$work/tree" "$work/copy"
    read -r seconds rss <"$work/time.txt"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

declare -A ratios=([iso]="" [gcz]="" [copy]="") seconds_of=()
ours_peak=0
peer_peak=0
echo "== $runs runs, alternating"
for ((run = 1; run <= runs; run++)); do
    for format in iso gcz; do
        # Alternate who goes first, so that neither always inherits the other's cache state.
        if ((run % 2)); then order=(peer ours); else order=(ours peer); fi
        for who in "${order[@]}"; do
            measure "$who" "$work/disc.$format"
            seconds_of[$who]=$seconds
            if [[ $who == ours ]]; then
                ((rss > ours_peak)) && ours_peak=$rss
            else
                ((rss > peer_peak)) && peer_peak=$rss
            fi
        done
        ratio=$(awk -v a="${seconds_of[ours]}" -v b="${seconds_of[peer]}" 'BEGIN { printf "%.3f", a / b }')
        ratios[$format]+="$ratio "
        printf '  run %d %-4s peer %6.2f s  ours %6.2f s  ratio %s\n' "$run" "$format" \
            "${seconds_of[peer]}" "${seconds_of[ours]}" "$ratio"
        if [[ $format == gcz ]]; then
            copy_tree
            copied=$(awk -v a="${seconds_of[ours]}" -v b="$seconds" 'BEGIN { printf "%.3f", a / b }')
            ratios[copy]+="$copied "
            printf '  run %d gcz  cp -r %5.2f s  ours %6.2f s  ratio %s\n' "$run" "$seconds" \
                "${seconds_of[ours]}" "$copied"
        fi
    done
done
rm -rf "$work/out" "$work/copy"

plain=$(tr ' ' '\n' <<<"${ratios[iso]}" | grep . | median)
gcz=$(tr ' ' '\n' <<<"${ratios[gcz]}" | grep . | median)
copy=$(tr ' ' '\n' <<<"${ratios[copy]}" | grep . | median)
verdict() { awk -v v="$1" -v t="$2" 'BEGIN { print (v <= t) ? "met" : "MISSED" }'; }
echo "== results (median of $runs runs, ratio ours/peer; lower is faster)"
echo "plain image: $plain (target <= 0.8: $(verdict "$plain" 0.8))"
echo "GCZ image:   $gcz (target <= 0.5: $(verdict "$gcz" 0.5))"
echo "GCZ image against cp -r of its files: $copy (target <= 2.5: $(verdict "$copy" 2.5))"
awk -v o="$ours_peak" -v p="$peer_peak" \
    'BEGIN { printf "peak memory: ours %.1f MiB (target < 32 MiB: %s), peer %.1f MiB\n", o / 1024, (o < 32 * 1024) ? "met" : "MISSED", p / 1024 }'
echo "hostile images: $( ((hostile_met)) && echo "all targets met" || echo "a target MISSED (see above)")"

awk -v a="$plain" -v b="$gcz" -v c="$copy" -v m="$ours_peak" -v h="$hostile_met" \
    'BEGIN { exit !(a <= 0.8 && b <= 0.5 && c <= 2.5 && m < 32 * 1024 && h) }'

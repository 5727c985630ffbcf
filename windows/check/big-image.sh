# make_big_image IMAGE OUT: a copy of the plain GameCube image IMAGE whose last file grows to
# 1 GiB of zeros, placed after the old end of the image; OUT is sparse, so it takes next to no
# room on disk. Sourced by the parts of scripts/windows-check that need a long extraction.

# be32 FILE OFFSET: the big-endian 32-bit number at OFFSET.
be32() {
    od -An -tu1 -j "$2" -N4 "$1" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }'
}
# put_be32 FILE OFFSET NUMBER
put_be32() {
    local n=$3
    printf "$(printf '\\%03o\\%03o\\%03o\\%03o' $((n >> 24 & 255)) $((n >> 16 & 255)) \
        $((n >> 8 & 255)) $((n & 255)))" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none
}

make_big_image() {
    local image=$1 out=$2
    cp "$image" "$out"
    # The file table's place is in the disc header; its first entry, the root, counts them
    # all. Each entry is 12 bytes: a type byte (0 for a file) with the name's offset, then a
    # file's offset and length.
    local table entries entry=-1 i
    table=$(be32 "$out" $((0x424)))
    entries=$(be32 "$out" $((table + 8)))
    for ((i = entries - 1; i > 0; i--)); do
        if [[ $(od -An -tu1 -j $((table + 12 * i)) -N1 "$out" | tr -d ' ') == 0 ]]; then
            entry=$i
            break
        fi
    done
    [[ $entry -gt 0 ]] || { echo "make_big_image: no file in $image" >&2; return 1; }
    local size start length=$((1 << 30))
    size=$(stat -c %s "$out")
    start=$(((size + 0x7fff) / 0x8000 * 0x8000))
    put_be32 "$out" $((table + 12 * entry + 4)) "$start"
    put_be32 "$out" $((table + 12 * entry + 8)) "$length"
    truncate -s $((start + length)) "$out"
}

# The tally and the comparisons the parts of scripts/windows-check share; sourced by it.

passed=0
failed=0

# pass NAME / fail NAME [DETAIL...]: one check's outcome, the details indented below it.
pass() {
    passed=$((passed + 1))
    echo "PASS $1"
}
fail() {
    failed=$((failed + 1))
    echo "FAIL $1"
    shift
    if [[ $# -gt 0 ]]; then
        printf '%s\n' "$@" | sed 's/^/    /'
    fi
}

# as_is: what the program printed, unchanged. The comparisons below take a filter for each
# side; this is the one for output that must match byte for byte.
as_is() { cat; }

# compare NAME [NATIVE-FILTER [WINDOWS-FILTER]]: the native and the wine run of NAME left the
# same output, error output and exit code in $results, once the carriage returns Windows ends
# its lines with are gone and each side went through its filter (default: as_is).
compare() {
    local name=$1 nativeFilter=${2:-as_is} windowsFilter=${3:-as_is} part differences=""
    for part in out err code; do
        "$nativeFilter" <"$results/$name.native.$part" >"$results/$name.native.$part.seen"
        tr -d '\r' <"$results/$name.wine.$part" | "$windowsFilter" >"$results/$name.wine.$part.seen"
        if ! cmp -s "$results/$name.native.$part.seen" "$results/$name.wine.$part.seen"; then
            # diff's status would end the script (set -e): the difference is what counts.
            differences+="$(diff "$results/$name.native.$part.seen" \
                "$results/$name.wine.$part.seen" || true)"$'\n'
        fi
    done
    if [[ -z "$differences" ]]; then
        pass "$name"
    else
        fail "$name (< this system, > Windows under wine)" "$differences"
    fi
}

# record NAME SIDE COMMAND...: runs COMMAND with its output, error output and exit code in
# $results/NAME.SIDE.{out,err,code}.
record() {
    local name=$1 side=$2
    shift 2
    local code=0
    "$@" >"$results/$name.$side.out" 2>"$results/$name.$side.err" || code=$?
    echo "$code" >"$results/$name.$side.code"
}

# on_wine COMMAND...: a Windows program under wine, given five minutes, in case it waits for
# something it never gets.
on_wine() { timeout 300 wine "$@"; }

#!/bin/bash
# Long hostile runs against the SDK's store and software-keyboard reader, too slow for the test
# suite. Prints one line of figures per part.
#   tools/stress/hostile-loop.sh [BUILD_DIR] [KILLS] [FUZZ_FILES] [PEERS]
# kill:  KILLS writers killed with SIGKILL at random moments during store writes; after each, the
#        file must still be a valid store and the check must leave no temporary file behind.
# fuzz:  FUZZ_FILES damaged, deeply nested, huge and mutated files through reads, writes and import.
# peers: PEERS hostile software-keyboard folder entries (FIFOs, devices, junk, huge descriptors,
#        sockets that never accept or never answer) through enumeration and open.
set -u
build=${1:-build}
kills=${2:-3000}
files=${3:-2000}
peers=${4:-300}
tool=$build/tools/corvyn-store-stress
[ -x "$tool" ] || { echo "build $tool first (cmake --build $build --target corvyn-store-stress)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
store=$work/appProfile_Default.xml

invalid=0
leftover=0
found=0
start=$(date +%s%N)
for ((i = 1; i <= kills; i++)); do
    "$tool" writer "$store" "$i" 2>/dev/null &
    pid=$!
    # Somewhere between the first write and a few dozen of them.
    sleep "0.0$(( RANDOM % 5 ))$(( RANDOM % 10 ))"
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    line=$("$tool" check "$store" 2>/dev/null)
    state=$?
    [ "$state" -eq 0 ] || invalid=$((invalid + 1))
    before=$(sed -n 's/.*temporaries_before=\([0-9]*\).*/\1/p' <<<"$line")
    after=$(sed -n 's/.*temporaries_after=\([0-9]*\).*/\1/p' <<<"$line")
    found=$((found + ${before:-0}))
    leftover=$((leftover + ${after:-0}))
done
end=$(date +%s%N)
echo "kill: kills=$kills invalid_after_kill=$invalid temporaries_found=$found temporaries_left_after_check=$leftover" \
     "store_bytes=$(stat -c %s "$store") folder_files=$(ls -A "$work" | wc -l) milliseconds=$(( (end - start) / 1000000 ))"

mkdir -p "$work/fuzz" "$work/peers"
start=$(date +%s%N)
echo "fuzz: $("$tool" fuzz "$work/fuzz" "$files" 1 2>/dev/null) milliseconds=$(( ($(date +%s%N) - start) / 1000000 ))"
start=$(date +%s%N)
echo "peers: $("$tool" peers "$work/peers" "$peers" 1 2>/dev/null) milliseconds=$(( ($(date +%s%N) - start) / 1000000 ))"

#!/bin/bash
# Resident memory of the program over many hot-plug cycles of one software keyboard, to tell a leak
# from memory the allocator keeps. Runs the program offscreen in a temporary home.
#   tools/stress/hotplug-memory.sh [BUILD_DIR] [CYCLES] [EVERY]
# Prints one line every EVERY cycles: cycle, resident kB, threads, file descriptors. At the end it
# asks glibc, through gdb, for its arena figures ("in use" is what the program holds; "system" what
# the allocator took from the kernel), then returns free memory with malloc_trim and prints the
# resident size again. Allocator settings pass through the environment, e.g.
#   MALLOC_ARENA_MAX=1 tools/stress/hotplug-memory.sh build 300 25
set -u
build=${1:-build}
cycles=${2:-300}
every=${3:-25}
exe=$build/app/corvyn
sim=$build/emulator/corvyn-simkbd
for f in "$exe" "$sim"; do
    [ -x "$f" ] || { echo "build $f first" >&2; exit 2; }
done

work=$(mktemp -d)
mkdir -p "$work"/{home,config,data,runtime,tmp,program}
# A copy, so a rebuild meanwhile neither changes the program under test nor hides it from gdb.
cp -r "$exe" "$sim" "$(dirname "$exe")"/libjl_firmware_upgrade.so "$(dirname "$exe")"/translation "$work/program/"
exe=$work/program/corvyn
sim=$work/program/corvyn-simkbd
chmod 700 "$work/runtime"
simdir=$work/runtime/corvyn-sim
mkdir -p "$simdir"
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data \
       XDG_RUNTIME_DIR=$work/runtime TMPDIR=$work/tmp QT_QPA_PLATFORM=offscreen
program=
keyboard=
finish() {
    [ -n "$keyboard" ] && kill "$keyboard" 2>/dev/null
    [ -n "$program" ] && kill "$program" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap finish EXIT

control() {
    python3 -c 'import socket, sys
s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
s.connect(sys.argv[1]); s.sendall((sys.argv[2] + "\n").encode()); s.recv(256)' "$simdir/kb.ctl" "$1"
}

# glibc's own figures, printed by the program on its standard error when gdb asks for them.
heap() {
    gdb -p "$program" -batch -ex 'call (void)malloc_stats()' >/dev/null 2>&1
    tr -s ' \n' ' ' <"$work/program.log" | grep -o "Total (incl. mmap): system bytes = [0-9]* in use bytes = [0-9]*" |
        tail -1 | sed 's/.*system bytes = \([0-9]*\) in use bytes = \([0-9]*\)/heap_system=\1 heap_in_use=\2/'
}

figures() {
    local rss threads fds
    rss=$(awk '/^VmRSS/ {print $2}' "/proc/$program/status")
    threads=$(awk '/^Threads/ {print $2}' "/proc/$program/status")
    fds=$(ls "/proc/$program/fd" | wc -l)
    echo "cycle=$1 rss_kb=$rss threads=$threads fds=$fds $(heap)"
}

"$sim" --model T41RGB --dir "$simdir" --name kb --serial SNMEMORY01 --state "$work/kb-state.json" \
    >"$work/sim.log" 2>&1 &
keyboard=$!
"$exe" >"$work/program.log" 2>&1 &
program=$!
for _ in $(seq 600); do
    grep -q "listening" "$work/program.log" 2>/dev/null && [ -S "$simdir/kb.ctl" ] && break
    sleep 0.1
done
sleep 3 # the keyboard is shown and its profiles are read
figures 0
for ((i = 1; i <= cycles; i++)); do
    control unplug
    sleep 1
    control plug
    sleep 2
    ((i % every == 0)) && figures "$i"
done
gdb -p "$program" -batch -ex 'call (int)malloc_trim(0)' >/dev/null 2>&1
figures "$cycles-after-malloc_trim"

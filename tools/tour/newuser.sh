#!/usr/bin/env bash
# A new user's first run, from a fresh checkout of this repository in a
# temporary folder with an empty home:
#  1. xvfb-run ./run.sh installs what is missing, builds, and starts the
#     program with the machine emulator; it is left once the program runs;
#  2. the walk-through, started through the same ./run.sh on a virtual
#     screen: first start, a text with a counter, Connect (a new machine's
#     first use), Sync, Mark (the counter read back), a new empty design and
#     Connect again (the machine's design read on connecting), and Quit,
#     which must switch the machine off (the emulator prints CMD 87).
# Screenshots in build/newuser/. Nothing leaves this computer: the demo
# launcher keeps the program on loopback.
#
#   tools/tour/newuser.sh [--language CODE] [--size N]
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
language=en
size=4
while [ $# -gt 0 ]; do
  case "$1" in
    --language) language=$2; shift 2 ;;
    --size) size=$2; shift 2 ;;
    *) echo "newuser.sh: unknown argument $1" >&2; exit 2 ;;
  esac
done
export BRIVOLTE_LOOPBACK_ONLY=1

work=$(mktemp -d /tmp/brivolte-newuser.XXXXXX)
out="$top/build/newuser"
run_pid=
cleanup() {
  if [ -n "$run_pid" ]; then
    kill -TERM -- "-$run_pid" 2>/dev/null || true
    wait "$run_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

git clone --quiet "$top" "$work/brivolte"
mkdir -p "$work/home" "$out"
clone="$work/brivolte"
program="$clone/build/brivolte"

echo "== newuser: xvfb-run ./run.sh in a fresh checkout ($clone)"
# Its own process group, so that everything it started ends with it.
setsid env HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" \
  bash -c "cd '$clone' && exec xvfb-run -a ./run.sh" >"$out/run.log" 2>&1 &
run_pid=$!
started=0
for _ in $(seq 1 3600); do
  if pgrep -f -x "$program" >/dev/null; then
    started=1
    break
  fi
  kill -0 "$run_pid" 2>/dev/null || break
  sleep 0.5
done
if [ "$started" != 1 ]; then
  echo "newuser: ./run.sh did not start the program; see $out/run.log" >&2
  exit 1
fi
sleep 3
if ! grep -q '^READY' "$work/home/.local/share/brivolte-demo/machine-emulator.log"; then
  echo "newuser: the machine emulator did not get ready" >&2
  exit 1
fi
echo "== newuser: ./run.sh built and started the program and the emulator"
kill -TERM -- "-$run_pid" 2>/dev/null || true
wait "$run_pid" 2>/dev/null || true
run_pid=

echo "== newuser: the walk-through, started through ./run.sh"
/usr/bin/python3 "$top/tools/tour/tour.py" --language "$language" --size "$size" --out "$out" \
  --launcher "$clone/run.sh" --launch-timeout 600 --program "$program" \
  --emulator "$clone/build/tools/machine-emulator/brivolte-machine-emulator" \
  --steps first-start,text-block,text-panel,connect,sync,mark,reconnect,quit

#!/usr/bin/env bash
# Starts Brivolte for a try-out.
#
#   tools/demo/launch.sh [--machine] [program arguments...]
#
# Without --machine the machine emulator plays the marking machine: it is
# started on 127.0.0.1 (ports chosen by the system, its memory kept in
# ~/.local/share/brivolte-demo/machine-emulator), the program is pointed at
# it and limited to loopback, and its data folder is
# ~/.local/share/brivolte-demo. The emulator is ended when the program ends,
# however it ends.
#
# With --machine no emulator is started and nothing is overridden: the
# program reaches for a real machine on the network or a serial port, with
# its usual data folder.
#
# BRIVOLTE_DEMO_PROGRAM and BRIVOLTE_DEMO_EMULATOR name other executables
# than those in build/.
set -euo pipefail

top=$(cd "$(dirname "$0")/../.." && pwd)
program=${BRIVOLTE_DEMO_PROGRAM:-$top/build/brivolte}
emulator=${BRIVOLTE_DEMO_EMULATOR:-$top/build/tools/machine-emulator/brivolte-machine-emulator}

real_machine=0
if [ "${1:-}" = "--machine" ]; then
  real_machine=1
  shift
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "launch.sh: there is no display to show Brivolte's window on (DISPLAY and WAYLAND_DISPLAY are unset)." >&2
  echo "launch.sh: start it on a virtual display instead: xvfb-run ./run.sh (xvfb-run is in Debian's xvfb package: apt-get install xvfb)." >&2
  exit 2
fi
if [ ! -x "$program" ]; then
  echo "launch.sh: $program is missing; build it first (./run.sh does)." >&2
  exit 2
fi

if [ "$real_machine" = 1 ]; then
  echo "launch.sh: no emulator; Brivolte will look for a real machine."
  status=0
  "$program" "$@" || status=$?
  exit "$status"
fi

if [ ! -x "$emulator" ]; then
  echo "launch.sh: $emulator is missing; build it first (./run.sh does)." >&2
  exit 2
fi

demo=${XDG_DATA_HOME:-$HOME/.local/share}/brivolte-demo
mkdir -p "$demo"
log="$demo/machine-emulator.log"

# A marking run takes a few seconds, as on a machine marking a short text,
# so the window's marking state can be seen; the machine steps the counters
# of the design it holds.
"$emulator" --port 0 --wifi-port 0 --state "$demo/machine-emulator" --mark-ms 4000 --step-counters --no-stdin </dev/null >"$log" 2>&1 &
emulator_pid=$!
stop_emulator() {
  kill "$emulator_pid" 2>/dev/null || true
  wait "$emulator_pid" 2>/dev/null || true
}
trap stop_emulator EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# The emulator prints its ports, then READY (bounded wait).
for _ in $(seq 1 100); do
  grep -q '^READY' "$log" && break
  if ! kill -0 "$emulator_pid" 2>/dev/null; then
    echo "launch.sh: the machine emulator did not start:" >&2
    cat "$log" >&2
    exit 1
  fi
  sleep 0.1
done
if ! grep -q '^READY' "$log"; then
  echo "launch.sh: the machine emulator did not get ready; see $log" >&2
  exit 1
fi
tcp_port=$(sed -n 's/^TCP \([0-9]*\)$/\1/p' "$log" | head -n 1)
wifi_port=$(sed -n 's/^WIFI \([0-9]*\)$/\1/p' "$log" | head -n 1)
pty_path=$(sed -n 's/^PTY \(.*\)$/\1/p' "$log" | head -n 1)

export BRIVOLTE_LOOPBACK_ONLY=1
export BRIVOLTE_HOME="$demo"
export BRIVOLTE_MACHINE_ADDRESS=127.0.0.1
export BRIVOLTE_MACHINE_AP_ADDRESS=127.0.0.1
export BRIVOLTE_WIFI_MODULE_ADDRESS=127.0.0.1
export BRIVOLTE_MACHINE_PORT="$tcp_port"
export BRIVOLTE_MACHINE_AP_PORT_SECOND="$tcp_port"
export BRIVOLTE_MACHINE_AP_PORT_THIRD="$tcp_port"
export BRIVOLTE_WIFI_MODULE_PORT="$wifi_port"
export BRIVOLTE_MACHINE_AP_OTHER_PORT_SECOND="$wifi_port"
export BRIVOLTE_MACHINE_AP_OTHER_PORT_THIRD="$wifi_port"
if [ -n "$pty_path" ]; then
  export BRIVOLTE_SERIAL_PORTS="$pty_path"
fi
echo "launch.sh: machine emulator on 127.0.0.1:$tcp_port (Wi-Fi module :$wifi_port, serial $pty_path); data in $demo"

status=0
"$program" "$@" || status=$?
exit "$status"

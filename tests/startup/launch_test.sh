#!/usr/bin/env bash
# tools/demo/launch.sh with a stand-in program that records its environment
# and whether the emulator answers: the overrides, loopback only, the
# emulator ended after a normal exit and after an abort; --machine starts
# no emulator and sets nothing; without a display it says so.
# Usage: launch_test.sh LAUNCH_SH EMULATOR
set -uo pipefail
launch=$1
emulator=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cat >"$work/standin" <<'STANDIN'
#!/usr/bin/env bash
env | sort >"$STANDIN_OUT.env"
if [ -n "${BRIVOLTE_MACHINE_PORT:-}" ] && (exec 3<>"/dev/tcp/127.0.0.1/$BRIVOLTE_MACHINE_PORT") 2>/dev/null; then
  echo reachable >"$STANDIN_OUT.machine"
fi
if [ -n "${BRIVOLTE_WIFI_MODULE_PORT:-}" ] && (exec 3<>"/dev/tcp/127.0.0.1/$BRIVOLTE_WIFI_MODULE_PORT") 2>/dev/null; then
  echo reachable >"$STANDIN_OUT.wifi"
fi
case "${1:-}" in
  abort) kill -ABRT $$ ;;
  *) exit 0 ;;
esac
STANDIN
chmod +x "$work/standin"

value() { sed -n "s/^$1=//p" "$2.env"; }
reachable() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

run_launch() {  # name, launch arguments...
  local name=$1
  shift
  env -i PATH="$PATH" HOME="$work/home-$name" QT_QPA_PLATFORM=offscreen STANDIN_OUT="$work/$name" \
    BRIVOLTE_DEMO_PROGRAM="$work/standin" BRIVOLTE_DEMO_EMULATOR="$emulator" \
    bash "$launch" "$@" >"$work/$name.log" 2>&1
}

for mode in normal abort; do
  status=0
  run_launch "$mode" "$mode" || status=$?
  out="$work/$mode"
  if [ "$mode" = normal ]; then
    [ "$status" = 0 ] || fail "$mode: launch.sh ended with $status"
  else
    [ "$status" = 134 ] || fail "$mode: launch.sh ended with $status, not the program's abort (134)"
  fi
  [ -f "$out.env" ] || { fail "$mode: the program did not run"; cat "$work/$mode.log"; continue; }
  [ "$(value BRIVOLTE_LOOPBACK_ONLY "$out")" = 1 ] || fail "$mode: loopback not switched on"
  [ "$(value BRIVOLTE_HOME "$out")" = "$work/home-$mode/.local/share/brivolte-demo" ] ||
    fail "$mode: BRIVOLTE_HOME is '$(value BRIVOLTE_HOME "$out")'"
  for address in BRIVOLTE_MACHINE_ADDRESS BRIVOLTE_MACHINE_AP_ADDRESS BRIVOLTE_WIFI_MODULE_ADDRESS; do
    [ "$(value $address "$out")" = 127.0.0.1 ] || fail "$mode: $address is '$(value $address "$out")'"
  done
  machine_port=$(value BRIVOLTE_MACHINE_PORT "$out")
  wifi_port=$(value BRIVOLTE_WIFI_MODULE_PORT "$out")
  log="$work/home-$mode/.local/share/brivolte-demo/machine-emulator.log"
  grep -qx "TCP $machine_port" "$log" || fail "$mode: BRIVOLTE_MACHINE_PORT=$machine_port is not the emulator's"
  grep -qx "WIFI $wifi_port" "$log" || fail "$mode: BRIVOLTE_WIFI_MODULE_PORT=$wifi_port is not the emulator's"
  [ "$(value BRIVOLTE_MACHINE_AP_PORT_SECOND "$out")" = "$machine_port" ] || fail "$mode: second attempt port"
  [ -n "$(value BRIVOLTE_SERIAL_PORTS "$out")" ] || fail "$mode: no serial port override"
  [ -f "$out.machine" ] || fail "$mode: the emulator did not answer on the machine port while the program ran"
  [ -f "$out.wifi" ] || fail "$mode: the emulator did not answer on the Wi-Fi module port"
  [ -f "$work/home-$mode/.local/share/brivolte-demo/machine-emulator/machine-state.ini" ] ||
    fail "$mode: the emulator keeps no state in the demo folder"
  if [ -n "$machine_port" ] && reachable "$machine_port"; then
    fail "$mode: the emulator still answers after the program ended"
  fi
done

status=0
run_launch machine --machine || status=$?
[ "$status" = 0 ] || fail "--machine: launch.sh ended with $status"
if [ -f "$work/machine.env" ]; then
  for name in BRIVOLTE_MACHINE_PORT BRIVOLTE_WIFI_MODULE_PORT BRIVOLTE_SERIAL_PORTS BRIVOLTE_HOME \
    BRIVOLTE_LOOPBACK_ONLY BRIVOLTE_MACHINE_ADDRESS BRIVOLTE_MACHINE_AP_ADDRESS; do
    grep -q "^$name=" "$work/machine.env" && fail "--machine: $name is set"
  done
else
  fail "--machine: the program did not run"
fi
[ -e "$work/home-machine/.local/share/brivolte-demo/machine-emulator" ] && fail "--machine: an emulator was started"

status=0
env -i PATH="$PATH" HOME="$work/home-nodisplay" BRIVOLTE_DEMO_PROGRAM="$work/standin" \
  BRIVOLTE_DEMO_EMULATOR="$emulator" STANDIN_OUT="$work/nodisplay" bash "$launch" >"$work/nodisplay.log" 2>&1 ||
  status=$?
[ "$status" != 0 ] || fail "no display: launch.sh went on"
grep -q "xvfb-run" "$work/nodisplay.log" || fail "no display: xvfb-run not named"
[ -f "$work/nodisplay.env" ] && fail "no display: the program was started"
[ -e "$work/home-nodisplay/.local/share/brivolte-demo" ] && fail "no display: an emulator was started"

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "launch.sh: all checks passed"

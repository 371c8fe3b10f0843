# Sourced by the desktop tests: a scratch directory removed at exit (with every background job
# stopped), a private runtime directory, and `starte_xvfb WxH`, which starts an Xvfb of that
# size and exports its DISPLAY.
tmp=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait 2>/dev/null; rm -rf "$tmp"' EXIT
export XDG_RUNTIME_DIR="$tmp/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"

starte_xvfb() {
  exec 3>"$tmp/display"
  Xvfb -displayfd 3 -screen 0 "$1x24" -dpi 96 -s 0 -nolisten tcp -noreset >"$tmp/xvfb.log" 2>&1 &
  for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
  local nummer
  nummer=$(head -n1 "$tmp/display")
  [ -n "$nummer" ] || { echo "Xvfb did not start"; cat "$tmp/xvfb.log"; exit 1; }
  export DISPLAY=":$nummer"
}

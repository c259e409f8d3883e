#!/usr/bin/env bash
# Starts the program on the test run's display with a project file on the
# command line, waits for its main window and the user folder it makes, then
# ends it.
set -euo pipefail
program="$1"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/.config"
touch "$home/site.lmr"

"$program" "$home/site.lmr" "$home/ignored.txt" >"$home/out.log" 2>&1 &
pid=$!
window=""
for _ in $(seq 1 100); do
  window="$(xdotool search --onlyvisible --pid "$pid" --name '^Loomwright$' 2>/dev/null | head -n 1 || true)"
  [ -n "$window" ] && break
  kill -0 "$pid" 2>/dev/null || { echo "program exited early"; cat "$home/out.log"; exit 1; }
  sleep 0.1
done
[ -n "$window" ] || { echo "no main window"; kill "$pid"; exit 1; }

# The user folder is made at start-up, before the window shows.
[ -d "$home/Documents/Loomwright/templates" ] || [ -d "$home/Loomwright/templates" ] || {
  echo "user folder not created"; ls -R "$home"; kill "$pid"; exit 1; }

# Without a window manager there is nobody to deliver a close request.
kill -TERM "$pid"
for _ in $(seq 1 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then kill "$pid"; echo "program did not exit"; exit 1; fi
wait "$pid" || true
echo "started and ended"

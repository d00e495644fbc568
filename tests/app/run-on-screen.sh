#!/bin/sh
# The run command on a screen: the lite window of a new untitled document comes up, and the
# program's start writes no warning of the screen's toolkit or settings.
#   run-on-screen.sh <build tree> <source tree>
# Run under xvfb-run; the program starts with a home of its own and is ended once the window
# is seen (or after ten seconds).
set -u
tree="$1"
source="$2"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
cd "$home"
HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config" \
DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent/quillfern-tests-have-no-bus" \
QF_BUILD_DIR="$tree" "$source/scripts/run" --display=gtk >"$home/out" 2>"$home/err" &
pid=$!
found=0
i=0
while [ $i -lt 100 ]; do
  if xwininfo -root -tree 2>/dev/null | grep -q '"untitled"'; then
    found=1
    break
  fi
  if ! kill -0 "$pid" 2>/dev/null; then
    break
  fi
  sleep 0.1
  i=$((i + 1))
done
# What the windows that come up with it write comes a moment later.
[ "$found" -eq 1 ] && sleep 1
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
if [ "$found" -ne 1 ]; then
  echo "no window \"untitled\" came up" >&2
  cat "$home/err" >&2
  exit 1
fi
if grep -E 'Gtk-(WARNING|CRITICAL)|GLib-GObject-(WARNING|CRITICAL)|dconf' "$home/err" >&2; then
  echo "the start wrote the warnings above" >&2
  exit 1
fi
echo "the lite window came up"

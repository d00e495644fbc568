#!/bin/sh
# Runs a command on the current X screen under a plain window manager, started from the
# tree's own configuration and waited for before the command starts:
#   run-with-wm.sh RC_XML COMMAND [ARG...]
# Meant to run inside xvfb-run -a, which gives the screen a display of its own. The manager's
# home is a scratch folder, so nothing of the user's desktop is read or written; the manager
# stops when the command ends, and the command's status is the script's.
set -u

rc=$(realpath -e "$1" 2>/dev/null) || { echo "run-with-wm: cannot read $1" >&2; exit 2; }
shift
[ -n "${DISPLAY:-}" ] || { echo "run-with-wm: no DISPLAY" >&2; exit 2; }

scratch=$(mktemp -d "${TMPDIR:-/tmp}/qf-wm.XXXXXX") || exit 2
wm_pid=
stop_wm() {
    if [ -n "$wm_pid" ]; then
        kill "$wm_pid" 2>/dev/null
        wait "$wm_pid" 2>/dev/null
        wm_pid=
    fi
    rm -rf "$scratch"
}
trap stop_wm EXIT
trap 'exit 130' INT TERM HUP

HOME=$scratch XDG_CONFIG_HOME=$scratch/config XDG_CACHE_HOME=$scratch/cache \
    XDG_DATA_HOME=$scratch/data XDG_CONFIG_DIRS=$scratch/config \
    openbox --config-file "$rc" --sm-disable >"$scratch/wm.log" 2>&1 &
wm_pid=$!

# The manager is ready once the root window names its check window (which names it back) and
# it has set out the work area, which it does after reading its configuration.
ready=no
tries=0
while [ $tries -lt 200 ]; do
    check=$(xprop -root -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*# \(0x[0-9a-f]*\).*/\1/p')
    if [ -n "$check" ] && xprop -id "$check" -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "$check" &&
        xprop -root -notype _NET_WORKAREA 2>/dev/null | grep -q '='; then
        ready=yes
        break
    fi
    kill -0 "$wm_pid" 2>/dev/null || break
    tries=$((tries + 1))
    sleep 0.05
done
if [ $ready != yes ]; then
    echo "run-with-wm: the window manager did not start" >&2
    cat "$scratch/wm.log" >&2
    exit 2
fi

"$@"
status=$?
exit $status

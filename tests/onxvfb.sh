#!/usr/bin/env bash
# Runs a test program on an X server of its own, as a user's screen draws it:
# the layout tests measure with the fonts and resolution an X desktop has,
# which the offscreen platform does not (it lays German texts out wider).
# Xvfb picks a free display itself (-displayfd), so tests run side by side.
# ORVEL_XVFB_SCREEN sets the screen (default 1280x1024x24).
#   onxvfb.sh PROGRAM [ARG...]
set -uo pipefail
dir=$(mktemp -d "${TMPDIR:-/tmp}/xvfb.XXXXXX")
Xvfb -displayfd 3 -nolisten tcp -screen 0 "${ORVEL_XVFB_SCREEN:-1280x1024x24}" -dpi 96 3>"$dir/display" 2>"$dir/log" &
server=$!
for _ in $(seq 200); do
  [ -s "$dir/display" ] && break
  if ! kill -0 "$server" 2>/dev/null; then
    echo "Xvfb did not start:" >&2; cat "$dir/log" >&2; rm -rf "$dir"; exit 1
  fi
  sleep 0.05
done
if [ ! -s "$dir/display" ]; then
  echo "Xvfb named no display" >&2; kill "$server"; rm -rf "$dir"; exit 1
fi
export DISPLAY=":$(head -n1 "$dir/display")" QT_QPA_PLATFORM=xcb
"$@"
rc=$?
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
rm -rf "$dir"
exit $rc

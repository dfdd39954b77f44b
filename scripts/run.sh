#!/usr/bin/env bash
# Installs what is missing, builds what a start needs (the program, its
# translations and the simulated controller; the tests and benchmarks are
# left to test.sh) and starts the program. The build says nothing unless it
# fails, and is skipped when no source changed since it last ran. With no
# controller attached (and ZR733_TCP not set), it first starts the simulated
# controller zr733sim on a free loopback port, points the program at it
# through ZR733_TCP, and stops it when the program exits.
#
# The program works in its working folder: it reads the language chosen last
# from its parameters file Zr733.zri there, offers one language per
# Orvanta733_*.qm file there, and its file dialogs start there. That folder
# is the user's own, outside the build tree, so that a rebuild or a removed
# build folder never takes a show or the language with it: $ZR733_HOME, or
# ~/Orvanta733 when that is not set. It is made when missing, and the
# translations just built are put there. A file named after -c, -l or -p is
# found from the folder the command was typed in; without -l the program
# reads the example fixtures library examples/fixtures.fxl.
set -euo pipefail
# (Few programs are started before the window shows: each costs time.)
here="${BASH_SOURCE[0]%/*}"
[ "$here" != "${BASH_SOURCE[0]}" ] || here=.
source "$here/setup.sh"
# Something removed from the build directory is built again.
[ -x "$BUILD/app/Orvanta733" ] && [ -x "$BUILD/sim/zr733sim" ] || rm -f "$QUIET_STAMP"
# Without debug information: a fresh build on a small machine takes a
# quarter less time.
zr_build_quietly Release Orvanta733 Orvanta733_lrelease zr733sim

# The controller's USB ids, as the program knows them.
controller_attached() {
  local line vendor="" product="" d v p
  while IFS= read -r line; do
    if [[ "$line" =~ zr733VendorId\ *=\ *0x([0-9A-Fa-f]+)\; ]]; then vendor="${BASH_REMATCH[1],,}"; fi
    if [[ "$line" =~ zr733ProductId\ *=\ *0x([0-9A-Fa-f]+)\; ]]; then product="${BASH_REMATCH[1],,}"; fi
  done <"$ROOT/link/transport/zr733_usb_ids.h"
  if command -v lsusb >/dev/null 2>&1 && lsusb -d "$vendor:$product" >/dev/null 2>&1; then
    return 0
  fi
  for d in /sys/bus/usb/devices/*; do
    [ -r "$d/idVendor" ] && [ -r "$d/idProduct" ] || continue
    read -r v <"$d/idVendor" || true
    read -r p <"$d/idProduct" || true
    if [ "$v" = "$vendor" ] && [ "$p" = "$product" ]; then
      return 0
    fi
  done
  return 1
}

# Without a udev rule Linux gives the controller's USB device node to root
# alone: as root, install the rule that gives it to the logged-in user, and
# have udev apply it to a controller attached now. Where no udev runs (a
# container), the rule just waits in its folder.
zr_rule="$ROOT/scripts/70-zr733.rules"
if [ "$(id -u)" -eq 0 ] && [ -d /etc/udev/rules.d ] && ! cmp -s "$zr_rule" /etc/udev/rules.d/70-zr733.rules; then
  cp "$zr_rule" /etc/udev/rules.d/70-zr733.rules
  if command -v udevadm >/dev/null 2>&1; then
    udevadm control --reload-rules >/dev/null 2>&1 || true
    udevadm trigger --subsystem-match=usb >/dev/null 2>&1 || true
  fi
fi

# The arguments as the program reads them (an option's second letter, in
# either case, counts), each file name made absolute from the folder the
# command was typed in: the program starts in another. Unless the person
# names a fixtures library of their own (-l), the program gets the example
# library kept beside these scripts, so that design mode has models to
# place from the first start.
caller="$PWD"
args=()
file_follows=0
own_library=0
for arg in "$@"; do
  if ((file_follows)); then
    file_follows=0
    [ -z "$arg" ] || [[ "$arg" == /* ]] || arg="$caller/$arg"
  elif [[ "$arg" == -[cClLpP]* ]]; then
    file_follows=1
    [[ "$arg" != -[lL]* ]] || own_library=1
  fi
  args+=("$arg")
done
((own_library)) || args=(-l "$ROOT/examples/fixtures.fxl" "${args[@]}")

work="${ZR733_HOME:-${HOME:?}/Orvanta733}"
[[ "$work" == /* ]] || work="$caller/$work"
[ -d "$work" ] || mkdir -p "$work"
# Both as the file system has them, links followed, without a subshell.
cd -P "$BUILD"
built_in="$PWD"
cd -P "$work"
work="$PWD"
if [[ "$work/" == "$built_in/"* ]]; then
  echo "The program's folder $work lies inside the build folder $built_in, which a fresh build may remove" \
    "with every show in it: set ZR733_HOME to a folder outside it." >&2
  exit 1
fi
# Translations built since they were last put here (or never put here).
fresh=()
for qm in "$BUILD/app"/Orvanta733_*.qm; do
  [ ! "$qm" -nt "${qm##*/}" ] || fresh+=("$qm")
done
[ ${#fresh[@]} -eq 0 ] || cp -f "${fresh[@]}" .

if [ -n "${ZR733_TCP:-}" ] || controller_attached; then
  exec "$BUILD/app/Orvanta733" "${args[@]}"
fi

simlog="$(mktemp)"
"$BUILD/sim/zr733sim" --listen 127.0.0.1 --port 0 >"$simlog" 2>&1 &
sim=$!
stop_sim() {
  kill "$sim" 2>/dev/null || true
  wait "$sim" 2>/dev/null || true
  rm -f "$simlog"
}
trap stop_sim EXIT
port=""
# It announces its port at once; look often, for up to five seconds.
for ((round = 0; round < 250; round++)); do
  while IFS= read -r line; do
    if [[ "$line" =~ ^zr733sim\ listening\ on\ .*\ port\ ([0-9]+)$ ]]; then port="${BASH_REMATCH[1]}"; fi
  done <"$simlog"
  [ -n "$port" ] && break
  kill -0 "$sim" 2>/dev/null || break
  sleep 0.02
done
if [ -z "$port" ]; then
  echo "The simulated controller did not start:" >&2
  cat "$simlog" >&2
  exit 1
fi
echo "No controller attached: the program talks to the simulated one on 127.0.0.1:$port"
rc=0
ZR733_TCP="127.0.0.1:$port" "$BUILD/app/Orvanta733" "${args[@]}" || rc=$?
exit "$rc"

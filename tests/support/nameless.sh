#!/bin/sh
# Runs a command as on a machine whose name resolves nowhere: in namespaces of
# its own under a made-up host name, with an empty hosts file and host names
# looked up in that file alone, so that no look-up leaves the machine. The
# machine's own name and files stay as they are for everybody else.
#   nameless.sh SCRATCH COMMAND [ARGUMENT...]
# SCRATCH: a folder of the caller's for the two stand-in files. Exit code 77
# when such namespaces cannot be made here; otherwise the command's.
set -eu
scratch=$1
shift
: >"$scratch/hosts"
echo "hosts: files" >"$scratch/nsswitch.conf"
# Root has the right to make the namespaces; anybody else gets it inside a
# user namespace of their own.
own=""
[ "$(id -u)" -eq 0 ] || own="--map-root-user"
unshare $own --uts --mount --propagation private true 2>/dev/null || exit 77
exec unshare $own --uts --mount --propagation private sh -c '
  hostname "orvel-nameless-$$" && mount --bind "$1/hosts" /etc/hosts \
    && mount --bind "$1/nsswitch.conf" /etc/nsswitch.conf || exit 77
  shift
  exec "$@"' sh "$scratch" "$@"

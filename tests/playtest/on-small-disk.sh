#!/bin/sh
# Runs a command with --data-dir on a 16 MiB disk of its own, for a playtest that fills it up. Mounting one takes
# root or a user namespace: where neither is to be had, it says so and exits 77, which CTest counts as skipped.
set -u
folder=$(mktemp -d)
if unshare --mount true 2>/dev/null; then
    namespaces="--mount"
elif unshare --user --map-root-user --mount true 2>/dev/null; then
    namespaces="--user --map-root-user --mount"
else
    echo "on-small-disk: no disk can be mounted here"
    rmdir "$folder"
    exit 77
fi
# shellcheck disable=SC2086 # the namespaces are words of their own
unshare $namespaces sh -c 'mount -t tmpfs -o size=16m gearbout "$0" || exit 77; exec "$@" --data-dir "$0"' \
    "$folder" "$@"
code=$?
rmdir "$folder"
exit $code

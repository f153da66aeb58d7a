#!/usr/bin/env bash
# Fails if a file of the ground floor, src/state/, includes a header of one of
# the folders built on it: the foundation must not know the game above it.
# Argument: the source root.
set -u
root=$1
if hits=$(grep -rnE '^\s*#\s*include\s*"' "$root/src/state" | grep -vE '#\s*include\s*"state/'); then
  echo "src/state/ includes headers from above it:"; echo "$hits"; exit 1
fi
echo "src/state/ includes only its own headers ($(ls "$root/src/state" | wc -l) files checked)"

#!/usr/bin/env bash
# Lists every include in src/ that points up the layers of docs/architecture.md, or brings the game a library that a
# phone host would replace, and fails when there is one. The CMake targets catch a wrong call only at the link, and
# never one into a header that is all inline.
set -euo pipefail
cd "$(dirname "$0")/../src"

game='app battle garage online services tutorial debug'
found=0

# refuse PATTERN FOLDER...: an include in those folders whose path matches PATTERN (Perl syntax) is wrong.
refuse() {
    local pattern=$1
    shift
    if grep -rnP --include='*.h' --include='*.cpp' "^\s*#\s*include\s*$pattern" "$@"; then found=1; fi
}

refuse '"(?!engine/)' engine
refuse '"(?!(engine|protocol)/)' protocol
refuse '"(?!(engine|protocol|transport)/)' transport
refuse '"(?!(engine|protocol|localserver)/)' localserver
refuse '"(?!(engine|protocol|platform)/)|"platform/desktop/' platform/*.h
refuse '"(?!(engine|protocol|platform)/)' platform/desktop
# shellcheck disable=SC2086 # the folders are words
refuse "\"(?!(engine|protocol|transport|platform|${game// /|})/)|\"platform/desktop/" $game
# shellcheck disable=SC2086
refuse '<(SDL|GLES|EGL|Bullet|bt[A-Z]|boost/|sqlite3)' $game platform/*.h

((found == 0)) || {
    echo "check-layers: the includes above point up the layers (docs/architecture.md)" >&2
    exit 1
}

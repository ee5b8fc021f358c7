#!/bin/sh
# Usage: check_man_page.sh PAGE PROGRAM [ARGUMENT...]
# The manual page renders without a warning, and names every option that
# PROGRAM --help lists.
set -eu
page=$1
shift

warnings=$(LC_ALL=C MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
if [ -n "$warnings" ]; then
  echo "$page: warnings while rendering:"
  echo "$warnings"
  exit 1
fi

text=$(LC_ALL=C MANWIDTH=200 man -l "$page" 2>/dev/null)
help=$("$@" --help)
status=0
for option in $(printf '%s\n' "$help" | sed -n 's/^ *\(--*[a-z][a-z-]*\).*/\1/p'); do
  case "$text" in
    *"$option"*) ;;
    *) echo "$page does not name $option, which --help lists"; status=1 ;;
  esac
done
exit $status

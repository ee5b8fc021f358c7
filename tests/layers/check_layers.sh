#!/usr/bin/env bash
# The include graph points one way: a folder of src/ includes only folders
# above it in the list below, or itself; the plain layers never include Qt;
# and its CMake targets link only targets of those folders. Prints every
# include or link against that order and fails if there is one.
set -euo pipefail
src="$1"
layers=(base solver store lp_files transport teaching widgets app cli)
plain=(base solver store lp_files transport teaching)

# Each layer's place in the list, looked up without a process per include.
declare -A rank_of
for i in "${!layers[@]}"; do rank_of[${layers[$i]}]=$i; done
rank() { echo "${rank_of[$1]:--1}"; }

bad=0
for folder in "$src"/*/; do
  layer=$(basename "$folder")
  own=$(rank "$layer")
  if [ "$own" -lt 0 ]; then
    echo "src/$layer: a folder no layer names"
    bad=1
    continue
  fi
  while IFS= read -r line; do
    file=${line%%:*}
    [[ $line =~ \#include\ \"([a-z_]+)/ ]]
    target=${BASH_REMATCH[1]}
    other=${rank_of[$target]:--1}
    if [ "$other" -lt 0 ] || [ "$other" -gt "$own" ]; then
      echo "${file#"$src"/}: includes $target/, which is not below $layer/"
      bad=1
    fi
  done < <(grep -HE '^#include "[a-z_]+/' "$folder"*.h "$folder"*.cpp 2>/dev/null || true)
  for p in "${plain[@]}"; do
    if [ "$layer" = "$p" ] && grep -lE '^#include <Q' "$folder"*.h "$folder"*.cpp 2>/dev/null; then
      echo "src/$layer: includes Qt"
      bad=1
    fi
  done
done

# The same order for the CMake targets: each links only targets defined in
# its own folder or a folder below it (simpleks_warnings, defined at the top,
# carries flags only).
declare -A home
for folder in "$src"/*/; do
  layer=$(basename "$folder")
  for target in $(sed -nE 's/^ *add_(library|executable)\(([A-Za-z0-9_-]+).*/\2/p' "$folder/CMakeLists.txt"); do
    home[$target]=$layer
  done
done
for folder in "$src"/*/; do
  layer=$(basename "$folder")
  own=$(rank "$layer")
  # Every simpleks target named inside a target_link_libraries(...) call.
  for target in $(awk '/target_link_libraries\(/ {on = 1} on {print} /\)/ {on = 0}' "$folder/CMakeLists.txt" |
                  sed -E 's/target_link_libraries\( *[A-Za-z0-9_-]+//' |
                  grep -oE 'simpleks[A-Za-z0-9_-]*' | sort -u); do
    [ "$target" = simpleks_warnings ] && continue
    other=$(rank "${home[$target]:-none}")
    if [ "$other" -lt 0 ] || [ "$other" -gt "$own" ]; then
      echo "src/$layer/CMakeLists.txt: links $target, which is not defined below $layer/"
      bad=1
    fi
  done
done
if [ "$bad" -eq 0 ]; then echo "layers: every include and every link points to a lower layer"; fi
exit "$bad"

#!/usr/bin/env bash
# Fails when a source file under src/ includes a header of a layer above its
# own or beside it. Layers, lowest first, each allowed to include only the
# ones listed after its name (and itself):
#   foundation
#   dictionary  foundation
#   bus         + dictionary
#   datapoints  + bus
#   system      + datapoints
#   appliance   + system
#   app         + appliance, hardware
#   home, editors, menus, service   + app (never each other)
#   main        + home, editors, menus, service (the program's entry and
#               the wiring of the screen layers)
#   hardware    foundation only
# An include is "<folder>/<file>" with the folder right under src/; a bare
# "<file>" is the including file's own folder.
# Usage: check-layers.sh [src-directory]
set -euo pipefail
SRC="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../src" && pwd)}"

declare -A allowed
allowed[foundation]=""
allowed[dictionary]="foundation"
allowed[bus]="${allowed[dictionary]} dictionary"
allowed[datapoints]="${allowed[bus]} bus"
allowed[system]="${allowed[datapoints]} datapoints"
allowed[appliance]="${allowed[system]} system"
allowed[app]="${allowed[appliance]} appliance hardware"
for screen in home editors menus service; do
  allowed[$screen]="${allowed[app]} app"
done
allowed[main]="${allowed[app]} app home editors menus service"
allowed[hardware]="foundation"

status=0
while IFS= read -r -d '' file; do
  rel="${file#"$SRC"/}"
  layer="${rel%%/*}"
  if [[ "$rel" != */* ]]; then
    continue
  fi
  if [[ -z "${allowed[$layer]+set}" ]]; then
    echo "$rel: folder '$layer' is no layer (add it to scripts/check-layers.sh)"
    status=1
    continue
  fi
  line_no=0
  while IFS= read -r line; do
    line_no=$((line_no + 1))
    [[ "$line" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^/\"]+)/[^\"]+\" ]] || continue
    target="${BASH_REMATCH[1]}"
    [[ "$target" == "$layer" ]] && continue
    [[ -d "$SRC/$target" ]] || continue   # generated or relative includes
    if [[ " ${allowed[$layer]} " != *" $target "* ]]; then
      echo "$rel:$line_no: layer '$layer' includes '$target', which is above or beside it: $line"
      status=1
    fi
  done < "$file"
done < <(find "$SRC" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)

if [[ $status -eq 0 ]]; then
  echo "Includes go only downward."
fi
exit "$status"

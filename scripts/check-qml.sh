#!/usr/bin/env bash
# Checks every .qml and .js file under the QML folder with qmllint, failing on
# anything it reports, and every qmldir entry against the files beside it.
#
# qmllint runs without --check-unqualified: that check flags every context
# property the program publishes, every type registered from C++ and every
# variable of an imported script, so it cannot tell a fault from the design.
# Loading the screens in the entry-screen tests covers names and types.
# Usage: check-qml.sh [qmllint] [qml-directory]
set -uo pipefail
QMLLINT="${1:-qmllint}"
QML="${2:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../qml" && pwd)}"

mapfile -t files < <(find "$QML" -type f \( -name '*.qml' -o -name '*.js' \) | sort)
if [ ${#files[@]} -eq 0 ]; then
  echo "no QML files under $QML"
  exit 1
fi

status=0
# qmllint names the file and line of each fault; any output at all fails.
if ! output="$("$QMLLINT" "${files[@]}" 2>&1)" || [ -n "$output" ]; then
  echo "${output:-qmllint failed}"
  status=1
fi

# The pages and the shared components act on the root's button calls alone
# (see qml/Modules/README.md): no item handles key events, and every list or
# grid view declares that keys do not move it, so that one press acts once.
while IFS= read -r file; do
  if grep -n 'Keys\.' "$file" >/dev/null; then
    grep -n 'Keys\.' "$file" | sed "s|^|$file:|;s|\$| (pages act on the root's button calls, not on keys)|"
    status=1
  fi
  views=$(grep -cE '\b(ListView|GridView)[[:space:]]*\{' "$file" || true)
  guarded=$(grep -cE 'keyNavigationEnabled:[[:space:]]*false' "$file" || true)
  if [ "$views" -gt "$guarded" ]; then
    echo "$file: a ListView or GridView without 'keyNavigationEnabled: false'"
    status=1
  fi
done < <(find "$QML" -type f -name '*.qml' | sort)

# A qmldir line is "[singleton] <Type> <version> <file>"; comments and other
# directives name no file.
while IFS= read -r qmldir; do
  dir="$(dirname "$qmldir")"
  while read -r first rest; do
    case "$first" in ''|'#'*|module|plugin|optional|classname|typeinfo|depends|import|designersupported) continue ;; esac
    [ "$first" = singleton ] && read -r first rest <<<"$rest"
    file="${rest##* }"
    if [ ! -f "$dir/$file" ]; then
      echo "$qmldir: $first names $file, which is missing"
      status=1
    fi
  done <"$qmldir"
done < <(find "$QML" -type f -name qmldir | sort)

[ $status -eq 0 ] && echo "${#files[@]} QML files checked"
exit $status

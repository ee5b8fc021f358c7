#!/usr/bin/env bash
# The import against GLPK as an oracle. Every example model GLPK ships
# (MathProg, LP and MPS) is written by glpsol as a CPLEX LP, a fixed MPS and
# a free MPS file; each file is imported, its task solved, and the result
# compared with what glpsol gives on the same file. A model must import and
# agree unless the import refuses it for a reason a task cannot hold
# (integer columns, more than 99 columns, no columns at all, a file above
# 16 MiB); every other refusal, a crash, or a disagreement fails the test. The counts are printed at the end.
# Usage: glpk_examples.sh SIMPLEKS-CLI [EXAMPLES-FOLDER] [--import-only]
# --import-only (the sanitized build's run): every file is imported, and a
# crash or a sanitizer's report fails the test, but nothing is solved or
# compared: the results are the ordinary build's to check, and the solve
# command is guarded under the sanitizers by its fuzz corpus.
# Exit status 77 (skipped) without glpsol or its examples.
set -uo pipefail

cli=$1
examples=${2:-/usr/share/doc/glpk-utils/examples}
import_only=${3:-}
if ! command -v glpsol >/dev/null || [ ! -d "$examples" ]; then
  echo "glpsol or its examples are missing: skipped"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The models read their data files by relative names.
cp -r "$examples"/. "$work/src"
gunzip -rq "$work/src" 2>/dev/null || true
cd "$work/src" || exit 1

# glpsol's verdict on a file: "optimal VALUE", "infeasible", "unbounded" or
# "other STATUS".
oracle() {
  local reader=$1 file=$2 out
  out=$(timeout 60 glpsol --nopresol "$reader" "$file" -o "$work/glpsol.txt" 2>&1) || true
  local status objective
  status=$(sed -n 's/^Status: *//p' "$work/glpsol.txt" 2>/dev/null)
  objective=$(sed -n 's/^Objective: .* = \([^ ]*\) .*/\1/p' "$work/glpsol.txt" 2>/dev/null)
  rm -f "$work/glpsol.txt"
  case "$status" in
    OPTIMAL|"INTEGER OPTIMAL") echo "optimal $objective" ;;
    "INFEASIBLE (FINAL)"|"INTEGER EMPTY") echo "infeasible" ;;
    UNBOUNDED|"INTEGER UNBOUNDED") echo "unbounded" ;;
    *) echo "other $status" ;;
  esac
}

# Ours: "optimal VALUE" (with the offset the import reports), "infeasible",
# "unbounded", "either" (the solver's message for both), or "refused REASON".
ours() {
  local file=$1 err status sense offset report value
  rm -f "$work/zad1.txt"
  err=$("$cli" --import "$file" -o "$work/zad1.txt" 2>&1 >/dev/null)
  status=$?
  if [ $status -ge 128 ] || grep -q 'Sanitizer\|runtime error' <<<"$err"; then
    echo "crash $status"; return
  fi
  if [ $status -ne 0 ]; then echo "refused ${err#*\': }"; return; fi
  if [ -n "$import_only" ]; then echo "imported"; return; fi
  sense=--max
  if grep -q 'model trazi minimum' <<<"$err"; then sense=--min; fi
  offset=$(sed -n 's/.*ekstremna vrijednost zadatka \([+-]\) \(.*\)/\1\2/p' <<<"$err")
  report=$("$cli" "$sense" "$work/zad1.txt" 2>&1)
  status=$?
  case $status in
    0) value=$(sed -n 's/.*F(X)= *\([^ ]*\).*/\1/p' <<<"$report")
       awk -v v="$value" -v o="${offset:-0}" 'BEGIN { printf "optimal %.10g\n", v + o }' ;;
    3) echo "infeasible" ;;
    4) echo "unbounded" ;;
    5) echo "either" ;;
    *) echo "crash $status" ;;
  esac
}

agree() {
  local mine=$1 theirs=$2
  case "$mine" in
    optimal*)
      [[ "$theirs" == optimal* ]] || return 1
      awk -v a="${mine#optimal }" -v b="${theirs#optimal }" \
        'BEGIN { d = a - b; if (d < 0) d = -d; m = b < 0 ? -b : b; exit !(d <= 1e-4 * (m > 1 ? m : 1)) }'
      ;;
    either) [ "$theirs" = infeasible ] || [ "$theirs" = unbounded ] ;;
    *) [ "$mine" = "$theirs" ] ;;
  esac
}

files=0 imported=0 agreed=0 refused_integer=0 refused_wide=0 refused_other=0 failed=0 sources=0
for source in *.mod *.lp *.mps; do
  [ -f "$source" ] || continue
  base=${source%.*}
  case "$source" in
    *.mod) input=(-m "$source") ;;
    *.lp) input=(--lp "$source") ;;
    *.mps) input=(--mps "$source") ;;
  esac
  if ! timeout 60 glpsol "${input[@]}" --check --wlp "$work/$base.lp" --wmps "$work/$base.mps" \
       --wfreemps "$work/${base}_free.mps" >/dev/null 2>&1; then
    continue  # glpsol itself cannot translate it (data it lacks, say)
  fi
  sources=$((sources + 1))
  for pair in "--lp $base.lp" "--mps $base.mps" "--freemps ${base}_free.mps"; do
    reader=${pair%% *}
    file="$work/${pair#* }"
    [ -f "$file" ] || continue
    files=$((files + 1))
    mine=$(ours "$file")
    case "$mine" in
      "refused model ima cjelobrojne"*|"refused model ima binarne"*)
        refused_integer=$((refused_integer + 1)); continue ;;
      "refused prosireni model bi imao"*)
        refused_wide=$((refused_wide + 1)); continue ;;
      "refused model nema nijednu promjenljivu"|"refused veci je od 16 MiB")
        refused_other=$((refused_other + 1)); continue ;;
      refused*|crash*)
        echo "FAIL $source as ${file##*/}: $mine"; failed=$((failed + 1)); continue ;;
    esac
    imported=$((imported + 1))
    if [ "$mine" = imported ]; then continue; fi
    theirs=$(oracle "$reader" "$file")
    if agree "$mine" "$theirs"; then
      agreed=$((agreed + 1))
    else
      echo "FAIL $source as ${file##*/}: ours $mine, glpsol $theirs"
      failed=$((failed + 1))
    fi
  done
done

echo "GLPK examples: $sources models glpsol translates, $files files written"
if [ -n "$import_only" ]; then
  echo "  imported $imported (not solved: --import-only)"
else
  echo "  imported $imported, agreeing with glpsol $agreed"
fi
echo "  refused: integer or binary columns $refused_integer, over 99 columns $refused_wide,"
echo "  no columns at all or over 16 MiB $refused_other"
echo "  failures: $failed"
[ "$failed" -eq 0 ] && [ "$imported" -gt 0 ]

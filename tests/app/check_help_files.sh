#!/bin/sh
# The help files the program opens, as the build leaves them beside it: the
# Readme in its folder, and the two manuals in SystemData/ as PDF whose text
# holds their titles and chapters (pdftotext reads the Japanese back).
set -eu
dir=$1
fail() { echo "FAIL: $*"; exit 1; }
[ -s "$dir/Readme.txt" ] || fail "no Readme.txt in $dir"
grep -q "KORVENTA" "$dir/Readme.txt" || fail "Readme.txt does not name the program"
check() {
  pdf=$dir/SystemData/$1
  [ -s "$pdf" ] || fail "no $1"
  head -c 5 "$pdf" | grep -q "%PDF-" || fail "$1 is not a PDF"
  pages=$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')
  [ "${pages:-0}" -ge "$2" ] || fail "$1 has ${pages:-0} pages, fewer than $2"
  text=$(pdftotext -enc UTF-8 "$pdf" -)
  shift 2
  if printf '%s' "$text" | grep -q "図は作成できませんでした"; then fail "$pdf lacks a picture"; fi
  for want in "$@"; do
    printf '%s' "$text" | grep -q "$want" || fail "$pdf lacks \"$want\""
  done
  echo "$pdf: $pages pages"
}
check manual.pdf 4 "操作編" "地層認識" "ステージ"
check manualEsty.pdf 3 "概算工事費編" "単価" "歩掛"

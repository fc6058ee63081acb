#!/usr/bin/env bash
# The teacher's guide, followed as written: its commands run in order on an empty home
# with the built programs (tools/demo/run_guide.sh), and what they leave is what the
# guide says: a library of the task made in the editor and one of the task made from
# text, two students' marks, the tables and the report, the output lines the guide
# shows, and every screenshot it names.
# Usage: teacher_guide_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
source=$2
guide=$source/docs/teacher-guide.ru.md
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "teacher_guide: $*" >&2; exit 1; }

bash "$source/tools/demo/run_guide.sh" "$build" "$work" "$guide" >"$work/said.txt" 2>"$work/blocks.txt" ||
    fail "a command of the guide failed after $(tail -1 "$work/blocks.txt")"
room=$work/home/kontrolnaya-9a

# Each key script was used: the guide starts the editor and the runner as often.
for program in quizsmth quizrun; do
    scripts=$(find "$source/tools/demo/guide" -name "$program-*.keys" | wc -l)
    [ "$(cat "$work/$program.count")" -eq "$scripts" ] ||
        fail "$program started $(cat "$work/$program.count") times for $scripts key scripts"
done

# The editor's task: one task, its first line the question (the report names it so).
grep -q 'Сколько ног у паука?' "$room/9a.html" || fail "the report does not name the task"
grep -q '^TeacherCode ' "$room/QUIZCONF" || fail "no teacher's code in QUIZCONF"

# The lesson: Иванова chose the 8 (mark 5), Петров the 10 (mark 2).
csv=$(sed '1s/^\xEF\xBB\xBF//' "$room/9a.csv" | tr -d '\r')
grep -qx '101;Иванова Мария;9А;5;1;1;[0-9]*;2026-09-01;0;Ok;[0-9]*' <<<"$csv" ||
    fail "Иванова's row is not the mark 5: $csv"
grep -qx '102;Петров Олег;9А;2;0;1;[0-9]*;2026-09-01;0;2;[0-9]*' <<<"$csv" ||
    fail "Петров's row is not the mark 2 for frame 2: $csv"
[ -s "$room/9a.xlsx" ] || fail "no workbook"

# The task made from text: one task.
[ "$("$build/quizlib/quizlib" list "$room/tekst.qzl" | grep -c '^ *[0-9]')" -eq 1 ] ||
    fail "tekst.qzl is not the one task"

# Every line of output the guide shows is one its commands printed.
awk '/^```text$/ { inside = 1; next } /^```/ { inside = 0 } inside' "$guide" >"$work/shown.txt"
[ -s "$work/shown.txt" ] || fail "the guide shows no output"
while IFS= read -r line; do
    grep -qxF -- "$line" "$work/said.txt" || fail "no command of the guide prints \"$line\""
done <"$work/shown.txt"

# Every screenshot the guide names is there, and the key scripts take each guide-*.png.
for shot in $(grep -o 'screenshots/[a-z0-9-]*\.png' "$guide"); do
    [ -f "$source/docs/$shot" ] || fail "the guide names $shot, which is not in docs/"
    name=$(basename "$shot")
    case $name in
    guide-quizlib-show.png) [ -f "$room/pauk.png" ] || fail "quizlib show drew no pauk.png" ;;
    guide-*) [ -f "$room/$name" ] || fail "no key script snaps $name" ;;
    esac
done
echo "teacher_guide: the guide's commands ran and left what it says"

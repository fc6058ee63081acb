#!/usr/bin/env bash
# The machine's own configuration, /etc/quiz/QUIZCONF, read when neither the current
# folder nor the program's folder has one: a test runs from an empty folder into the
# files it names, and --set-teacher-code there changes it and says so. It needs root and
# a machine without /etc/quiz, which it makes and removes again (exit 77: skipped), and
# runs alone, as every other runner test would find the file meanwhile.
# Usage: machine_config_test.sh QUIZRUN DEMO_DIR
set -euo pipefail
quizrun=$1
demo=$2
fail() { echo "machine_config: $*" >&2; exit 1; }
if [ "$(id -u)" -ne 0 ] || [ -e /etc/quiz ]; then
    echo "machine_config: needs root and no /etc/quiz; skipped"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf /etc/quiz "$work"' EXIT
cp -R "$demo" "$work/classroom"
mkdir /etc/quiz "$work/empty"
sed -e "s|^Libname .*|Libname   $work/classroom/quiz_lib.qzl\r|" \
    -e "s|^Persons .*|Persons   $work/classroom/students.nam\r|" \
    -e "s|^Output .*|Output    $work/classroom/quizer.res\r|" \
    "$demo/QUIZCONF" >/etc/quiz/QUIZCONF
grep -q "^Output    $work/classroom/quizer.res" /etc/quiz/QUIZCONF || fail "the demo's QUIZCONF has no Output line"

cd "$work/empty"
printf 'type 101\nkey Enter Enter\nwait 2.5\nkey Enter\nwait 2.5\nkey Enter\nwait 2.5\nkey Enter\nwait 2\nkey Esc\n' \
    >"$work/keys.txt"
status=0
QUIZ_VIDEO=headless QUIZ_SCRIPT="$work/keys.txt" QUIZ_SEED=1 "$quizrun" >"$work/out" 2>&1 || status=$?
[ "$status" -eq 0 ] || { cat "$work/out"; fail "the runner ended with $status"; }
[ -s "$work/classroom/quizer.res" ] || fail "no results block in the file /etc/quiz/QUIZCONF names"
[ -z "$(ls -A "$work/empty")" ] || fail "the runner wrote into the empty folder: $(ls -A "$work/empty")"

printf 'kiosk-code\nkiosk-code\n' | LANG=C.UTF-8 "$quizrun" --set-teacher-code >"$work/set" 2>&1 ||
    { cat "$work/set"; fail "--set-teacher-code failed"; }
grep -q '/etc/quiz/QUIZCONF' "$work/set" || { cat "$work/set"; fail "it did not name /etc/quiz/QUIZCONF"; }
grep -q '^TeacherCode ' /etc/quiz/QUIZCONF || fail "no TeacherCode in /etc/quiz/QUIZCONF"
echo "machine_config: /etc/quiz/QUIZCONF read and changed"

#!/usr/bin/env bash
# The key cards as printed: each one A4 page, and its text names every key a teacher
# or a student needs there (those no other document named, too).
# Usage: key_cards_test.sh KEY_CARDS_DIR
set -euo pipefail
dir=$1
fail() { echo "key_cards: $*" >&2; exit 1; }

check() {
    local card=$1
    shift
    local pdf=$dir/$card.pdf
    [ -s "$pdf" ] || fail "$card.pdf was not made"
    local info
    info=$(pdfinfo "$pdf")
    grep -q '^Pages: *1$' <<<"$info" || fail "$card.pdf is not one page: $info"
    grep -q '(A4)' <<<"$info" || fail "$card.pdf is not A4: $info"
    local text
    text=$(pdftotext -layout "$pdf" -)
    for words in "$@"; do
        grep -qF -- "$words" <<<"$text" || fail "$card.pdf lacks \"$words\""
    done
}

check editor-keys.ru "Клавиши редактора задач quizsmth" "Ctrl+PgUp" "Ctrl+PgDn" "Shift+Пробел" \
    "Tab" "наклонная" "вставляется перед" "Del" "End" "Верный ответ" "Заменить задачу N" \
    "F11" "quizsmth-recovered.qzl"
check student-keys.ru "Как отвечать на тест" "Enter" "Esc" "Backspace" "Ctrl" "ЙЦУКЕН" \
    "Продолжить тест?" "Код учителя:" "бросить весь тест"
echo "key_cards: both cards checked"

#!/usr/bin/env bash
# Makes the screenshots of the README, the manual and the teacher's guide in
# docs/screenshots/ from runs of the built programs on the demo classroom and on the
# guide's commands: headless snaps of key scripts, the window of ./setup.sh run on a
# virtual X display, and quizres's class report in headless Chromium. Needs xvfb-run,
# xdotool, ImageMagick, python3 and chromium.
# Usage: tools/demo/make_screenshots.sh [BUILD_DIR]   (default build, as setup.sh builds)
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
build=$(cd "${1:-build}" && pwd)
shots=$root/docs/screenshots
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$shots"

# classroom NAME: a fresh copy of the demo classroom in $work/NAME.
classroom() {
    rm -rf "${work:?}/$1"
    cp -R "$build/demo" "$work/$1"
    echo "$work/$1"
}

# headless PROGRAM FOLDER SCRIPT [VAR=VALUE ...]: runs a program on a key script.
headless() {
    local program=$1 folder=$2 script=$3
    shift 3
    printf '%b' "$script" >"$folder/script.txt"
    (cd "$folder" && env QUIZ_VIDEO=headless QUIZ_SCRIPT=script.txt QUIZ_SEED=5 "$@" \
        "$program" >console.txt 2>&1) || true
}

# keep FOLDER SNAP NAME: a snap at the 4:3 shape the window shows it in.
keep() {
    convert "$1/$2" -scale '640x480!' "$shots/$3.png"
}

runner=$build/runner/quizrun
editor=$build/editor/quizsmth
answers='wait 2.5\nkey Enter\nwait 2.5\nkey Enter\nwait 2.5\nkey Enter\n'

# A test: the title of the first task, a task, a verdict and the results block.
walk=$(classroom walk)
headless "$runner" "$walk" "type 101\nkey Enter\nsnap confirm.png\nkey Enter\n\
wait 0.5\nsnap title.png\nwait 2\nsnap task.png\nkey Space Enter\nwait 0.3\nsnap verdict.png\n\
wait 2.5\nkey Enter\nwait 2.5\nkey Enter\nwait 1.5\nsnap results.png\nkey Esc\n"
keep "$walk" confirm.png runner-roster
keep "$walk" title.png runner-title
keep "$walk" task.png runner-task
keep "$walk" verdict.png runner-verdict
keep "$walk" results.png runner-results

# A test killed after two answers, and the runner started again in its folder.
resume=$(classroom resume)
headless "$runner" "$resume" "type 101\nkey Enter\nkey Enter\nwait 2.5\nkey Enter\n\
wait 2.5\nkey Enter\nwait 0.5\nkill\n"
headless "$runner" "$resume" "snap resume.png\nkey Esc\n"
keep "$resume" resume.png runner-resume

# A new student typing a Cyrillic name.
newcomer=$(classroom newcomer)
headless "$runner" "$newcomer" "type 250\nkey Enter\ntype Новиков Егор 9А\nsnap name.png\nkey Esc\n"
keep "$newcomer" name.png runner-cyrillic

# Configuration warnings: keys missing and out of range.
config=$(classroom config)
printf 'Libname   quiz_lib.qzl\r\nManyTask  20\r\nTaskTime  600\r\nTotalTime 300\r\n\032' \
    >"$config/QUIZCONF"
headless "$runner" "$config" "snap warnings.png\nkey Esc\n"
keep "$config" warnings.png runner-config

# The printer's readiness prompt.
printer=$(classroom printer)
sed -i 's/^Output    quizer.res/Output    PRN/' "$printer/QUIZCONF"
headless "$runner" "$printer" "type 101\nkey Enter\nkey Enter\n${answers}wait 1.5\n\
snap printer.png\nkey Esc\nkey Esc\n" QUIZ_PRINTER="$printer/printed.txt" QUIZ_PRINTER_STATUS=offline
keep "$printer" printer.png runner-printer

# The editor: a demo task loaded from the library, and the picture menu over it.
edit=$(classroom edit)
headless "$editor" "$edit" "key Enter Enter Enter\nkey Esc\nsnap browse.png\nkey Enter\n\
key Right\nsnap menu.png\nkey Esc Esc\nkey Enter\n"
keep "$edit" browse.png editor-task
keep "$edit" menu.png editor-menu

# The teacher's guide: its commands run as written, each snap of its key scripts kept.
bash tools/demo/run_guide.sh "$build" "$work/guide" >/dev/null
for snap in "$work"/guide/home/*/guide-*.png; do
    keep "$(dirname "$snap")" "$(basename "$snap")" "$(basename "$snap" .png)"
done
keep "$work/guide/home/kontrolnaya-9a" pauk.png guide-quizlib-show

# After the test: fourteen students' tests on the demo classroom, read by quizres into
# the class report, as headless Chromium shows it.
report=$(classroom report)
python3 tools/demo/class_results.py "$runner" "$report"
(cd "$report" && "$build/results/quizres" --library quiz_lib.qzl --html report.html quizer.res)
sandbox=()
[ "$(id -u)" -eq 0 ] && sandbox=(--no-sandbox)
chromium --headless --disable-gpu --disable-quic --no-first-run --disable-background-networking \
    --disable-component-update --disable-sync --user-data-dir="$work/chromium" "${sandbox[@]}" \
    --window-size=1000,1400 --screenshot="$shots/results-report.png" \
    "file://$report/report.html" 2>/dev/null

# README's first command in a window, and the runner in full screen.
export SHOTS=$shots ROOT=$root RUNNER=$runner FULL=$(classroom full)
timeout 600 xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    shoot() {
        local window
        window=$(timeout 300 xdotool search --sync --name "^quizrun" | head -1)
        sleep 2
        import -window "${2:-$window}" "$SHOTS/$1.png"
        xdotool key --window "$window" Escape
    }
    (cd "$ROOT" && SDL_AUDIODRIVER=dummy ./setup.sh run >/dev/null) & shoot setup-run; wait
    (cd "$FULL" && SDL_AUDIODRIVER=dummy QUIZ_FULLSCREEN=1 "$RUNNER" >/dev/null) & shoot fullscreen root; wait'
ls -l "$shots"

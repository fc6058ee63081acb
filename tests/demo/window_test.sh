#!/usr/bin/env bash
# The runner in a window, as ./setup.sh run starts it: on a copy of the demo classroom
# on a virtual X display it shows its yellow-on-blue console and waits at the number
# prompt until Esc, which ends it with exit code 0.
# Usage: window_test.sh QUIZRUN DEMO_DIR WORK_DIR [SHOT]; exit 77 when a tool is missing.
set -euo pipefail
export QUIZRUN=$1 WORK=$3
demo=$2
shot=${4:-$WORK/shot.png}
export SHOT=$shot
for tool in xvfb-run xdotool import convert; do
    command -v "$tool" >/dev/null || { echo "window: $tool is missing"; exit 77; }
done
rm -rf "$WORK"
mkdir -p "$WORK/classroom"
cp -R "$demo"/. "$WORK/classroom"/

set +e
timeout 60 xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    cd "$WORK/classroom"
    SDL_AUDIODRIVER=dummy QUIZ_VIDEO=window "$QUIZRUN" >"$WORK/console" 2>&1 &
    runner=$!
    window=$(timeout 10 xdotool search --sync --name "^quizrun" | head -1)
    [ -n "$window" ] || { echo "window: no quizrun window"; kill $runner; exit 3; }
    sleep 2
    import -window "$window" "$SHOT"
    xdotool key --window "$window" Escape
    wait $runner'
code=$?
set -e
[ "$code" -eq 0 ] || { echo "window: quizrun ended with $code"; cat "$WORK/console"; exit 1; }

# Pixel counts of the console's blue background and yellow text.
count() { convert "$shot" -format %c histogram:info:- | awk -v c="$1" 'toupper($0) ~ c {n += $1} END {print n + 0}'; }
total=$(convert "$shot" -format '%[fx:w*h]' info:)
blue=$(count '#0000AA')
yellow=$(count '#FFFF55')
[ "$blue" -gt $((total / 2)) ] || { echo "window: $blue of $total pixels blue"; exit 1; }
[ "$yellow" -gt 500 ] || { echo "window: $yellow yellow pixels"; exit 1; }
echo "window: quizrun waited at its prompt and ended on Esc"

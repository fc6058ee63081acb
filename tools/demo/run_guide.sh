#!/usr/bin/env bash
# Runs the commands of the teacher's guide (its ```sh blocks, in order, as one shell
# session) the way a teacher types them, in a home folder of its own with the built
# programs on the PATH. The editor and the runner run headless on the key scripts of
# tools/demo/guide/ (PROGRAM-N.keys for the Nth start of PROGRAM, their console text in
# PROGRAM-N.out beside the home), `quizrun --set-teacher-code` reads teacher-code.txt,
# and the installed demo's folder is the build's. The teacher's folders are left in
# WORK/home; the snaps the key scripts take are in them.
# Usage: tools/demo/run_guide.sh BUILD_DIR WORK_DIR [GUIDE]
set -euo pipefail
source=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$1" && pwd)
work=$2
guide=${3:-$source/docs/teacher-guide.ru.md}
keys=$source/tools/demo/guide
mkdir -p "$work/home" "$work/bin"

# The programs as the teacher has them, the interactive ones on their key scripts.
declare -A programs=([quizsmth]=editor/quizsmth [quizrun]=runner/quizrun
                     [quizres]=results/quizres [quizimg]=imaging/quizimg [quizlib]=quizlib/quizlib)
for name in "${!programs[@]}"; do
    real=$build/${programs[$name]}
    [ -x "$real" ] || continue
    case $name in
    quizsmth | quizrun)
        cat >"$work/bin/$name" <<WRAPPER
#!/usr/bin/env bash
if [ "\${1:-}" = --set-teacher-code ]; then exec "$real" "\$@" <"$keys/teacher-code.txt"; fi
count=$work/$name.count
n=\$((\$(cat "\$count" 2>/dev/null || echo 0) + 1))
echo "\$n" >"\$count"
[ -f "$keys/$name-\$n.keys" ] || { echo "no key script $name-\$n.keys" >&2; exit 1; }
status=0
QUIZ_VIDEO=headless QUIZ_SCRIPT="$keys/$name-\$n.keys" QUIZ_SEED=5 QUIZ_IDLE_LIMIT=10 \\
    "$real" "\$@" >"$work/$name-\$n.out" || status=\$?
# The editor's quit is 255.
[ "$name" = quizsmth ] && [ \$status -eq 255 ] && status=0
exit \$status
WRAPPER
        chmod +x "$work/bin/$name" ;;
    *) ln -sf "$real" "$work/bin/$name" ;;
    esac
done

# The guide's blocks, each announced on standard error so that a failure names it.
awk -v demo="$build/demo" '
    /^```sh$/ { inside = 1; ++block; printf "echo \"== block %d\" >&2\n", block; next }
    /^```/ { inside = 0; next }
    inside { gsub("/usr/share/quiz/demo", demo); print }' "$guide" >"$work/guide.sh"
cd "$work/home"
env -i HOME="$work/home" PATH="$work/bin:/usr/bin:/bin" LANG=ru_RU.UTF-8 \
    bash -euo pipefail "$work/guide.sh"

#!/usr/bin/env bash
# The Debian package holds the programs, launcher, menu entries, icon, demo and manual,
# depends on the libraries the programs link, and its programs run from where it puts
# them. Usage: package_test.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
fail() { echo "package: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$work" >"$work/cpack.log") || { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(ls "$work"/quiz_*.deb)
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./||' >"$work/contents"
for path in usr/bin/quizrun usr/bin/quizsmth usr/bin/quiz-classroom \
            usr/share/applications/quizrun.desktop usr/share/applications/quizsmth.desktop \
            usr/share/icons/hicolor/scalable/apps/quiz.svg \
            usr/share/quiz/demo/quiz_lib.qzl usr/share/quiz/demo/QUIZCONF \
            usr/share/quiz/demo/students.nam usr/share/quiz/demo/globe.pcx \
            usr/share/doc/quiz/README.md; do
    grep -qx "$path" "$work/contents" || fail "$path is missing from the package"
done
grep -q '^usr/share/quiz/demo/quizer.res$' "$work/contents" && fail "the demo carries results"
depends=$(dpkg-deb -f "$deb" Depends)
case "$depends" in *libsdl2*) ;; *) fail "Depends lacks SDL2: $depends" ;; esac

root="$work/root"
dpkg-deb -x "$deb" "$root"
for program in quizrun quizsmth; do
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/$program" --version) ||
        fail "$program --version failed"
    case "$out" in *"$program"*) ;; *) fail "$program --version says: $out" ;; esac
done
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$root"/usr/share/applications/*.desktop
fi

# The launcher makes the classroom folder from the installed demo and runs there.
folder=$(HOME="$work/home" "$root/usr/bin/quiz-classroom")
[ "$folder" = "$work/home/quiz-classroom" ] || fail "the launcher's folder is $folder"
cmp "$folder/quiz_lib.qzl" "$root/usr/share/quiz/demo/quiz_lib.qzl"
[ -w "$folder/students.nam" ] || fail "the classroom's roster is not writable"
[ "$(HOME="$work/home" "$root/usr/bin/quiz-classroom" pwd)" = "$(cd "$folder" && pwd -P)" ] ||
    fail "the launcher does not run the program in the classroom folder"
echo "package: $(basename "$deb") checked"

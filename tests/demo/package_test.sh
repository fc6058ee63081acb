#!/usr/bin/env bash
# The Debian package holds the programs, launcher, menu entries, icon, demo, manual,
# manual pages, copyright and changelog, depends on the libraries the programs link,
# passes lintian, and its programs run from where it puts them.
# Usage: package_test.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
fail() { echo "package: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$work" >"$work/cpack.log") || { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(ls "$work"/quiz_*.deb)
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./||' >"$work/contents"
for path in usr/bin/quizrun usr/bin/quizsmth usr/bin/quiz-classroom usr/bin/quizres usr/bin/quizimg \
            usr/bin/quizlib usr/share/man/man1/quizlib.1.gz usr/share/man/ru/man1/quizlib.1.gz \
            usr/share/man/man1/quizimg.1.gz usr/share/man/ru/man1/quizimg.1.gz \
            usr/share/applications/quizrun.desktop usr/share/applications/quizsmth.desktop \
            usr/share/xsessions/quiz-kiosk.desktop usr/share/quiz/quizrun-autostart.desktop \
            usr/share/metainfo/org.quiz_classroom.quizrun.metainfo.xml \
            usr/share/doc/quiz/docs/keycards/editor-keys.ru.pdf \
            usr/share/doc/quiz/docs/keycards/student-keys.ru.pdf \
            usr/share/doc/quiz/docs/admin-guide.md usr/share/doc/quiz/docs/admin-guide.ru.md \
            usr/share/doc/quiz/docs/teacher-guide.ru.md usr/share/doc/quiz/docs/manual.md \
            usr/share/doc/quiz/docs/development.md \
            usr/share/metainfo/org.quiz_classroom.quizsmth.metainfo.xml \
            usr/share/icons/hicolor/scalable/apps/quiz.svg \
            usr/share/quiz/demo/quiz_lib.qzl usr/share/quiz/demo/QUIZCONF \
            usr/share/quiz/demo/students.nam usr/share/quiz/demo/globe.pcx \
            usr/share/doc/quiz/README.md; do
    grep -qx "$path" "$work/contents" || fail "$path is missing from the package"
done
grep -q '^usr/share/quiz/demo/quizer.res$' "$work/contents" && fail "the demo carries results"
for path in usr/share/doc/quiz/copyright usr/share/doc/quiz/changelog.gz; do
    grep -qx "$path" "$work/contents" || fail "$path is missing from the package"
done
depends=$(dpkg-deb -f "$deb" Depends)
case "$depends" in *libsdl2*) ;; *) fail "Depends lacks SDL2: $depends" ;; esac
case "$depends" in *libgdk-pixbuf*) ;; *) fail "Depends lacks gdk-pixbuf: $depends" ;; esac

root="$work/root"
dpkg-deb -x "$deb" "$root"
for program in quizrun quizsmth quiz-classroom quizres quizimg quizlib; do
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/$program" --version) ||
        fail "$program --version failed"
    case "$out" in *"$program"*) ;; *) fail "$program --version says: $out" ;; esac
done
# The programs are built hardened as Debian's own: relocations bound at start and
# read-only, position-independent, fortified calls.
for program in quizrun quizsmth quizres quizimg quizlib; do
    dynamic=$(readelf -d "$root/usr/bin/$program")
    case "$dynamic" in *"Flags: NOW PIE"*) ;; *) fail "$program is not bound now and PIE" ;; esac
    case "$(nm -D "$root/usr/bin/$program")" in *_chk@*) ;; *) fail "$program has no fortified calls" ;; esac
done
# Every command has its manual page in English and in Russian, each with the same
# sections in the same order.
english="NAME SYNOPSIS DESCRIPTION OPTIONS FILES ENVIRONMENT EXIT STATUS EXAMPLES SEE ALSO"
russian="ИМЯ ОБЗОР ОПИСАНИЕ ПАРАМЕТРЫ ФАЙЛЫ ОКРУЖЕНИЕ СОСТОЯНИЕ ВЫХОДА ПРИМЕРЫ СМОТРИТЕ ТАКЖЕ"
sections() { zcat "$1" | sed -n 's/^\.SH *//p' | tr -d '"' | tr '\n' ' ' | sed 's/ $//'; }
for program in "$root"/usr/bin/*; do
    name=$(basename "$program")
    for page in "usr/share/man/man1/$name.1.gz:$english" "usr/share/man/ru/man1/$name.1.gz:$russian"; do
        file=$root/${page%%:*}
        [ -f "$file" ] || fail "${page%%:*} is missing from the package"
        [ "$(sections "$file")" = "${page#*:}" ] ||
            fail "${page%%:*} has the sections: $(sections "$file")"
    done
done
if command -v lintian >/dev/null; then
    lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 ||
        { cat "$work/lintian.log"; fail "lintian finds errors or warnings"; }
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net --pedantic "$root"/usr/share/metainfo/*.metainfo.xml >"$work/appstream.log" ||
        { cat "$work/appstream.log"; fail "the AppStream metadata does not validate"; }
fi
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$root"/usr/share/applications/*.desktop \
        "$root"/usr/share/xsessions/quiz-kiosk.desktop "$root"/usr/share/quiz/quizrun-autostart.desktop
fi

# The launcher makes the classroom folder from the installed demo and runs there.
folder=$(HOME="$work/home" "$root/usr/bin/quiz-classroom")
[ "$folder" = "$work/home/quiz-classroom" ] || fail "the launcher's folder is $folder"
cmp "$folder/quiz_lib.qzl" "$root/usr/share/quiz/demo/quiz_lib.qzl"
[ -w "$folder/students.nam" ] || fail "the classroom's roster is not writable"
[ "$(HOME="$work/home" "$root/usr/bin/quiz-classroom" pwd)" = "$(cd "$folder" && pwd -P)" ] ||
    fail "the launcher does not run the program in the classroom folder"
echo "package: $(basename "$deb") checked"

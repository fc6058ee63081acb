#!/usr/bin/env bash
# setup.sh run by a user who is not root, on a machine without sudo, with packages
# missing: it names the one apt-get line to run as root and stops with exit code 1,
# building nothing. As root the test runs it as a throwaway user it removes again.
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
user=""
cleanup() {
    [ -n "$user" ] && userdel "$user" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "setup_user_test: $*" >&2; exit 1; }

# A copy of the script alone, and a PATH of the few commands it needs before it
# installs anything, with a dpkg-query that finds no package installed and no sudo.
cp "$source_dir/setup.sh" "$work/setup.sh"
mkdir "$work/bin"
for tool in bash env id grep dirname cat; do
    ln -s "$(command -v "$tool")" "$work/bin/$tool"
done
printf '#!/bin/sh\nexit 1\n' >"$work/bin/dpkg-query"
chmod -R a+rX "$work"
chmod a+x "$work/bin/dpkg-query"

run=(env -i PATH="$work/bin" HOME="$work" bash "$work/setup.sh" build)
if [ "$(id -u)" -eq 0 ]; then
    user=quiz-setup-$$
    useradd --no-create-home --home-dir "$work" --shell /bin/bash "$user"
    run=(setpriv --reuid "$user" --regid "$user" --clear-groups "${run[@]}")
fi
status=0
"${run[@]}" >"$work/out" 2>"$work/err" || status=$?
cat "$work/err"
[ "$status" -eq 1 ] || fail "exit code $status, not 1"
grep -q 'apt-get update && apt-get install -y --no-install-recommends .*libsdl2-dev' "$work/err" ||
    fail "the apt-get line to run as root is not said"
grep -q 'then run ./setup.sh build again' "$work/err" || fail "what to do after is not said"
grep -q 'command not found' "$work/err" && fail "a command was missing"
[ ! -e "$work/build" ] || fail "it built although packages are missing"
echo "setup_user_test: passed"

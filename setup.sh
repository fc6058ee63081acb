#!/usr/bin/env bash
# Installs the Debian packages the build needs when they are missing, builds,
# and then runs what was asked:
#   ./setup.sh run    build and start quizrun on the demo classroom
#   ./setup.sh test   build and run the tests
#   ./setup.sh build  build only
set -euo pipefail
cd "$(dirname "$0")"

BUILD_PACKAGES=(
    cmake
    g++
    make
    pkg-config
    libsdl2-dev
    libx11-dev
    libpng-dev
    libjpeg62-turbo-dev
    libxlsxwriter-dev
    libxml2-dev
    zlib1g-dev
    libgdk-pixbuf-2.0-dev
    console-data
    hershey-fonts-data
    libsodium-dev
    libcpp-httplib-dev
)
# The tests, benchmarks and the picture quality measure need these besides.
TEST_PACKAGES=(
    strace
    googletest
    libgtest-dev
    libbenchmark-dev
    liblcms2-dev
    libxtst-dev
    xvfb
    xauth
    xdotool
    x11-utils
    imagemagick
    netpbm
    x11-xkb-utils
    dpkg-dev
    desktop-file-utils
    appstream
    clang
    clang-14
    clang-format
    libclang-rt-14-dev
    lintian
    python3-openpyxl
    chromium
    fonts-dejavu-core
    poppler-utils
)

install_missing() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "setup: these Debian packages are missing: ${missing[*]}" >&2
            echo "setup: there is no sudo here; install them as root with" >&2
            echo "    apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
            echo "setup: then run ./setup.sh ${command} again" >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    echo "setup: installing ${missing[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# The programs alone, or (with -DBUILD_TESTING=ON) the tests and benchmarks too, which
# need the test packages.
build() {
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build build -j"$(nproc)"
}

# build_also FOLDER CC CXX OPTIONS...: the whole tree in another configuration, warnings
# as errors.
build_also() {
    local folder=$1
    CC=$2 CXX=$3 cmake -S . -B "$folder" -DQUIZ_WERROR=ON "${@:4}" >/dev/null
    cmake --build "$folder" -j"$(nproc)"
}

command=${1:-build}
case "$command" in
    run)
        install_missing "${BUILD_PACKAGES[@]}"
        build -DBUILD_TESTING=OFF
        # The try-out runs in a copy, so the demo that gets installed stays as built;
        # whatever the classroom already holds (results, roster, edited tasks) is kept.
        mkdir -p build/classroom
        cp -Rn build/demo/. build/classroom/
        if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QUIZ_VIDEO:-}" ]; then
            echo "setup: no display to open a window on; see README.md for the headless mode" >&2
            exit 1
        fi
        cd build/classroom
        exec ../runner/quizrun
        ;;
    test)
        install_missing "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
        # The tree's shape first, before anything is built: every C++ file formatted,
        # every namespace its folder's.
        .ci/check-format
        .ci/check-namespaces
        build -DQUIZ_WERROR=ON -DBUILD_TESTING=ON
        # A test that fails in the crowd of the parallel run is run once more alone: the
        # window tests under a window manager have failed so now and then (the kiosk
        # test under openbox, its runner's window up but its event log still empty).
        # A fault that fails alone too still fails the command.
        ctest --test-dir build --output-on-failure -j"$(nproc)" ||
            ctest --test-dir build --output-on-failure --rerun-failed
        # Every configuration a user is told to build, warnings as errors: the default
        # (above) and Release, with GCC and with clang. The others are built, not run.
        build_also build-release gcc g++ -DCMAKE_BUILD_TYPE=Release
        build_also build-clang clang-14 clang++-14 -DCMAKE_BUILD_TYPE=
        build_also build-clang-release clang-14 clang++-14 -DCMAKE_BUILD_TYPE=Release
        # The readers and the platform once more under the address and
        # undefined-behaviour sanitizers.
        cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DQUIZ_SANITIZE=ON \
              -DQUIZ_WERROR=ON >/dev/null
        cmake --build build-sanitize -j"$(nproc)" --target platform_tests window_tests \
              library_tests picture_tests results_tests reliability_tests fuzz_replays
        build-sanitize/tests/platform/platform_tests --gtest_brief=1
        build-sanitize/tests/platform/window_tests --gtest_brief=1
        build-sanitize/tests/library/library_tests --gtest_brief=1
        build-sanitize/tests/library/picture/picture_tests --gtest_brief=1
        build-sanitize/tests/results/results_tests --gtest_brief=1
        # Reliability under the sanitizers: the kept fuzz inputs replayed, the editor's
        # monkey test, many runners at once, write faults, a day in the classroom. Then
        # every fuzz harness for a minute, all at once (QUIZ_LONG_RUNS=1: the long runs).
        ctest --test-dir build-sanitize -R '^fuzz_' --output-on-failure
        build-sanitize/tests/reliability/reliability_tests --gtest_brief=1 \
            --gtest_filter=-ClassroomDay.*
        # The day of 2 000 students on a RAM disk where the machine has one: the plain
        # build above waited for its 16 000 commits to the disk, here the sanitizers
        # watch the memory of its 2 000 turns.
        day_folder=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
        trap 'rm -rf "$day_folder"' EXIT
        TEST_TMPDIR=$day_folder build-sanitize/tests/reliability/reliability_tests \
            --gtest_brief=1 --gtest_filter='ClassroomDay.*'
        fuzz/run_fuzzers.sh
        ;;
    build)
        install_missing "${BUILD_PACKAGES[@]}"
        build -DBUILD_TESTING=OFF
        ;;
    *)
        echo "usage: ./setup.sh run|test|build" >&2
        exit 2
        ;;
esac

#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds everything and runs the tests, then builds and runs them again
# under the sanitizers. Arguments go to CTest; CMAKE_BUILD_PARALLEL_LEVEL holds every step to that many jobs.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source tools/setup.sh

install_packages test

echo "Checking the formatting."
find . -path './build*' -prune -o -path './.*' -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0 |
  xargs -0 -n 50 -P "$(job_count)" clang-format --dry-run --Werror

build_release ON

# The tests get no display, no sound card and none of the player's saves.
XDG_DATA_HOME=$(mktemp -d)
trap 'rm -rf "$XDG_DATA_HOME"' EXIT
export XDG_DATA_HOME SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null
unset DISPLAY WAYLAND_DISPLAY
ctest --test-dir build --parallel "$(job_count)" --output-on-failure --no-tests=error "$@"

# The same tests and trials again under the address and undefined-behaviour sanitizers, which stop at the first fault.
build_sanitized
ctest --test-dir build-sanitize --parallel "$(job_count)" --output-on-failure --no-tests=error "$@"

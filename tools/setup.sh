# shellcheck shell=bash
# What play.sh and test.sh share. They source it from the project's root.

# Prints the packages that "play" or "test" needs.
needed_packages() {
  local stop='/^\[test\]/Q'
  [ "$1" = test ] && stop='/^\[test\]/d'
  sed -e "$stop" -e '/^#/d' -e '/^$/d' tools/packages.txt
}

# Installs those that are missing. On a system without apt it lists them, and the build says what it cannot find.
install_packages() {
  local needed missing=() as_root=() package
  mapfile -t needed < <(needed_packages "$1")
  if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian. Quillmere needs your system's equivalents of: ${needed[*]}"
    return
  fi

  for package in "${needed[@]}"; do
    [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) == *"ok installed"* ]] || missing+=("$package")
  done
  [ ${#missing[@]} = 0 ] && return

  if [ "$(id -u)" != 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "Packages are missing and there is no sudo. As root, run: apt-get install ${missing[*]}" >&2
      exit 1
    fi
    as_root=(sudo)
  fi
  echo "Installing${as_root:+ through sudo}: ${missing[*]}"
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# How many jobs the builds, the format check and the tests run at once: CMAKE_BUILD_PARALLEL_LEVEL, which CMake's
# builds read themselves, or one for each core.
job_count() {
  echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
}

# Builds the release preset in build/, with the tests ON or OFF.
build_release() {
  echo "Building Quillmere. The first time takes a few minutes."
  cmake --preset release -DQUILLMERE_TESTS="$1" --log-level=WARNING
  cmake --build --preset release --parallel "$(job_count)"
}

# Builds the sanitize preset in build-sanitize/, with the tests. It reuses the pictures and music that the release
# build baked, which are the same, rather than baking them again.
build_sanitized() {
  echo "Building Quillmere with the address and undefined-behaviour sanitizers."
  local cache
  for cache in tools/bake/cache tools/bake/audio/cache; do
    if [ -d "build/$cache" ] && [ ! -e "build-sanitize/$cache" ]; then
      mkdir -p "build-sanitize/$(dirname "$cache")"
      cp -r "build/$cache" "build-sanitize/$cache"
    fi
  done
  cmake --preset sanitize -DQUILLMERE_TESTS=ON --log-level=WARNING
  cmake --build --preset sanitize --parallel "$(job_count)"
}

#!/usr/bin/env bash
# Installs, with apt-get, only what this machine still lacks to build and test the plug-in.
# Safe to run again: when everything is present it does nothing.
set -euo pipefail

# Debian package -> a file that proves it is installed.
packages=(
  "cmake:/usr/bin/cmake"
  "g++:/usr/bin/g++"
  "make:/usr/bin/make"
  "pkg-config:/usr/bin/pkg-config"
  "libgtest-dev:/usr/include/gtest/gtest.h"
  "libgmock-dev:/usr/include/gmock/gmock.h"
  "googletest:/usr/src/googletest/CMakeLists.txt"
  "libbenchmark-dev:/usr/include/benchmark/benchmark.h"
  "g++-mingw-w64-x86-64-posix:/usr/bin/x86_64-w64-mingw32-g++-posix"
  "binutils-mingw-w64-x86-64:/usr/bin/x86_64-w64-mingw32-dlltool"
  "wine:/usr/bin/wine"
  "wine64:/usr/lib/wine/wine64"
  "xvfb:/usr/bin/xvfb-run"
  "xauth:/usr/bin/xauth"
  "libcairo2-dev:/usr/include/cairo/cairo.h"
  "libpango1.0-dev:/usr/include/pango-1.0/pango/pangocairo.h"
  "libfontconfig-dev:/usr/include/fontconfig/fontconfig.h"
  "libwebp-dev:/usr/include/webp/mux.h"
  "fonts-dejavu-core:/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
  "fonts-liberation2:/usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf"
  "fonts-dejavu-extra:/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf"
  "fonts-urw-base35:/usr/share/fonts/opentype/urw-base35/URWBookman-Demi.otf"
  "fonts-wqy-zenhei:/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc"
  "clang:/usr/bin/clang++"
  "libclang-rt-14-dev:/usr/lib/llvm-14/lib/clang/14.0.6/lib/linux/libclang_rt.fuzzer-x86_64.a"
  "git:/usr/bin/git"
  "pandoc:/usr/bin/pandoc"
  "zip:/usr/bin/zip"
  "unzip:/usr/bin/unzip"
  "strip-nondeterminism:/usr/bin/strip-nondeterminism"
  "libarchive-zip-perl:/usr/bin/crc32"
  "libsdl2-dev:/usr/include/SDL2/SDL.h"
  "libxxhash-dev:/usr/include/xxhash.h"
  "xdotool:/usr/bin/xdotool"
  "imagemagick:/usr/bin/import"
  "clang-format-14:/usr/bin/clang-format-14"
)

missing=()
for entry in "${packages[@]}"; do
  package=${entry%%:*}
  proof=${entry#*:}
  [ -e "$proof" ] || missing+=("$package")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup: installing ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  as_root=(sudo -n)
else
  echo "setup: these Debian packages are missing: ${missing[*]}" >&2
  echo "setup: run this script as root or with sudo rights, or install them by hand." >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
if ! "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"; then
  "${as_root[@]}" apt-get update
  "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

#!/usr/bin/env bash
# Builds the Debian package of Vokaro (a release build installed under /usr,
# with Debian's hardening flags) into build/package, and checks it with
# lintian; exits non-zero when lintian reports an error.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
# dpkg-buildflags maps the current folder out of the debug paths; the same
# folder each time keeps the flags, and the build, unchanged.
cd "$root"
build="$root/build/package"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DVOKARO_BENCHMARKS=OFF -DCMAKE_UNITY_BUILD=ON \
    -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
cmake --build "$build"
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB)
deb=$(ls "$build"/*.deb)
lintian --fail-on error "$deb"
echo "Package: $deb"

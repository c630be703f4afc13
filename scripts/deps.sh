#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing.
set -euo pipefail

packages=(cmake g++ ninja-build qt6-base-dev fonts-liberation2
          # links the dev and test builds quicker
          lld
          # Speak: Qt TextToSpeech (Debian's CMake files for it need Qt's
          # QmlIntegration, which qt6-speech-dev does not pull in), the
          # speechd engine and a voice to try it with
          qt6-speech-dev qt6-declarative-dev qt6-speech-speechd-plugin speech-dispatcher-espeak-ng
          # vokaro-verbs reads .xlsx and .ods tables
          libquazip1-qt6-dev
          # the layout and naming checks
          clang-format clang-tidy python3
          # the window icon; packaging and the checks of the installed files
          librsvg2-bin dpkg-dev file desktop-file-utils appstream lintian
          # a real X server for the installed program's message box; the
          # manual page as readers see it
          xvfb man-db
          # the translations: lupdate and lrelease, and Qt's own texts
          qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
          # the benchmarks
          libbenchmark-dev
          # the screen-reader test: Orca on a private accessibility bus,
          # its speech written to a file, keys typed as a learner does
          orca speech-dispatcher at-spi2-core dbus-daemon xdotool procps)
# scripts/fuzz.sh needs clang and its libFuzzer as well.
[ "${1:-}" = fuzz ] && packages+=(clang libclang-rt-dev)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"

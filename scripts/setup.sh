#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, and any named as
# arguments (scripts/fuzz.sh adds clang); skips what is there.
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config ccache libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-translations-l10n zlib1g-dev libjpeg-dev libpugixml-dev unzip fonts-ipafont-gothic fonts-ipafont-mincho poppler-utils python3-ezdxf "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# The Windows Japanese faces that the Word reports name, taken by the IPA
# faces on this desktop (for a word processor opening a report).
fonts_conf=platform/qt/talusk-fonts.conf
fonts_target=/etc/fonts/conf.d/65-talusk-fonts.conf
cd "$(dirname "$0")/.."
if [ -d /etc/fonts/conf.d ] && ! cmp -s "$fonts_conf" "$fonts_target"; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO install -m 644 "$fonts_conf" "$fonts_target"
fi

#!/usr/bin/env bash
# Installs the Debian packages the diary needs to build, run and test.
# Runs apt-get only when something is missing; as root or through sudo.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-webengine-dev qt6-webchannel-dev qt6-multimedia-dev libqt6opengl6-dev
  libsqlite3-dev sqlite3 libpng-dev libgtest-dev libgmock-dev libbenchmark-dev libasan8 libubsan1
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  fonts-noto-cjk fonts-wqy-zenhei fonts-arphic-ukai qt6-translations-l10n
  libcups2-dev cups printer-driver-cups-pdf poppler-utils
  xvfb xauth dbus-daemon
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"

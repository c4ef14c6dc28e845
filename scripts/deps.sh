#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the programs need.
# Quick no-op when everything is present already: after a complete check it
# leaves a stamp, and while neither the package database nor this list has
# changed since, it looks no further.
set -euo pipefail

packages=(
  cmake g++ make ninja-build pkg-config
  qtbase5-dev qtbase5-dev-tools qttools5-dev-tools qttools5-dev
  libqt5sql5-mysql libqt5svg5-dev qttranslations5-l10n
  mariadb-server mariadb-client
  libspdlog-dev
  xvfb xauth fonts-dejavu-core fonts-wqy-microhei
  clang libclang-rt-14-dev
)

stamp=${ORVEL_DEPS_STAMP:-${XDG_CACHE_HOME:-$HOME/.cache}/orvel/deps-ok}
status=/var/lib/dpkg/status
if [ -f "$stamp" ] && [ "$stamp" -nt "$status" ] && [ "$stamp" -nt "$0" ]; then
  exit 0
fi

# One query for the whole list; a package dpkg does not know is missing too.
installed=$(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null \
            | awk '$NF == "installed" && $(NF-1) == "ok" { print $1 }' || true)
missing=()
for p in "${packages[@]}"; do
  if ! grep -qx -- "$p" <<<"$installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  # Debian starts the packaged server on install; this project runs its own private ones.
  if command -v systemctl >/dev/null 2>&1; then $SUDO systemctl disable --now mariadb >/dev/null 2>&1 || true; fi
fi

mkdir -p "$(dirname "$stamp")" 2>/dev/null && touch "$stamp" 2>/dev/null || true

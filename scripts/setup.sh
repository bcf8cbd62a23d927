#!/usr/bin/env bash
# Installs, from Debian's packages, everything the build, the program and the tests need.
# Idempotent: quiet and quick when everything is already there.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ ccache pkg-config mold
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
  qt6-5compat-dev qtkeychain-qt6-dev libsecret-1-0 libicu-dev
  # translation catalogues (lupdate, lrelease) and Qt's own for its standard texts
  qt6-l10n-tools qt6-translations-l10n
  libx11-dev libxext-dev libxrandr-dev libgl-dev
  # audio (libpulse: PulseAudio or PipeWire's pulse server)
  libpulse-dev
  # contacts (evolution-data-server's address books and vCard files)
  libebook1.2-dev evolution-data-server
  # calendars: the desktop's calendar server (libecal) and .ics files (libical)
  libecal2.0-dev libedataserver1.2-dev libical-dev
  # daily tiles: voice memos (Qt Multimedia capture, FFmpeg's AAC), QR codes, theme sounds
  qt6-multimedia-dev libavcodec-dev libavformat-dev libavutil-dev libqrencode-dev libcanberra-dev
  # language guessing for translation (its language models come with the library)
  libexttextcat-dev libexttextcat-2.0-0 libexttextcat-data
  # unread mail from Evolution's folder summaries
  libsqlite3-dev
  # run time: Qt Quick modules the views import
  qml6-module-qtquick qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
  qml6-module-qtquick-controls qml6-module-qtquick-templates qml6-module-qtquick-layouts
  qml6-module-qtquick-shapes qml6-module-qtquick-window qml6-module-qtquick-dialogs
  qml6-module-qt5compat-graphicaleffects qt6-qpa-plugins
  fonts-material-design-icons-iconfont fonts-dejavu-core fonts-noto-color-emoji
  # run time: the desktop's default applications (xdg-mime) and launching them (gio);
  # display arrangement (xrandr)
  xdg-utils libglib2.0-bin x11-xserver-utils
  # run time: phone batteries (loaded when present; usbmuxd finds the phones)
  libimobiledevice6 libplist3 usbmuxd
  # fuzzing (scripts/fuzz.sh): clang with libFuzzer and the sanitizer runtimes
  clang libclang-rt-14-dev
  # run time: the end-of-focus sound, Do Not Disturb on GNOME
  libcanberra-pulse sound-theme-freedesktop gsettings-desktop-schemas
  # benchmarks and the test world: the loopback web server
  python3
  tzdata
  # the test world's British locale (generated where the machine has not got it)
  locales
  # tests
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils xdotool dbus gnome-keyring evolution-data-server
  pulseaudio pulseaudio-utils zbar-tools
  xserver-xorg-core xserver-xorg-video-dummy
  # tests: calendar and contact files other programs' authors wrote, read by our readers
  evolution-data-server-tests python3-icalendar
  # tests: offline translation (the engine and its Spanish-English pair)
  apertium apertium-eng-spa
  # files: file icons (Adwaita when no theme is named), WebP and TIFF photos, the file-name index
  adwaita-icon-theme qt6-image-formats-plugins plocate
  # window lists on Wayland: the client library, the protocol files and their scanner
  libwayland-dev libwayland-bin librust-wayland-protocols-dev plasma-wayland-protocols
  # tests: a headless compositor and a native Wayland client to list
  sway foot
  # the Debian package (scripts/package.sh: dpkg-shlibdeps) and its checks
  dpkg-dev lintian desktop-file-utils appstream
)

# One query for the whole list: a query per package cost seconds at every test and fuzz run.
declare -A installed=()
while read -r name status; do
  [ "$status" = "install ok installed" ] && installed[$name]=1
done < <(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for p in "${packages[@]}"; do
  [ -n "${installed[$p]:-}" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}"
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null

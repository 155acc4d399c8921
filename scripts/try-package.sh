#!/usr/bin/env bash
# Tries the Debian package as a new user would: builds a fresh Debian 12
# root from Debian's archive, installs the package there with apt, and, as
# an ordinary user under Xvfb, starts the program through its desktop
# entry's command, goes through the first start (new local database with
# demo data), reads the Admin password from the clipboard, logs in and
# takes screenshots of each step. Needs root (debootstrap, chroot).
#
#   scripts/try-package.sh PACKAGE.deb [ROOT_FOLDER] [SHOTS_FOLDER]
set -euo pipefail
DEB=$(realpath "$1")
ROOTFS=${2:-/var/tmp/tremola-try-root}
SHOTS=$(realpath -m "${3:-/work/shots/package}")
MIRROR=${DEBIAN_MIRROR:-http://deb.debian.org/debian}
mkdir -p "$SHOTS"

if [ ! -x "$ROOTFS/usr/bin/apt-get" ]; then
  rm -rf "$ROOTFS"
  debootstrap --variant=minbase bookworm "$ROOTFS" "$MIRROR"
fi
mounts=(proc sys dev dev/pts)
cleanup() {
  for ((i=${#mounts[@]}-1; i>=0; i--)); do umount -l "$ROOTFS/${mounts[$i]}" 2>/dev/null || true; done
}
trap cleanup EXIT
mount -t proc proc "$ROOTFS/proc"
mount --rbind /sys "$ROOTFS/sys"
mount --rbind /dev "$ROOTFS/dev"
mount -t devpts devpts "$ROOTFS/dev/pts" 2>/dev/null || true
cp /etc/resolv.conf "$ROOTFS/etc/resolv.conf"
cp "$DEB" "$ROOTFS/tmp/tremola.deb"

in_root() { chroot "$ROOTFS" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }
in_root apt-get update -q
# The package with what it depends on, as apt resolves it; then only what
# this script needs to drive a desktop session.
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q ./tmp/tremola.deb
in_root dpkg -s tremola | grep -E '^(Version|Depends)'
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
  xvfb xdotool xclip x11-apps imagemagick fonts-dejavu-core
id clerk >/dev/null 2>&1 || true
in_root id clerk >/dev/null 2>&1 || in_root useradd -m -s /bin/bash clerk

EXEC=$(in_root sed -n 's/^Exec=//p' /usr/share/applications/tremola.desktop)
cat > "$ROOTFS/tmp/session.sh" <<SESSION
#!/bin/bash
# Runs as the clerk: a display, the program from its desktop entry, and the
# keys a user would press.
set -u
export DISPLAY=:77 LANG=pl_PL.UTF-8 LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb
rm -rf ~/.local/share/Tremola       # a new user: no settings, no database
Xvfb :77 -screen 0 1280x900x24 -nolisten tcp &
sleep 2
shot() { sleep 2; xwd -root -silent | convert xwd:- png:/tmp/shots/\$1.png; }
$EXEC > /tmp/shots/program.log 2>&1 &
# Waits for a window by its title and gives it the keyboard (no window
# manager runs here).
focus() { local w; w=\$(xdotool search --sync --name "\$1" | head -1); xdotool windowfocus --sync "\$w"; sleep 1; }
focus "pierwsze uruchomienie"
shot 01-first-start
xdotool key Return                 # Continue: a new local database with demo data
focus "Hasło administratora"
shot 02-admin-password
xdotool key ctrl+a ctrl+c          # the password field has the focus
sleep 1
xclip -o -selection clipboard > /tmp/shots/password.txt
xdotool key Return                 # "I have noted it"
focus "^Tremola\$"
shot 03-login
xdotool type --delay 60 Admin
xdotool key Tab
xdotool type --delay 60 "\$(cat /tmp/shots/password.txt)"
shot 04-login-filled
xdotool key Return
sleep 15
shot 05-main-window
xdotool key alt+F4
sleep 3
ls -l ~/.local/share/Tremola ~/.local/share/Tremola/Database > /tmp/shots/data-folder.txt 2>&1
SESSION
chmod 755 "$ROOTFS/tmp/session.sh"
rm -rf "$ROOTFS/tmp/shots"; mkdir -p "$ROOTFS/tmp/shots"; chmod 777 "$ROOTFS/tmp/shots"
rm -f "$ROOTFS/tmp/.X77-lock" "$ROOTFS/tmp/.X11-unix/X77"
mkdir -p "$ROOTFS/tmp/.X11-unix" && chmod 1777 "$ROOTFS/tmp/.X11-unix"
in_root timeout 400 su clerk -c /tmp/session.sh || true
pkill -f "Xvfb :77" 2>/dev/null || true
rm -f "$ROOTFS/tmp/shots/password.txt"
cp "$ROOTFS"/tmp/shots/* "$SHOTS"/
echo "Screenshots and logs in $SHOTS"

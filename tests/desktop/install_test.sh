#!/bin/sh
# The game installed into a fresh prefix as a player would install it, then started from its
# desktop entry's command line and played headless (SDL's dummy drivers) by a player with an
# empty home: the files in their places, the per-user folders made, a recorded session that
# replays, and a clear message when the data are gone.
#   install_test.sh BUILD_DIR
set -eu
build=$1
root=$(mktemp -d "${TMPDIR:-/tmp}/kelvo-install-XXXXXX")
trap 'chmod -R u+w "$root"; rm -rf "$root"' EXIT
prefix=$root/prefix
fail() { echo "install test: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

for program in kelvo kelvobhc kelvo-uninstall; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is missing"
done
for data in EGAVGA.BGI README.TXT apache.oso dmintro.ouu; do
  [ -f "$prefix/share/kelvo/$data" ] || fail "share/kelvo/$data is missing"
done
[ ! -e "$prefix/bin/EGAVGA.BGI" ] || fail "data beside the programs"
for size in 16 24 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/kelvo.png
  [ -f "$icon" ] || fail "no icon of $size"
  # The PNG signature, then the header's width and height as 32-bit big-endian numbers.
  header=$(od -An -tx1 -N24 "$icon" | tr -d ' \n')
  hex=$(printf '%08x' "$size")
  [ "$header" = "89504e470d0a1a0a0000000d49484452$hex$hex" ] || fail "icon $size is not a ${size}x${size} PNG"
done
metainfo=$prefix/share/metainfo/kelvo.metainfo.xml
grep -q '<launchable type="desktop-id">kelvo.desktop</launchable>' "$metainfo" ||
  fail "the metainfo does not launch kelvo.desktop"
if command -v xmllint >/dev/null; then xmllint --noout "$metainfo"; fi

# The shared folders are not the player's.
chmod -R a-w "$prefix/share/kelvo"
home=$root/home
mkdir "$home"
unset XDG_CONFIG_HOME XDG_DATA_HOME
export HOME="$home" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
for edition in kelvo kelvobhc; do
  entry=$prefix/share/applications/$edition.desktop
  [ -f "$entry" ] || fail "no desktop entry $edition.desktop"
  command=$(sed -n 's/^Exec=//p' "$entry")
  [ "$command" = "$prefix/bin/$edition" ] || fail "$edition.desktop starts '$command'"
  grep -q '^Icon=kelvo$' "$entry" || fail "$edition.desktop has no icon"
  version=$($command --version)
  case $version in "Kelvo "*1*) ;; *) fail "$edition --version says '$version'" ;; esac
done

# A player starts the game, leaves it running a moment and ends it as the desktop does when
# the session ends (SDL takes the signal as the window's close).
command=$(sed -n 's/^Exec=//p' "$prefix/share/applications/kelvo.desktop")
$command --record "$root/session.txt" 2>"$root/stderr" &
game=$!
sleep 2
kill -TERM $game
status=0
wait $game || status=$?
[ $status -eq 0 ] || fail "the game ended with $status: $(cat "$root/stderr")"
[ ! -s "$root/stderr" ] || fail "the game said: $(cat "$root/stderr")"
[ -f "$home/.config/kelvo/kelvo.cfg" ] || fail "no progress file in ~/.config/kelvo"
[ -d "$home/.local/share/kelvo" ] || fail "no folder for the hall of fame in ~/.local/share"
[ "$(tail -n 1 "$root/session.txt")" = close ] || fail "the recorded session does not end in its close"

# The recording plays again on the installed data and ends where the game ended.
replayed=$("$build/bin/kelvo-replay" --game-dir "$prefix/share/kelvo" "$root/session.txt")
closed=$(sed -n 's/^wait //p' "$root/session.txt" | awk '{ sum += $1 } END { print sum + 0 }')
[ "$replayed" = "exit 0 at $closed ms" ] || fail "the replay ended '$replayed', not at $closed ms"

# Without its data the game names the folder it looked in and does not start.
chmod u+w "$prefix/share"
mv "$prefix/share/kelvo" "$prefix/share/kelvo-moved"
status=0
"$prefix/bin/kelvo" 2>"$root/stderr" || status=$?
[ $status -eq 1 ] || fail "without its data the game ended with $status"
grep -q "$prefix/share/kelvo holds EGAVGA.BGI" "$root/stderr" ||
  fail "the message does not name the folder: $(cat "$root/stderr")"
echo "installed, started, recorded and replayed in $prefix"

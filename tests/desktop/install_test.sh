#!/bin/sh
# The game installed into a fresh prefix as a player would install it, then started from its
# desktop entry's command line and played headless (SDL's dummy drivers) by a player with an
# empty home: the files in their places, the per-user folders made, a recorded session that
# replays on the installed replay runner, and a clear message when the data are gone.
#   install_test.sh BUILD_DIR APP_ID
set -eu
build=$1
app_id=$2
root=$(mktemp -d "${TMPDIR:-/tmp}/kelvo-install-XXXXXX")
trap 'chmod -R u+w "$root"; rm -rf "$root"' EXIT
prefix=$root/prefix
fail() { echo "install test: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

for program in kelvo kelvobhc kelvoen kelvo-uninstall kelvo-replay; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is missing"
done
for data in EGAVGA.BGI README.TXT apache.oso dmintro.ouu USA1en.oud usa2en.oud; do
  [ -f "$prefix/share/kelvo/$data" ] || fail "share/kelvo/$data is missing"
done
[ ! -e "$prefix/bin/EGAVGA.BGI" ] || fail "data beside the programs"
for size in 16 24 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png
  [ -f "$icon" ] || fail "no icon of $size"
  # The PNG signature, then the header's width and height as 32-bit big-endian numbers.
  header=$(od -An -tx1 -N24 "$icon" | tr -d ' \n')
  hex=$(printf '%08x' "$size")
  [ "$header" = "89504e470d0a1a0a0000000d49484452$hex$hex" ] || fail "icon $size is not a ${size}x${size} PNG"
done

# The shared folders are not the player's.
chmod -R a-w "$prefix/share/kelvo"
home=$root/home
mkdir "$home"
unset XDG_CONFIG_HOME XDG_DATA_HOME
export HOME="$home" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
for edition in kelvo:$app_id kelvobhc:$app_id.bhc kelvoen:$app_id.en; do
  program=${edition%%:*}
  entry=$prefix/share/applications/${edition#*:}.desktop
  [ -f "$entry" ] || fail "no desktop entry for $program at $entry"
  command=$(sed -n 's/^Exec=//p' "$entry")
  [ "$command" = "$prefix/bin/$program" ] || fail "$entry starts '$command'"
  grep -q "^Icon=$app_id\$" "$entry" || fail "$entry has not the icon $app_id"
  desktop-file-validate "$entry" || fail "$entry is no valid desktop entry"
  version=$($command --version)
  case $version in "Kelvo "*1*) ;; *) fail "$program --version says '$version'" ;; esac
done

# A bad command line prints the usage and ends with 2 (a word after -- too), -V and -h answer
# in a group; a recording that cannot be written stops the game before it starts.
status=0
"$prefix/bin/kelvo" --scale 0 2>"$root/stderr" || status=$?
[ $status -eq 2 ] && grep -q '^usage: kelvo ' "$root/stderr" || fail "a bad --scale ended with $status"
status=0
"$prefix/bin/kelvobhc" -f -- game.txt 2>"$root/stderr" || status=$?
[ $status -eq 2 ] && grep -q '^kelvobhc: unknown option game.txt$' "$root/stderr" ||
  fail "a word after -- ended with $status: $(cat "$root/stderr")"
[ "$("$prefix/bin/kelvobhc" -fV)" = "Kelvo BHC $("$prefix/bin/kelvo" -V | cut -d' ' -f2)" ] ||
  fail "kelvobhc -fV says '$("$prefix/bin/kelvobhc" -fV)'"
[ "$("$prefix/bin/kelvoen" -fV)" = "Kelvo EN $("$prefix/bin/kelvo" -V | cut -d' ' -f2)" ] ||
  fail "kelvoen -fV says '$("$prefix/bin/kelvoen" -fV)'"
"$prefix/bin/kelvo" -fh | grep -q "^usage: kelvo " || fail "kelvo -fh prints no usage"
status=0
"$prefix/bin/kelvo" --record "$root/no/such/folder/s.txt" 2>"$root/stderr" || status=$?
[ $status -eq 1 ] && grep -q "cannot write the recording $root/no/such/folder/s.txt" "$root/stderr" ||
  fail "an unwritable recording ended with $status: $(cat "$root/stderr")"
[ ! -e "$home/.config/kelvo" ] || fail "the game started before it found it cannot record"

# A player starts the game, leaves it running a moment and ends it as the desktop does when
# the session ends (SDL takes the signal as the window's close).
command=$(sed -n 's/^Exec=//p' "$prefix/share/applications/$app_id.desktop")
$command --record "$root/session.txt" 2>"$root/stderr" &
game=$!
# The game has its window once it has read (and made) its progress file.
waited=0
while [ ! -f "$home/.config/kelvo/kelvo.cfg" ] && [ $waited -lt 200 ]; do
  sleep 0.1
  waited=$((waited + 1))
done
sleep 1
kill -TERM $game
status=0
wait $game || status=$?
[ $status -eq 0 ] || fail "the game ended with $status: $(cat "$root/stderr")"
[ ! -s "$root/stderr" ] || fail "the game said: $(cat "$root/stderr")"
[ -f "$home/.config/kelvo/kelvo.cfg" ] || fail "no progress file in ~/.config/kelvo"
[ -d "$home/.local/share/kelvo" ] || fail "no folder for the hall of fame in ~/.local/share"
[ "$(tail -n 1 "$root/session.txt")" = close ] || fail "the recorded session does not end in its close"

# The recording plays again on the installed runner, which takes the installed data, and ends
# where the game ended.
replayed=$("$prefix/bin/kelvo-replay" "$root/session.txt")
closed=$(sed -n 's/^wait //p' "$root/session.txt" | awk '{ sum += $1 } END { print sum + 0 }')
[ "$replayed" = "exit 0 at $closed ms" ] || fail "the replay ended '$replayed', not at $closed ms"

# With the title's explosions gone from the installed data, the installed runner shows the
# title as the build's runner shows it on those data, and not as on the build's own.
chmod u+w "$prefix/share/kelvo"
rm "$prefix/share/kelvo/svyb.oso"
mkdir "$root/shots"
title='wait 10000\nshot title.png\nclose\n'
printf "$title" | "$prefix/bin/kelvo-replay" --out "$root/shots" - >/dev/null
mv "$root/shots/title.png" "$root/installed.png"
printf "$title" | "$build/bin/kelvo-replay" --game-dir "$prefix/share/kelvo" --out "$root/shots" - \
  >/dev/null
cmp -s "$root/installed.png" "$root/shots/title.png" ||
  fail "the installed runner does not play on the installed data"
printf "$title" | "$build/bin/kelvo-replay" --out "$root/shots" - >/dev/null
! cmp -s "$root/installed.png" "$root/shots/title.png" || fail "the title looks the same without svyb.oso"

# Without its data the game names the folder it looked in and does not start.
chmod u+w "$prefix/share"
mv "$prefix/share/kelvo" "$prefix/share/kelvo-moved"
status=0
"$prefix/bin/kelvo" 2>"$root/stderr" || status=$?
[ $status -eq 1 ] || fail "without its data the game ended with $status"
grep -q "$prefix/share/kelvo holds EGAVGA.BGI" "$root/stderr" ||
  fail "the message does not name the folder: $(cat "$root/stderr")"
echo "installed, started, recorded and replayed in $prefix"

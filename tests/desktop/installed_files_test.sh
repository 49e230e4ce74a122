#!/bin/bash
# What the install puts beside the programs, read by the tools a player has: the game installed
# into ~/.local of an empty home (as ./dev install does), `man` finds each manual page by the
# PATH and groff and mandoc find nothing to warn of; the pages list every option that the
# programs' --help lists, and the game's page its keys, files and exit codes; bash-completion
# loads the completions by itself and they offer the options, their values and file names; the
# AppStream metainfo validates and names the desktop entries, icons and version installed.
#   installed_files_test.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
app_id=$2
root=$(mktemp -d "${TMPDIR:-/tmp}/kelvo-files-XXXXXX")
trap 'rm -rf "$root"' EXIT
fail() { echo "installed files test: $*" >&2; exit 1; }

home=$root/home
prefix=$home/.local
cmake --install "$build" --prefix "$prefix" >/dev/null
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_DATA_DIRS BASH_COMPLETION_USER_DIR MANPATH
export HOME=$home PATH=$prefix/bin:$PATH LC_ALL=C.UTF-8

# --- The manual pages -------------------------------------------------------------------------

# The page as `man` shows it in a wide terminal, unhyphenated, so that each tag is one line.
page() { MANWIDTH=200 man --nh --nj -P cat "$1" 2>/dev/null; }
# The lines of one section of a shown page.
section() { awk -v name="$1" '/^[A-Z]/ { on = ($0 == name) } on' ; }

for name in kelvo kelvobhc kelvoen kelvo-uninstall kelvo-replay; do
  [ -e "$prefix/share/man/man6/$name.6.gz" ] || fail "no manual page $name.6.gz"
  found=$(man -w "$name" 2>/dev/null) || fail "man finds no page for $name"
  case $found in "$prefix/share/man/man6/"*) ;; *) fail "man $name shows $found" ;; esac
  warnings=$(gzip -dc "$found" | groff -ww -man -Tutf8 -z 2>&1) ||
    fail "groff cannot read $found"
  [ -z "$warnings" ] || fail "groff warns of $name's page: $warnings"
  warnings=$(gzip -dc "$found" | mandoc -Tlint 2>&1) || fail "mandoc warns of $name's page: $warnings"
  [ -z "$warnings" ] || fail "mandoc warns of $name's page: $warnings"
done
for edition in kelvobhc kelvoen; do
  page $edition | grep -q '^ *kelvo, kelvobhc, kelvoen - ' ||
    fail "man $edition does not show the game's page"
done

# Every option of the game's usage is a tag of its page's OPTIONS, as "-f, --fullscreen".
game_page=$(page kelvo)
options=$(kelvo --help | sed -n 's/^  \(-[a-zA-Z], --[a-z-]*\).*/\1/p')
[ "$(echo "$options" | wc -l)" -ge 6 ] || fail "kelvo --help lists no options: $options"
while read -r option; do
  echo "$game_page" | section OPTIONS | grep -q -- "^ *$option\( \|$\)" ||
    fail "kelvo's page has no $option"
done <<<"$options"
for heading in KEYS FILES 'EXIT STATUS' ENVIRONMENT; do
  echo "$game_page" | grep -qx "$heading" || fail "kelvo's page has no $heading"
done
for key in 'any key' Alt+Enter 'Print Screen' Space Left Up F1 F5 Alt+J Alt+F4; do
  echo "$game_page" | section KEYS | grep -q "^ *$key" || fail "kelvo's page has no key $key"
done
for file in /usr/share/kelvo/ '$XDG_CONFIG_HOME/kelvo/kelvo.cfg' \
            '$XDG_CONFIG_HOME/kelvo/window.ini' '$XDG_PICTURES_DIR/Kelvo/' '~/Pictures/Kelvo/' \
            '$XDG_DATA_HOME/kelvo/Hiscores.dat' '~/.config/kelvo/' '~/.local/share/kelvo/'; do
  echo "$game_page" | section FILES | grep -qF -- "$file" || fail "kelvo's page has no $file"
done
# The codes the game ends with: 0 from the menu, 2 for a bad option, 1 without its data (the
# install test shows each); and the heap's stops.
for code in 0 1 2 '203, 204'; do
  echo "$game_page" | section 'EXIT STATUS' | grep -q "^ *$code\( \|$\)" ||
    fail "kelvo's page has no exit status $code"
done

# The replay runner's page: every option of its usage and every command of its script lines.
replay_page=$(page kelvo-replay)
for option in $(kelvo-replay --help | sed -n '/^usage:/,/SCRIPT$/p' | grep -o -- '--[a-z-]*') \
              --help; do
  echo "$replay_page" | section OPTIONS | grep -q -- "^ *$option\( \|$\)" ||
    fail "kelvo-replay's page has no $option"
done
commands=$(kelvo-replay --help | sed -n '/^script lines:/,$p' | sed -n 's/^  \([a-z]\)/\1/p' |
  sed 's/  .*//; s/ | /\n/g' | awk '{ print $1 }' | tr '|' '\n' | sort -u)
[ "$(echo "$commands" | wc -l)" -ge 15 ] || fail "kelvo-replay --help lists no script lines"
page_commands=$(echo "$replay_page" | section SCRIPT | sed -n 's/^       \([a-z|][a-z|]*\)\( .*\)\{0,1\}$/\1/p' |
  tr '|' '\n' | sort -u)
missing=$(comm -23 <(echo "$commands") <(echo "$page_commands"))
[ -z "$missing" ] || fail "kelvo-replay's page has no script line $missing"

for option in --help --version; do
  page kelvo-uninstall | section OPTIONS | grep -q -- "^ *$option\( \|$\)" ||
    fail "kelvo-uninstall's page has no $option"
done

# --- The bash completions ---------------------------------------------------------------------

mkdir "$root/work"
cd "$root/work"
touch script.txt session.txt
mkdir shots
# What bash offers at the end of LINE, sorted, on one line: the words as readline splits them
# (an = of --option=value is a word of its own), the completion loaded by bash-completion's
# own loader on first use, as `complete -D` does in an interactive shell.
offers() (
  set +euo pipefail
  source /usr/share/bash-completion/bash_completion
  local line=$1 word
  COMP_LINE=$line
  COMP_POINT=${#line}
  COMP_WORDS=()
  for word in $line; do
    if [[ $word == --*=* ]]; then
      COMP_WORDS+=("${word%%=*}" =)
      [[ -n ${word#*=} ]] && COMP_WORDS+=("${word#*=}")
    else
      COMP_WORDS+=("$word")
    fi
  done
  [[ $line == *' ' ]] && COMP_WORDS+=('')
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  local command=${COMP_WORDS[0]}
  complete -p "$command" &>/dev/null || _completion_loader "$command" || true
  local completion
  completion=$(complete -p "$command" 2>/dev/null) || { echo "no completion for $command"; return; }
  local function=${completion#*-F }
  function=${function%% *}
  COMPREPLY=()
  "$function" "$command" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}" 2>/dev/null
  printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//'
)
while IFS='|' read -r line expected; do
  got=$(offers "$line")
  [ "$got" = "$expected" ] || fail "'$line' offers '$got', not '$expected'"
done <<'EOF'
kelvo --rec|--record
kelvo --f|--fullscreen
kelvo -|--fullscreen --help --record --scale --scaling --version --window
kelvo --record s|script.txt session.txt shots
kelvo --record=s|script.txt session.txt shots
kelvo -f -r sc|script.txt
kelvo --scale 1|1 10 11 12 13 14 15 16
kelvo -s 9|9
kelvo --window=1|1280x960 1920x1440
kelvo --fullscreen --|--fullscreen --help --record --scale --scaling --version --window
kelvo --scaling |integer sharp
kelvo -S i|integer
kelvo --scaling=s|sharp
kelvo --sc|--scale --scaling
kelvo -- -|
kelvo s|
kelvobhc --ver|--version
kelvoen --rec|--record
kelvo-replay --pro|--program
kelvo-replay --no|--no-mouse
kelvo-replay --program k|kelvo kelvobhc kelvoen
kelvo-replay --program=u|uninstall
kelvo-replay --out s|shots
kelvo-replay --trace --game-dir=|shots
kelvo-replay --config-dir sh|shots
kelvo-replay --seed |
kelvo-replay s|script.txt session.txt shots
kelvo-replay --trace --max-time 60 se|session.txt
EOF
cd "$root"

# --- The metainfo -----------------------------------------------------------------------------

metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
[ -f "$metainfo" ] || fail "no metainfo $app_id.metainfo.xml"
appstreamcli validate --no-net --strict --explain "$metainfo" >"$root/validate" 2>&1 ||
  fail "appstreamcli does not pass the metainfo: $(cat "$root/validate")"
appstreamcli validate-tree --no-net --strict "$prefix" >"$root/validate" 2>&1 ||
  fail "appstreamcli does not pass the installed tree: $(cat "$root/validate")"
xpath() { xmllint --xpath "$1" "$metainfo"; }
[ "$(xpath 'string(/component/id)')" = "$app_id" ] || fail "the metainfo's id is not $app_id"
launchables=$(xpath '/component/launchable[@type="desktop-id"]/text()')
[ "$launchables" = "$app_id.desktop
$app_id.bhc.desktop
$app_id.en.desktop" ] || fail "the metainfo launches $launchables"
for entry in $launchables; do
  [ -f "$prefix/share/applications/$entry" ] || fail "the metainfo launches $entry, not installed"
done
[ "$(xpath 'string(/component/icon[@type="stock"])')" = "$app_id" ] ||
  fail "the metainfo's icon is not $app_id"
[ -f "$prefix/share/icons/hicolor/256x256/apps/$app_id.png" ] || fail "no icon $app_id.png"
release=$(xpath 'string(/component/releases/release[1]/@version)')
[ "$(kelvo --version)" = "Kelvo $release" ] ||
  fail "the metainfo's latest release is $release, the game says $(kelvo --version)"
for binary in kelvo kelvobhc kelvoen kelvo-replay kelvo-uninstall; do
  [ -x "$prefix/bin/$binary" ] || fail "the metainfo provides $binary, not installed"
  xpath "/component/provides/binary[text()='$binary']" >/dev/null 2>&1 ||
    fail "the metainfo does not provide $binary"
done
[ -n "$(xpath '/component/content_rating[@type="oars-1.1"]/content_attribute')" ] ||
  fail "the metainfo has no OARS content rating"
echo "manual pages, completions and metainfo in $prefix"

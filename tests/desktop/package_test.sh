#!/bin/sh
# The Debian package as a distribution would take it: cpack makes it from the build, lintian
# reports no error and no warning, the programs lie in /usr/games (the games section) and the
# desktop entries start them there, it names its maintainer, and its changelog speaks of the
# version and the day that the package and the metainfo name.
#   package_test.sh BUILD_DIR CPACK APP_ID MAINTAINER
set -eu
build=$1
cpack=$2
app_id=$3
maintainer=$4
root=$(mktemp -d "${TMPDIR:-/tmp}/kelvo-package-XXXXXX")
trap 'rm -rf "$root"' EXIT
fail() { echo "package test: $*" >&2; exit 1; }

(cd "$build" && "$cpack" -G DEB -B "$root/out" >"$root/cpack.log" 2>&1) ||
  fail "cpack failed: $(cat "$root/cpack.log")"
deb=$(ls "$root"/out/kelvo_*.deb)

# lintian ends well on warnings unless told otherwise; as root it says so on standard error.
lintian --fail-on error,warning "$deb" >"$root/lintian" 2>/dev/null ||
  fail "lintian reports: $(cat "$root/lintian")"
! grep -q '^[EW]: ' "$root/lintian" || fail "lintian reports: $(cat "$root/lintian")"

[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package is not in the games section"
[ "$(dpkg-deb -f "$deb" Maintainer)" = "$maintainer" ] ||
  fail "the package's maintainer is $(dpkg-deb -f "$deb" Maintainer), not $maintainer"
dpkg-deb -x "$deb" "$root/tree"
tree=$root/tree/usr
for program in kelvo kelvobhc kelvoen kelvo-uninstall kelvo-replay; do
  [ -x "$tree/games/$program" ] || fail "no /usr/games/$program"
  [ -f "$tree/share/man/man6/$program.6.gz" ] || fail "no manual page for $program"
done
[ ! -e "$tree/bin" ] || fail "the package has /usr/bin: $(ls "$tree/bin")"
for entry in "$app_id" "$app_id.bhc" "$app_id.en"; do
  grep -q '^Exec=/usr/games/kelvo' "$tree/share/applications/$entry.desktop" ||
    fail "$entry.desktop does not start the game in /usr/games"
done
[ -f "$tree/share/bash-completion/completions/kelvo-replay" ] || fail "no completion for kelvo-replay"

# The changelog's newest entry: this version, signed by the maintainer on the metainfo's day.
changelog=$(gzip -dc "$tree/share/doc/kelvo/changelog.gz")
version=$(dpkg-deb -f "$deb" Version)
echo "$changelog" | head -n 1 | grep -q "^kelvo ($version) " ||
  fail "the changelog starts '$(echo "$changelog" | head -n 1)', not version $version"
signature=$(echo "$changelog" | grep -m 1 '^ -- ')
[ "${signature%%  *}" = " -- $maintainer" ] || fail "the changelog is signed '$signature'"
day=$(date -u -d "${signature#*  }" +%F)
released=$(xmllint --xpath 'string(/component/releases/release[1]/@date)' \
  "$tree/share/metainfo/$app_id.metainfo.xml")
[ "$day" = "$released" ] || fail "the changelog's $version is of $day, the metainfo's of $released"
echo "lintian passes $deb"

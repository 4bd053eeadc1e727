#!/bin/bash
# The version and its release day are written once, in CMakeLists.txt. Both
# programs, the metainfo and the newest entry of debian/changelog must say the
# same: after `dch -v 0.51` alone this fails and names what still says 0.50.
#   versions_agree.sh SOURCE_DIR VERSION RELEASE_DATE HELIOFLUX HELIOFLUX_SIM METAINFO
set -u
source_dir=$1 version=$2 release_date=$3 helioflux=$4 sim=$5 metainfo=$6
failures=0
expect() {  # WHAT FOUND WANTED
  [ "$2" = "$3" ] || { echo "FAIL: $1 says '$2', CMakeLists.txt '$3'" >&2; failures=$((failures + 1)); }
}

# The newest entry: "helioflux (VERSION) ..." and its " -- NAME <MAIL>  DATE" line.
changelog="$source_dir/debian/changelog"
entry_version=$(sed -n '1s/^helioflux (\([^)]*\)).*/\1/p' "$changelog")
entry_date=$(sed -n '0,/^ -- /s/^ -- .*>  //p' "$changelog")
expect "debian/changelog" "$entry_version" "$version"
expect "the date of debian/changelog" "$(date -u -d "$entry_date" +%F 2>/dev/null)" "$release_date"

expect "helioflux --version" "$("$helioflux" --version | head -n1)" "helioflux $version"
expect "helioflux-sim --version" "$("$sim" --version | head -n1)" "helioflux-sim $version"
expect "the metainfo" "$(grep -o '<release version="[^"]*" date="[^"]*"' "$metainfo")" \
  "<release version=\"$version\" date=\"$release_date\""

[ "$failures" -eq 0 ] && echo "version $version of $release_date everywhere"
exit "$failures"

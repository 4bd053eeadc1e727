#!/usr/bin/env bash
# Checks an install and the Debian package made from a finished build folder:
# the desktop entry and metainfo validate, the manual pages say what the
# programs' --help says, the installed program started as the desktop entry
# starts it works in the per-user lab folder with the installed content, and
# the package holds what an install holds, depends on what it links and
# passes lintian without errors.
#   scripts/check-install.sh BUILD_FOLDER
set -euo pipefail
build="$(cd "${1:?usage: check-install.sh BUILD_FOLDER}" && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

echo "== install into a scratch DESTDIR"
DESTDIR="$scratch/dest" cmake --install "$build" --prefix /usr >/dev/null
prefix="$scratch/dest/usr"

echo "== desktop entry and metainfo"
desktop-file-validate "$prefix"/share/applications/*.desktop
appstreamcli validate --no-net "$prefix"/share/metainfo/*.metainfo.xml

echo "== manual pages"
page() { zcat "$prefix/share/man/man1/$1.1.gz" | groff -man -Tascii -rLL=250n -P-cbou 2>/dev/null | sed 's/^ *//; s/ *$//'; }
# Every line helioflux-sim --help prints is a line of its page.
missing=$("$prefix/bin/helioflux-sim" --help | sed 's/^ *//; s/ *$//' | grep -vxF -f <(page helioflux-sim) || true)
[ -z "$missing" ] || { echo "helioflux-sim.1 lacks: $missing"; exit 1; }
# Every option helioflux --help offers is described on its page.
for option in $("$prefix/bin/helioflux" --help | grep -o -- '--[a-z-]*' | sort -u); do
  page helioflux | grep -qF -- "$option" || { echo "helioflux.1 lacks $option"; exit 1; }
done

echo "== the installed program, started as the desktop entry starts it"
HELIOFLUX_INSTALLED_PREFIX="$prefix" "$build/tests/helioflux_install_check"

echo "== the Debian package"
version=$("$prefix/bin/helioflux" --version | head -n1 | cut -d" " -f2)
rm -f "$build"/helioflux_*.deb
(cd "$build" && cpack -G DEB >"$scratch/cpack.log" 2>&1) || { cat "$scratch/cpack.log"; exit 1; }
deb="$build/helioflux_${version}_amd64.deb"
# The package holds exactly the files of the install.
diff <(cd "$scratch/dest" && find . -type f | sed 's|^\./|/|' | sort) \
     <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./|/|' | sort)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
  tr ',' '\n' <<<"$depends" | awk '{print $1}' | grep -qxF "$library" || { echo "Depends lacks $library"; exit 1; }
done
status=0
report=$(lintian --fail-on error "$deb" 2>&1) || status=$?
grep -v 'root privileges' <<<"$report" || true
[ "$status" -eq 0 ] || { echo "lintian reports errors"; exit 1; }
echo "install checks passed"

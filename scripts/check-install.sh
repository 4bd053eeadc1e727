#!/usr/bin/env bash
# Checks an install and the Debian package: the desktop entry and metainfo
# validate; the manual pages say what the programs' --help says and name the
# data folder the install has; the package's autopkgtest
# (debian/tests/installed-programs: a start as the desktop entry starts it, a
# preset, batch runs, every example of the manual pages) passes on the
# install; the installed program started as the desktop entry starts it works
# in the per-user lab folder with the installed content; the install reads
# nothing from debian/; the source package builds, twice from
# copies of the tree in different folders, into byte-identical packages that
# hold what an install holds, depend on what they link and pass lintian without
# warnings or hardening tags.
#   scripts/check-install.sh BUILD_FOLDER
set -euo pipefail
build="$(cd "${1:?usage: check-install.sh BUILD_FOLDER}" && pwd)"
root="$(cd "$(dirname "$0")/.." && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

echo "== install into a scratch DESTDIR"
# The install takes nothing from debian/: the package's files come from the build alone.
if grep -rlF "$root/debian" "$build" --include=cmake_install.cmake; then echo "the install reads debian/"; exit 1; fi
DESTDIR="$scratch/dest" cmake --install "$build" --prefix /usr >/dev/null
prefix="$scratch/dest/usr"

echo "== desktop entry and metainfo"
desktop-file-validate "$prefix"/share/applications/*.desktop
appstreamcli validate --no-net "$prefix"/share/metainfo/*.metainfo.xml

echo "== manual pages"
# A page as the reader shows it, one line per line, unpadded. $1 the page, $2 the root it is installed under.
page() { zcat "${2:-$scratch/dest}/usr/share/man/man1/$1.1.gz" | groff -man -Tascii -rLL=250n -P-cbou 2>/dev/null | sed 's/^ *//; s/ *$//'; }
# Every line helioflux-sim --help prints is a line of its page.
missing=$("$prefix/bin/helioflux-sim" --help | sed 's/^ *//; s/ *$//' | grep -vxF -f <(page helioflux-sim) || true)
[ -z "$missing" ] || { echo "helioflux-sim.1 lacks: $missing"; exit 1; }
# Every option helioflux --help offers is described on its page.
text=$(page helioflux)
for option in $("$prefix/bin/helioflux" --help | grep -o -- '--[a-z-]*' | sort -u); do
  grep -qF -- "$option" <<<"$text" || { echo "helioflux.1 lacks $option"; exit 1; }
done
# The data folder a page names is the one installed under the same root. $1 the root.
check_data_folder() {
  local named text
  for name in helioflux helioflux-sim; do
    text=$(page "$name" "$1")
    for named in $(grep -oE '(^| )/[^ ,]*/share/helioflux\b' <<<"$text" | sed 's/^ //' | sort -u); do
      [ "$named" = /usr/share/helioflux ] && [ -f "$1$named/TAVILogo.bmp" ] ||
        { echo "$name.1 names the data folder $named, not the installed /usr/share/helioflux"; exit 1; }
    done
  done
  grep -qF /usr/share/helioflux <<<"$(page helioflux "$1")" || { echo "helioflux.1 names no data folder"; exit 1; }
}
check_data_folder "$scratch/dest"
# The window is tied to its launcher: X11 window managers match the window's
# class (the application name, which --version prints first) to StartupWMClass.
wm_class=$(sed -n 's/^StartupWMClass=//p' "$prefix"/share/applications/*.desktop)
[ "$wm_class" = "$("$prefix/bin/helioflux" --version | head -n1 | cut -d' ' -f1)" ] ||
  { echo "the desktop entry's StartupWMClass is '$wm_class'"; exit 1; }

echo "== the installed programs as a user runs them (the package's autopkgtest, on this install)"
HELIOFLUX_PREFIX="$prefix" "$root/debian/tests/installed-programs"

echo "== the installed program, started as the desktop entry starts it"
HELIOFLUX_INSTALLED_PREFIX="$prefix" "$build/tests/helioflux_install_check"

echo "== the Debian package, built twice"
version=$("$prefix/bin/helioflux" --version | head -n1 | cut -d' ' -f2)
[ "$(cd "$root" && dpkg-parsechangelog -S Version)" = "$version" ] ||
  { echo "debian/changelog is not at version $version"; exit 1; }
# The tracked and new files of the tree, copied to two folders of different
# names: a path of the build must not reach the package.
for copy in one second-build; do
  mkdir -p "$scratch/$copy/helioflux"
  if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$root" && git ls-files -z --cached --others --exclude-standard |
      xargs -0 cp -a --parents -t "$scratch/$copy/helioflux")
  else
    (cd "$root" && tar -c --exclude='./build*' --exclude=./debian/build . | tar -x -C "$scratch/$copy/helioflux")
  fi
  echo "building in $scratch/$copy"
  (cd "$scratch/$copy/helioflux" && DEB_BUILD_OPTIONS="parallel=$(nproc)" dpkg-buildpackage -us -uc -b) \
    >"$scratch/$copy.log" 2>&1 || { tail -40 "$scratch/$copy.log"; echo "dpkg-buildpackage failed"; exit 1; }
done
for deb in "$scratch"/one/*.deb; do
  name=$(basename "$deb")
  cmp -s "$deb" "$scratch/second-build/$name" || {
    echo "$name differs between the two builds:"
    for copy in one second-build; do dpkg-deb -R "$scratch/$copy/$name" "$scratch/unpacked-$copy"; done
    diff -r "$scratch/unpacked-one" "$scratch/unpacked-second-build" | head -20 || true
    exit 1
  }
done
deb="$scratch/one/helioflux_${version}_amd64.deb"
# The package holds exactly the files of the install, and debhelper's copyright and change log.
docs=/usr/share/doc/helioflux
diff <( (cd "$scratch/dest" && find . -type f | sed 's|^\./|/|'; echo "$docs/copyright"; echo "$docs/changelog.gz") | sort) \
     <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./|/|' | sort)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
  tr ',' '\n' <<<"$depends" | awk '{print $1}' | grep -qxF "$library" || { echo "Depends lacks $library"; exit 1; }
done
# The manual page in the package names the package's data folder.
dpkg-deb -x "$deb" "$scratch/packaged"
check_data_folder "$scratch/packaged"
# Each language's window texts, and every title picture, help text and reminder
# shipped in it (each simulation's help text among them), in its own folder.
for language in de es fr; do
  for file in "helioflux_$language.qm" $(cd "$root/resources/content/$language" && ls); do
    [ -f "$scratch/packaged/usr/share/helioflux/$language/$file" ] || { echo "the package lacks $language/$file"; exit 1; }
  done
done
# lintian: no warnings or errors, and at the information level no hardening tag.
status=0
report=$(lintian --info --fail-on warning "$scratch"/one/*.changes 2>&1) || status=$?
grep -v 'root privileges' <<<"$report" || true
[ "$status" -eq 0 ] || { echo "lintian reports warnings or errors"; exit 1; }
if grep -q 'hardening-' <<<"$report"; then echo "lintian reports missing hardening"; exit 1; fi
echo "install checks passed"

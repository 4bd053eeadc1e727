# The Debian package: cpack -G DEB in the build folder makes helioflux_<version>_amd64.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME helioflux)
set(CPACK_PACKAGE_VENDOR "The Helioflux developers")
set(CPACK_PACKAGE_CONTACT "${HELIOFLUX_MAINTAINER}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "laboratory exercise on how the Sun's energy gets out")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The install is staged under DESTDIR with the real prefix, which the manual page names.
set(CPACK_SET_DESTDIR ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${HELIOFLUX_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Photons made in the Sun's core are absorbed and re-emitted again and again,
random-walking out layer by layer, and photons of different energies interact
with atoms more or less strongly. Students open six simulations of this and
read counts and graphs; a supervisor sets the exercise's options.
.
The package also holds helioflux-sim, which runs the same models without
windows and prints JSON, for homework data and checks.")
include(CPack)

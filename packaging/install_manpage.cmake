# Run by the install: writes the manual page of helioflux for the prefix being
# installed to, with its data folder, compresses it and installs it. Expects
# PROJECT_VERSION, DATADIR, MANDIR (as GNUInstallDirs gives them), PAGE_IN,
# WORK_DIR and PRESET_VALUES (what --write-preset takes, written at build time
# from the options record's field table).
set(data_folder "${DATADIR}/helioflux")
if(NOT IS_ABSOLUTE "${data_folder}")
  set(data_folder "${CMAKE_INSTALL_PREFIX}/${data_folder}")
endif()
cmake_path(NORMAL_PATH data_folder)
string(REGEX REPLACE "/$" "" data_folder "${data_folder}")
# The page shows hyphens as typed: escaped for groff.
string(REPLACE "-" "\\-" HELIOFLUX_MAN_DATA_FOLDER "${data_folder}")
include("${PRESET_VALUES}")
configure_file("${PAGE_IN}" "${WORK_DIR}/helioflux.1" @ONLY)
execute_process(COMMAND gzip -9nf "${WORK_DIR}/helioflux.1" COMMAND_ERROR_IS_FATAL ANY)
set(man1 "${MANDIR}/man1")
if(NOT IS_ABSOLUTE "${man1}")
  set(man1 "${CMAKE_INSTALL_PREFIX}/${man1}")
endif()
file(INSTALL "${WORK_DIR}/helioflux.1.gz" DESTINATION "${man1}")

# The Debian package, made by `cpack -G DEB` in the build folder from what the build installs: the
# program, its library and files, the manual page and the documents Debian asks for.

# The package's contact; the address is the one the project's commits carry.
set(NORVANE_MAINTAINER "The Norvane developers <maintainers@users.noreply.c-seed-2b77fe4a.example>"
    CACHE STRING "The package's Maintainer field and the signature of its changelog")
set(NORVANE_DEBIAN_REVISION 1)
set(NORVANE_DEBIAN_VERSION ${PROJECT_VERSION}-${NORVANE_DEBIAN_REVISION})

# Debian wants the manual page and the changelog compressed at the highest level and without a
# time stamp, so that the same sources make the same package.
function(norvane_gzip source output)
    get_filename_component(plain ${output} NAME_WLE)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${CMAKE_CURRENT_BINARY_DIR}/${plain}
        COMMAND gzip -9nkf ${CMAKE_CURRENT_BINARY_DIR}/${plain}
        DEPENDS ${source}
        VERBATIM)
endfunction()
configure_file(changelog.Debian.in ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian.in-configured @ONLY)
set(NORVANE_CHANGELOG ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian.gz)
set(NORVANE_MANPAGE ${CMAKE_CURRENT_BINARY_DIR}/norvane.1.gz)
norvane_gzip(${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian.in-configured ${NORVANE_CHANGELOG})
norvane_gzip(${CMAKE_CURRENT_SOURCE_DIR}/norvane.1 ${NORVANE_MANPAGE})
add_custom_target(compressed_documents DEPENDS ${NORVANE_CHANGELOG} ${NORVANE_MANPAGE})
# Built with the program, like the chime, so that whatever builds the program can also package it.
add_dependencies(norvane compressed_documents)

install(FILES ${NORVANE_MANPAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES copyright ${NORVANE_CHANGELOG} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/norvane)
# The lintian tags the package keeps, each with its reason (also in the README).
install(FILES lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME norvane)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME norvane)
set(CPACK_PACKAGE_VENDOR "The Norvane developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "timer for the repair docks, expeditions and constructions of a naval game")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${CMAKE_CURRENT_SOURCE_DIR}/description.txt)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${NORVANE_DEBIAN_REVISION})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${NORVANE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt Multimedia plays the chime through GStreamer into a PulseAudio server (or PipeWire's);
# Qt's own dialogs read in Japanese with its translations; a desktop without a Japanese font shows
# every text as boxes; a Wayland session without XWayland needs Qt's Wayland platform.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "gstreamer1.0-plugins-good, gstreamer1.0-pulseaudio, pulseaudio | pipewire-pulse, qt6-translations-l10n, fonts-noto-cjk | fonts-ipafont-gothic, qt6-wayland")
# GNOME shows no tray icons without this extension.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS gnome-shell-extension-appindicator)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

# Builds the package from this build's binaries, unpacks it and checks it as Debian's tools and a
# first start would.
add_test(NAME package.TheDebianPackageInstallsAndRuns
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/check-package.sh ${CMAKE_BINARY_DIR})
set_tests_properties(package.TheDebianPackageInstallsAndRuns PROPERTIES LABELS package TIMEOUT 300)

# The Debian package: cpack -G DEB in the build directory. Its runtime dependencies are worked out
# from the installed binary by dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME brevando)
set(CPACK_PACKAGE_VENDOR "The Brevando developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "heat loss through the partitions of a building")
set(CPACK_PACKAGE_HOMEPAGE_URL ${BREVANDO_HOMEPAGE})
set(CPACK_PACKAGE_CONTACT "${BREVANDO_MAINTAINER}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${BREVANDO_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Brevando computes the heat loss through the walls, ceilings and windows of a
building. A partition is described by its length and height and by its layers,
each a material from a built-in catalogue of 22 building materials and a
thickness in centimetres. The program works out the partition's heat-transfer
coefficient U and the power that escapes through it at the given inside and
outside temperatures, and adds up the losses of all partitions in kilowatts.

The window is in Bulgarian. The program writes the results it prints, to a
printer or to a PDF file, and keeps a building's partitions in building files
(.brevando), which it reads back.")
# The window draws Cyrillic text in the first of these families the system has; Qt's own dialogs
# speak Bulgarian with Qt's translations.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core | fonts-liberation2 | fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)

include(CPack)

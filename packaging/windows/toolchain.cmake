# The Windows preset's toolchain: Debian's MinGW-w64 (mingw-w64-x86_64.cmake, with which the shared
# Qt is built too) and that Qt from the cache scripts/build-windows makes (RECHNADO_QT_MINGW, or
# /var/cache/rechnado/qt6-mingw-6.4.2-shared).
if(DEFINED ENV{RECHNADO_QT_MINGW} AND NOT "$ENV{RECHNADO_QT_MINGW}" STREQUAL "")
    set(RECHNADO_QT_MINGW "$ENV{RECHNADO_QT_MINGW}")
else()
    set(RECHNADO_QT_MINGW /var/cache/rechnado/qt6-mingw-6.4.2-shared)
endif()
if(NOT EXISTS "${RECHNADO_QT_MINGW}/lib/cmake/Qt6/qt.toolchain.cmake")
    message(FATAL_ERROR "No Qt for MinGW-w64 in ${RECHNADO_QT_MINGW}: scripts/build-windows --qt-only builds it")
endif()
# Qt's own toolchain file finds Qt and the host's tools; it loads ours for the compilers, whatever
# path Qt was configured with.
set(QT_CHAINLOAD_TOOLCHAIN_FILE "${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake")
include("${RECHNADO_QT_MINGW}/lib/cmake/Qt6/qt.toolchain.cmake")

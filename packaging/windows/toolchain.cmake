# The Windows preset's toolchain: Debian's MinGW-w64 (mingw-w64-x86_64.cmake, with which the shared
# Qt is built too) and that Qt from the cache scripts/build-windows makes: RECHNADO_QT_MINGW, or the
# cache that qt-mingw.env names.
if(DEFINED ENV{RECHNADO_QT_MINGW} AND NOT "$ENV{RECHNADO_QT_MINGW}" STREQUAL "")
    set(RECHNADO_QT_MINGW "$ENV{RECHNADO_QT_MINGW}")
else()
    include("${CMAKE_CURRENT_LIST_DIR}/../read-env.cmake")
    rechnado_read_env("${CMAKE_CURRENT_LIST_DIR}/qt-mingw.env")
    set(RECHNADO_QT_MINGW "${RECHNADO_QT_CACHE}")
endif()
if(NOT EXISTS "${RECHNADO_QT_MINGW}/lib/cmake/Qt6/qt.toolchain.cmake")
    message(FATAL_ERROR "No Qt for MinGW-w64 in ${RECHNADO_QT_MINGW}: scripts/build-windows --qt-only builds it")
endif()
# Qt's own toolchain file finds Qt and the host's tools; it loads ours for the compilers, whatever
# path Qt was configured with.
set(QT_CHAINLOAD_TOOLCHAIN_FILE "${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake")
include("${RECHNADO_QT_MINGW}/lib/cmake/Qt6/qt.toolchain.cmake")

# Install step: the folder Lizenzen beside the program. Qt's LGPLv3 and the GPLv3 it builds on; the
# licence of every third-party component compiled into the DLLs shipped here (which component is in
# which DLL comes from the Qt build's own record of the files it compiled, kept in the Qt cache with
# qtbase's attribution files); what no attribution file covers; and Qt.txt, which names them all and
# where the source is. line-ends.cmake gives them Windows' line ends. Files that other install rules
# put into Lizenzen stay; those written here are written anew each time.
cmake_policy(VERSION 3.22)
set(legal "${qt}/rechnado-legal")
set(licences "${folder}/Lizenzen")
file(MAKE_DIRECTORY "${licences}")
file(COPY_FILE "${legal}/qtbase/LICENSES/LGPL-3.0-only.txt" "${licences}/LGPL-3.0.txt")
file(COPY_FILE "${legal}/qtbase/LICENSES/GPL-3.0-only.txt" "${licences}/GPL-3.0.txt")

# The shipped DLLs, as the Qt build names them (bin/Qt6Core.dll, plugins/platforms/qwindows.dll).
file(GLOB_RECURSE shipped RELATIVE "${folder}" "${folder}/*.dll")
list(SORT shipped)
set(built_as)
foreach(dll IN LISTS shipped)
    if(dll MATCHES "/")
        list(APPEND built_as "plugins/${dll}")
    else()
        list(APPEND built_as "bin/${dll}")
    endif()
endforeach()

# The components in them: attribution file and id, each with the DLLs it is in.
file(STRINGS "${legal}/attributions-by-dll" records)
set(components)
foreach(record IN LISTS records)
    string(REPLACE "\t" ";" fields "${record}")
    list(GET fields 0 dll)
    list(GET fields 1 attribution)
    list(GET fields 2 id)
    if(dll IN_LIST built_as)
        set(component "${attribution}|${id}")
        list(APPEND components "${component}")
        string(MAKE_C_IDENTIFIER "${component}" key)
        cmake_path(GET dll FILENAME name)
        list(APPEND dlls_${key} "${name}")
    endif()
endforeach()
list(REMOVE_DUPLICATES components)
list(SORT components)
if(NOT components)
    message(FATAL_ERROR "no third-party components found for the shipped DLLs")
endif()

function(run_perl result)
    execute_process(COMMAND "${perl}" "${sources}/scripts/qt-attributions" ${ARGN}
        WORKING_DIRECTORY "${legal}/qtbase" OUTPUT_VARIABLE output COMMAND_ERROR_IS_FATAL ANY)
    set(${result} "${output}" PARENT_SCOPE)
endfunction()

file(READ "${legal}/source-package" package)
string(STRIP "${package}" package)
string(REPLACE "qt6-base_" "" package_version "${package}")
file(READ "${legal}/configure-line" configure)
string(STRIP "${configure}" configure)
string(REGEX REPLACE "^configure -prefix [^ ]*" "configure -prefix <Ziel>" configure "${configure}")
file(READ "${sources}/packaging/windows/mingw-w64-x86_64.cmake" toolchain)
string(REGEX REPLACE "\n$" "" toolchain "${toolchain}")
string(REGEX REPLACE "\n" "\n    " toolchain "    ${toolchain}")
string(REGEX REPLACE "    \n" "\n" toolchain "${toolchain}")
list(JOIN shipped " " shipped_text)
set(index "${heading}
${heading_rule}

Die Qt-Bibliotheken in diesem Ordner (${shipped_text})
stehen unter der GNU Lesser General Public License, Version 3 (LGPL-3.0.txt),
die auf der GNU General Public License, Version 3, aufbaut (GPL-3.0.txt).

Quelltext
---------
Sie sind aus dem Quellpaket qt6-base von Debian gebaut, genau der Fassung
qt6-base ${package_version} (Debian 12, \"bookworm\"): auf jedem Debian mit
deb-src-Einträgen mit \"apt-get source qt6-base=${package_version}\", sonst aus dem
Debian-Archiv oder dessen Archiv aller früheren Fassungen.
Gebaut mit MinGW-w64 (GCC) von Debian 12 und dieser Konfiguration:

    ${configure}

mit dieser CMake-Toolchain-Datei (mingw-w64-x86_64.cmake):

${toolchain}

Bibliotheken anderer Autoren in Qt
----------------------------------
In den Qt-Bibliotheken dieses Ordners stecken diese Bestandteile; ihre
Lizenzen stehen in den genannten Dateien:

")
set(listed)
foreach(component IN LISTS components)
    string(REPLACE "|" ";" parts "${component}")
    list(GET parts 0 attribution)
    list(GET parts 1 id)
    string(MAKE_C_IDENTIFIER "${component}" key)
    set(dlls ${dlls_${key}})
    list(REMOVE_DUPLICATES dlls)
    list(SORT dlls)
    list(JOIN dlls " " dlls)
    run_perl(list "${attribution}")
    string(REGEX REPLACE "([][+.*()^$?|\\])" "\\\\\\1" pattern "${id}")
    string(REGEX MATCH "(^|\n)[^\t\n]*\t${pattern}\t([^\t\n]*)" found "${list}")
    set(name "${CMAKE_MATCH_2}")
    run_perl(text --text "${attribution}" "${id}")
    file(WRITE "${licences}/${id}.txt" "Enthalten in ${dlls} (Qt ${qt_version})\n\n${text}")
    string(APPEND index "  ${id}.txt: ${name} (${dlls})\n")
    list(APPEND listed "${id}")
endforeach()

# What no attribution file covers: the gradients Qt GUI compiles in from a file generated from the
# stylesheet its attribution names; the MIME database built into Qt Core (it has none); the MinGW-w64
# runtime (threads among it) linked into every PE file; Qt's German catalogue in the exe.
function(notice file title)
    set(text "${title}\n\n")
    foreach(source IN LISTS ARGN)
        file(READ "${source}" part)
        if(NOT part MATCHES "\n$")
            string(APPEND part "\n")
        endif()
        string(APPEND text "${part}")
    endforeach()
    file(WRITE "${licences}/${file}" "${text}")
    string(APPEND index "  ${file}: ${title}\n")
    set(index "${index}" PARENT_SCOPE)
endfunction()
if("Qt6Gui.dll" IN_LIST shipped AND NOT "webgradients" IN_LIST listed)
    notice(webgradients.txt "WebGradients, Farbverläufe (Qt6Gui.dll)"
           "${sources}/packaging/windows/licences/webgradients.txt")
endif()
file(READ "${legal}/config.summary" summary)
if("Qt6Core.dll" IN_LIST shipped AND summary MATCHES "Built-in copy of the MIME database [^\n]* yes")
    notice(mime-database.txt "Die MIME-Datenbank von freedesktop.org (Qt6Core.dll)"
           "${sources}/packaging/windows/licences/mime-database.txt" /usr/share/common-licenses/GPL-2)
endif()
string(APPEND index "\nWeiteres in rechnado.exe und den Qt-Bibliotheken\n------------------------------------------------\n")
notice(mingw-w64.txt "Die Laufzeit von MinGW-w64 (mit winpthreads) in jeder .exe und .dll, aus Debians Quellpaket mingw-w64 ${mingw_version}"
       /usr/share/doc/mingw-w64-x86-64-dev/copyright)
notice(qt-translations.txt "Qts deutscher Katalog qtbase_de.qm in rechnado.exe, aus Debians Quellpaket qt6-translations ${translations_version}"
       /usr/share/doc/qt6-translations-l10n/copyright)
file(WRITE "${licences}/Qt.txt" "${index}")


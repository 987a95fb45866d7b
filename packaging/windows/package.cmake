# CPack's External generator runs this on the program's folder as CPack installed it (staged): the
# zip of the folder, and the setup (makensis on rechnado.nsi with the project's names and version:
# first the uninstaller, then the setup that installs it).
# Both are made alike from the same sources: every file's time is the last commit's, its mode 644
# (folders 755), and the zip lists the files in a fixed order, with no owner or extra times.
cmake_policy(VERSION 3.22)
file(GLOB_RECURSE exe "${CPACK_TEMPORARY_DIRECTORY}/*/rechnado.exe")
cmake_path(GET exe PARENT_PATH folder)
cmake_path(GET folder PARENT_PATH stage)
cmake_path(GET folder FILENAME folder_name)
# Only the program's folder is packed: a file installed beside it would be lost without a word.
file(GLOB_RECURSE outside LIST_DIRECTORIES false RELATIVE "${stage}" "${stage}/*")
list(FILTER outside EXCLUDE REGEX "^${folder_name}/")
if(outside)
    message(FATAL_ERROR "installed outside the folder ${folder_name}, so in neither the zip nor the setup: ${outside}")
endif()
set(work "${CPACK_TOPLEVEL_DIRECTORY}")
set(zip "${work}/${CPACK_PACKAGE_FILE_NAME}.zip")
set(setup "${work}/${RECHNADO_SETUP_NAME}.exe")

file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${folder}" "${folder}/*")
file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE "${folder}" "${folder}/*")
set(dirs "")
foreach(entry IN LISTS entries)
    if(IS_DIRECTORY "${folder}/${entry}")
        list(APPEND dirs "${entry}")
    endif()
endforeach()
list(SORT files)
list(SORT dirs)
foreach(entry IN LISTS files dirs ITEMS "")
    if(IS_DIRECTORY "${folder}/${entry}")
        file(CHMOD "${folder}/${entry}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
             WORLD_READ WORLD_EXECUTE)
    else()
        file(CHMOD "${folder}/${entry}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    endif()
    execute_process(COMMAND touch -h -d "@${RECHNADO_SOURCE_DATE_EPOCH}" "${folder}/${entry}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()

# The zip: the folder with its name, as Debian's zip writes it without extra fields (-X), in UTC.
set(members "")
foreach(file IN LISTS files)
    list(APPEND members "${folder_name}/${file}")
endforeach()
file(REMOVE "${zip}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC zip -q -X -D "${zip}" ${members}
    WORKING_DIRECTORY "${stage}" COMMAND_ERROR_IS_FATAL ANY)

# The setup: the folder's files listed in the same order, for installing and for removing exactly
# these, each folder set once, the program's own folder last; the licence page shows the read-me's
# licence section.
set(nsis "${work}/nsis")
file(REMOVE_RECURSE "${nsis}")
file(MAKE_DIRECTORY "${nsis}")

set(install "")
foreach(dir IN ITEMS ${dirs} "")
    string(REPLACE "/" "\\" windows_dir "${dir}")
    if(dir STREQUAL "")
        string(APPEND install "SetOutPath \"$INSTDIR\"\n")
    else()
        string(APPEND install "SetOutPath \"$INSTDIR\\${windows_dir}\"\n")
    endif()
    foreach(file IN LISTS files)
        cmake_path(GET file PARENT_PATH parent)
        if(parent STREQUAL dir)
            string(APPEND install "File \"${folder}/${file}\"\n")
        endif()
    endforeach()
endforeach()
set(remove "")
foreach(file IN LISTS files)
    string(REPLACE "/" "\\" file "${file}")
    string(APPEND remove "Delete \"$INSTDIR\\${file}\"\n")
endforeach()
list(REVERSE dirs)
foreach(dir IN LISTS dirs)
    string(REPLACE "/" "\\" dir "${dir}")
    string(APPEND remove "RMDir \"$INSTDIR\\${dir}\"\n")
endforeach()
file(WRITE "${nsis}/files.nsh" "${install}")
file(WRITE "${nsis}/unfiles.nsh" "${remove}")

file(READ "${folder}/LIESMICH.txt" readme)
string(REPLACE "\r" "" readme "${readme}")
string(FIND "${readme}" "\nLizenz\n" start)
if(start LESS 0)
    message(FATAL_ERROR "LIESMICH.txt has no licence section")
endif()
math(EXPR start "${start} + 1")
string(SUBSTRING "${readme}" ${start} -1 licence)
string(REPLACE "\n" "\r\n" licence "${licence}")
string(ASCII 239 187 191 bom)
file(WRITE "${nsis}/licence.txt" "${bom}${licence}")

set(size 0)
foreach(file IN LISTS files)
    file(SIZE "${folder}/${file}" bytes)
    math(EXPR size "${size} + (${bytes} + 1023) / 1024")
endforeach()

function(makensis)
    execute_process(COMMAND "${RECHNADO_MAKENSIS}" -V2 -INPUTCHARSET UTF8 "-DVERSION=${CPACK_PACKAGE_VERSION}"
            "-DDISPLAY_NAME=${RECHNADO_DISPLAY_NAME}" "-DPRODUCT_NAME=${RECHNADO_PRODUCT_NAME}"
            "-DINTERNAL_NAME=${RECHNADO_INTERNAL_NAME}" "-DPUBLISHER=${RECHNADO_PUBLISHER}"
            "-DCOPYRIGHT=${RECHNADO_COPYRIGHT}" "-DICON=${RECHNADO_ICON}" ${ARGN} "${RECHNADO_NSIS_SCRIPT}"
        ENCODING UTF8 RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "makensis failed:\n${log}")
    endif()
endfunction()
makensis("-DUNINSTALLER=${nsis}/Uninstall.exe" "-DUNFILES=${nsis}/unfiles.nsh")
file(REMOVE "${nsis}/Uninstall.exe.unused-setup.exe")
if(NOT EXISTS "${nsis}/Uninstall.exe")
    message(FATAL_ERROR "makensis made no uninstaller")
endif()
cmake_path(GET setup FILENAME setup_name)
makensis("-DOUTFILE=${setup}" "-DOUTFILE_NAME=${setup_name}" "-DLICENCE=${nsis}/licence.txt" "-DSIZE_KB=${size}"
         "-DSIDE_PICTURES=${RECHNADO_SIDE_PICTURES}" "-DFILES=${nsis}/files.nsh" "-DUNINSTALLER_EXE=${nsis}/Uninstall.exe")
set(CPACK_EXTERNAL_BUILT_PACKAGES "${zip}" "${setup}")

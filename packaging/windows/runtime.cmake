# Install step: the Qt DLLs that rechnado.exe and its plugins import, directly or through each other,
# found by objdump in Qt's bin folder and put beside the exe; every other import must be one of
# Windows' own (those Wine provides too, and Windows' API sets): no C++ runtime, no thread library,
# nothing else. Then every exe and DLL is stripped.
# On the windows+pe platform CMake looks a DLL up by its name in lower case, which a file system that
# tells cases apart does not find (Qt6Core.dll): the search goes through a folder of lower-case links.
cmake_policy(VERSION 3.22)
set(lower "${CMAKE_CURRENT_BINARY_DIR}/qt-dlls-in-lower-case")
file(REMOVE_RECURSE "${lower}")
file(MAKE_DIRECTORY "${lower}")
file(GLOB qt_dlls RELATIVE "${qt}/bin" "${qt}/bin/*.dll")
foreach(dll IN LISTS qt_dlls)
    string(TOLOWER "${dll}" name)
    file(CREATE_LINK "${qt}/bin/${dll}" "${lower}/${name}" SYMBOLIC)
endforeach()
set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND ${objdump})
file(GLOB plugins "${folder}/platforms/*.dll" "${folder}/styles/*.dll")
file(GET_RUNTIME_DEPENDENCIES
    EXECUTABLES "${folder}/rechnado.exe"
    MODULES ${plugins}
    DIRECTORIES "${lower}"
    PRE_EXCLUDE_REGEXES "^[Aa][Pp][Ii]-[Mm][Ss]-" "^[Ee][Xx][Tt]-[Mm][Ss]-"
    RESOLVED_DEPENDENCIES_VAR resolved
    UNRESOLVED_DEPENDENCIES_VAR unresolved)
foreach(dll IN LISTS unresolved)
    string(TOLOWER "${dll}" name)
    if(NOT EXISTS "${windows_dlls}/${name}")
        message(FATAL_ERROR "rechnado.exe or a plugin imports ${dll}, which is neither Qt's nor Windows' own")
    endif()
endforeach()
set(qt_files)
foreach(dll IN LISTS resolved)
    file(REAL_PATH "${dll}" real)
    cmake_path(GET real PARENT_PATH from)
    if(NOT from STREQUAL "${qt}/bin")
        message(FATAL_ERROR "${dll} is no Qt DLL")
    endif()
    list(APPEND qt_files "${real}")
endforeach()
file(REMOVE_RECURSE "${lower}")
file(INSTALL ${qt_files} DESTINATION "${folder}")
file(GLOB_RECURSE pe_files "${folder}/*.exe" "${folder}/*.dll")
foreach(pe IN LISTS pe_files)
    execute_process(COMMAND ${strip} "${pe}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()

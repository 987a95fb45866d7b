# rechnado_read_env(FILE [PREFIX]): the NAME=value lines of a shell file that the scripts source
# (tests/windows/wine.env, packaging/windows/qt-mingw.env), as CMake variables PREFIXNAME. A value
# may name an earlier variable of the file as ${NAME}; comments and empty lines are skipped. With a
# PREFIX, PREFIXnames lists the file's names, in order.
function(rechnado_read_env file)
    file(STRINGS "${file}" lines REGEX "^[A-Z_][A-Z0-9_]*=")
    set(names)
    foreach(line IN LISTS lines)
        string(REGEX MATCH "^([A-Z_][A-Z0-9_]*)=(.*)$" _ "${line}")
        set(name "${CMAKE_MATCH_1}")
        set(value "${CMAKE_MATCH_2}")
        # Quotes, blanks, escapes, ";" and "$" other than ${NAME} the shell reads otherwise than this:
        # such a value is refused, not read two ways.
        if(value MATCHES "[\"' \t\\`;]" OR value MATCHES "\\$([^{]|$)")
            message(FATAL_ERROR "${file}: the value of ${name} holds what the shell reads otherwise: ${value}")
        endif()
        foreach(earlier IN LISTS names)
            string(REPLACE "\${${earlier}}" "${${earlier}}" value "${value}")
        endforeach()
        set(${name} "${value}")
        list(APPEND names ${name})
        set(${ARGV1}${name} "${value}" PARENT_SCOPE)
    endforeach()
    if(ARGC GREATER 1)
        set(${ARGV1}names "${names}" PARENT_SCOPE)
    endif()
endfunction()

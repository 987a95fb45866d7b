# What follows from the names, the version and the release date set in CMakeLists.txt: the product
# name, the version the windows show, the copyright, the changelog's date, the package file names;
# and release-facts.sh in the build folder, from which the scripts and scripts/check-release take them.

# Every name goes into a resource script, an NSIS script, XML and a shell file: none of them may
# carry a character that one of these would read as its own, nor a control character (a line break
# would start a new key of the desktop entry), nor ";", which CMake reads as a list's separator. The
# internal name is also a folder and a registry key.
set(controls "")
foreach(code RANGE 1 31)
    string(ASCII ${code} control)
    string(APPEND controls "${control}")
endforeach()
string(ASCII 127 control)
string(APPEND controls "${control}")
foreach(name RECHNADO_DISPLAY_NAME RECHNADO_INTERNAL_NAME RECHNADO_PUBLISHER RECHNADO_PUBLISHER_EMAIL)
    if("${${name}}" STREQUAL "" OR "${${name}}" MATCHES "[\"'`$\\\\<>&;${controls}]")
        message(FATAL_ERROR "${name} \"${${name}}\" is empty or holds one of \" ' ` $ \\ < > & ; "
                            "or a control character")
    endif()
endforeach()
# A manual page's line that begins with a point is a request to troff, not text.
if(RECHNADO_DISPLAY_NAME MATCHES "^[.]")
    message(FATAL_ERROR "RECHNADO_DISPLAY_NAME \"${RECHNADO_DISPLAY_NAME}\" begins with a point")
endif()
# The display name also names files (the Start-menu entry) and stands in the desktop entry, where ";"
# ends an item of a list.
if(RECHNADO_DISPLAY_NAME MATCHES "[/\\\\:*?\"<>|;]")
    message(FATAL_ERROR "RECHNADO_DISPLAY_NAME \"${RECHNADO_DISPLAY_NAME}\" holds one of / \\ : * ? \" < > | ;: "
                        "it names the Start-menu entry, a file, and a desktop entry reads ; as a list's separator")
endif()
if(NOT RECHNADO_INTERNAL_NAME MATCHES "^[A-Za-z0-9][A-Za-z0-9 ._-]*[A-Za-z0-9]$")
    message(FATAL_ERROR "RECHNADO_INTERNAL_NAME \"${RECHNADO_INTERNAL_NAME}\" must be a plain folder name")
endif()
if(NOT RECHNADO_APP_ID MATCHES "^[a-z][a-z0-9]*(\\.[A-Za-z][A-Za-z0-9_]*)+$")
    message(FATAL_ERROR "RECHNADO_APP_ID \"${RECHNADO_APP_ID}\" is no reverse-DNS app ID")
endif()
# A part with a leading 0 would be read as octal by the resource compiler.
set(part "(0|[1-9][0-9]*)")
if(NOT PROJECT_VERSION MATCHES "^${part}\\.${part}\\.${part}\\.${part}$")
    message(FATAL_ERROR "the version ${PROJECT_VERSION} must have four parts without leading zeros, as Windows' "
                        "version resources read them")
endif()
foreach(part ${PROJECT_VERSION_MAJOR} ${PROJECT_VERSION_MINOR} ${PROJECT_VERSION_PATCH} ${PROJECT_VERSION_TWEAK})
    string(REGEX REPLACE "^0+([0-9])" "\\1" part "${part}")
    string(LENGTH "${part}" digits)
    if(digits GREATER 5 OR part GREATER 65535)
        message(FATAL_ERROR "the version ${PROJECT_VERSION} has a part above 65535: Windows' version resources hold 16 bits a part")
    endif()
endforeach()

# The release date, checked as a day of the calendar, and its day of the week (Zeller's congruence,
# 0 for Saturday) for the changelog's RFC 2822 date.
if(NOT RECHNADO_RELEASE_DATE MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "RECHNADO_RELEASE_DATE \"${RECHNADO_RELEASE_DATE}\" is not YYYY-MM-DD")
endif()
set(day_text ${CMAKE_MATCH_3})
set(month_text ${CMAKE_MATCH_2})
math(EXPR year "${CMAKE_MATCH_1}")
math(EXPR month "1${CMAKE_MATCH_2} - 100")
math(EXPR day "1${CMAKE_MATCH_3} - 100")
math(EXPR by4 "${year} % 4")
math(EXPR by100 "${year} % 100")
math(EXPR by400 "${year} % 400")
set(february 28)
if((by4 EQUAL 0 AND NOT by100 EQUAL 0) OR by400 EQUAL 0)
    set(february 29)
endif()
set(month_days 31 ${february} 31 30 31 30 31 31 30 31 30 31)
if(month LESS 1 OR month GREATER 12)
    message(FATAL_ERROR "RECHNADO_RELEASE_DATE ${RECHNADO_RELEASE_DATE} has no month ${month}")
endif()
math(EXPR index "${month} - 1")
list(GET month_days ${index} last_day)
if(day LESS 1 OR day GREATER last_day OR year LESS RECHNADO_FIRST_YEAR)
    message(FATAL_ERROR "RECHNADO_RELEASE_DATE ${RECHNADO_RELEASE_DATE} is no day, or lies before ${RECHNADO_FIRST_YEAR}")
endif()
set(zeller_month ${month})
set(zeller_year ${year})
if(month LESS 3)
    math(EXPR zeller_month "${month} + 12")
    math(EXPR zeller_year "${year} - 1")
endif()
math(EXPR weekday "(${day} + (13 * (${zeller_month} + 1)) / 5 + ${zeller_year} + ${zeller_year} / 4 - ${zeller_year} / 100 + ${zeller_year} / 400) % 7")
set(weekdays Sat Sun Mon Tue Wed Thu Fri)
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(GET weekdays ${weekday} weekday)
list(GET months ${index} month_name)
set(RECHNADO_RELEASE_RFC2822 "${weekday}, ${day_text} ${month_name} ${year} 12:00:00 +0000")
set(RECHNADO_RELEASE_YEAR ${year})
# The date as the About window writes it, the German way: 20.04.2002.
set(RECHNADO_RELEASE_DATE_SHOWN "${day_text}.${month_text}.${year}")

set(RECHNADO_PRODUCT_NAME "${RECHNADO_DISPLAY_NAME} v${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}")
# The version the windows show: major, minor and the fourth part, the build.
set(RECHNADO_SHOWN_VERSION "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_TWEAK}")
set(RECHNADO_COPYRIGHT_YEARS "${RECHNADO_FIRST_YEAR}")
if(RECHNADO_RELEASE_YEAR GREATER RECHNADO_FIRST_YEAR)
    set(RECHNADO_COPYRIGHT_YEARS "${RECHNADO_FIRST_YEAR}-${RECHNADO_RELEASE_YEAR}")
endif()
set(RECHNADO_COPYRIGHT "(c) ${RECHNADO_COPYRIGHT_YEARS} ${RECHNADO_PUBLISHER}")
set(RECHNADO_MAINTAINER "${RECHNADO_PUBLISHER} <${RECHNADO_PUBLISHER_EMAIL}>")

# The packages: the program, the Debian package and the Windows files carry the lower-case name.
set(RECHNADO_PACKAGE rechnado)
# The architecture is the build machine's, as dpkg names it, which is what CPack writes too.
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE deb_architecture OUTPUT_STRIP_TRAILING_WHITESPACE
                ERROR_QUIET)
if(NOT deb_architecture)
    message(FATAL_ERROR "dpkg --print-architecture gave nothing: the package's file name needs Debian's dpkg")
endif()
set(RECHNADO_DEB_FILE "${RECHNADO_PACKAGE}_${PROJECT_VERSION}_${deb_architecture}.deb")
set(RECHNADO_ZIP_NAME "${RECHNADO_PACKAGE}-${PROJECT_VERSION}-win64")
set(RECHNADO_SETUP_NAME "${RECHNADO_PACKAGE}-${PROJECT_VERSION}-setup")

# For the scripts: one shell assignment a line, in single quotes (the names hold none).
set(facts "# Made by CMake from CMakeLists.txt: the names, version and date of this build.\n")
foreach(fact VERSION=PROJECT_VERSION SHOWN_VERSION=RECHNADO_SHOWN_VERSION DISPLAY_NAME=RECHNADO_DISPLAY_NAME
             PRODUCT_NAME=RECHNADO_PRODUCT_NAME INTERNAL_NAME=RECHNADO_INTERNAL_NAME APP_ID=RECHNADO_APP_ID
             PUBLISHER=RECHNADO_PUBLISHER PUBLISHER_EMAIL=RECHNADO_PUBLISHER_EMAIL MAINTAINER=RECHNADO_MAINTAINER COPYRIGHT=RECHNADO_COPYRIGHT
             RELEASE_DATE=RECHNADO_RELEASE_DATE RELEASE_RFC2822=RECHNADO_RELEASE_RFC2822 PACKAGE=RECHNADO_PACKAGE
             DEB_FILE=RECHNADO_DEB_FILE ZIP_FILE=RECHNADO_ZIP_NAME SETUP_FILE=RECHNADO_SETUP_NAME)
    string(REPLACE "=" ";" fact "${fact}")
    list(GET fact 0 key)
    list(GET fact 1 variable)
    set(value "${${variable}}")
    if(key STREQUAL "ZIP_FILE")
        string(APPEND value ".zip")
    elseif(key STREQUAL "SETUP_FILE")
        string(APPEND value ".exe")
    endif()
    string(APPEND facts "RECHNADO_${key}='${value}'\n")
endforeach()
file(WRITE ${PROJECT_BINARY_DIR}/release-facts.sh "${facts}")

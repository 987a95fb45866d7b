# Run by cpack on the files it has installed, before it packs them: every folder 755, whatever the
# umask of the build (cpack makes some folders of its own, which no install rule's permissions reach).
cmake_policy(VERSION 3.22)
if(NOT IS_DIRECTORY "${CPACK_TEMPORARY_INSTALL_DIRECTORY}" OR NOT CPACK_TEMPORARY_INSTALL_DIRECTORY MATCHES "_CPack_Packages")
    message(FATAL_ERROR "permissions.cmake: no folder of cpack's own to work on")
endif()
file(GLOB_RECURSE entries LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(entry IN LISTS entries ITEMS "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
    if(IS_DIRECTORY "${entry}" AND NOT IS_SYMLINK "${entry}")
        file(CHMOD "${entry}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
             WORLD_EXECUTE)
    endif()
endforeach()

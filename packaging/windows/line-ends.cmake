# Install step, the last: Windows' line ends (CR LF) in every text a user opens in Notepad, the
# read-me, the licences and any other, as the zip and the setup hand them on; a file that had them
# already keeps them. Other files (the exe, DLLs, pictures) are not touched.
cmake_policy(VERSION 3.22)
set(notepad_extensions .txt .md .ini .inf .log .csv)
file(GLOB_RECURSE files LIST_DIRECTORIES false "${folder}/*")
set(texts)
foreach(file IN LISTS files)
    cmake_path(GET file EXTENSION LAST_ONLY extension)
    string(TOLOWER "${extension}" extension)
    if(extension IN_LIST notepad_extensions)
        list(APPEND texts "${file}")
    endif()
endforeach()
foreach(text IN LISTS texts)
    file(READ "${text}" content)
    string(REGEX REPLACE "\r?\n" "\r\n" content "${content}")
    file(WRITE "${text}" "${content}")
endforeach()

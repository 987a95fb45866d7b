# Install step, the last: Windows' line ends in every text file of the folder, the read-me's, the
# licences' and any other's, as the zip and the setup hand them on.
cmake_policy(VERSION 3.22)
file(GLOB_RECURSE texts "${folder}/*.txt")
foreach(text IN LISTS texts)
    file(READ "${text}" content)
    string(REGEX REPLACE "\r?\n" "\r\n" content "${content}")
    file(WRITE "${text}" "${content}")
endforeach()

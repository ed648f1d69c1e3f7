# The shipped library's global symbols (nm) are exactly the names of docs/library-names.md: every
# symbol belongs to a listed name, and every listed name has a symbol.
#   cmake -DNM=nm -DLIBRARY=libkeyconfig.a -DROOT=<source dir> -P library_names.cmake
cmake_minimum_required(VERSION 3.22)
include(${ROOT}/cmake/LibraryNames.cmake)

keyconfig_read_library_names(kinds names)
keyconfig_global_symbols(${NM} ${LIBRARY} mangled demangled)
set(unlisted "")
set(found "")
foreach(symbol IN LISTS demangled)
    keyconfig_documented_name("${symbol}" "${kinds}" "${names}" name)
    if(name)
        list(APPEND found ${name})
    else()
        string(APPEND unlisted "  ${symbol}\n")
    endif()
endforeach()
set(missing "")
foreach(name IN LISTS names)
    if(NOT name IN_LIST found)
        string(APPEND missing "  ${name}\n")
    endif()
endforeach()
if(unlisted OR missing)
    message(FATAL_ERROR "${LIBRARY} and ${KEYCONFIG_LIBRARY_NAMES_FILE} differ.\n"
                        "Global in the library, not listed:\n${unlisted}"
                        "Listed, not in the library:\n${missing}")
endif()
list(LENGTH demangled count)
message(STATUS "${count} global symbols, all of them of the listed ${names}")

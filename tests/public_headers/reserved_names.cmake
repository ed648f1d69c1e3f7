# Fails when a public header uses a name reserved to the implementation (two leading
# underscores, or one and a capital letter), which another compiler need not know. _WIN32 is
# the one every Windows compiler defines.
#   cmake "-DHEADERS=<path;...>" -P reserved_names.cmake
set(found "")
foreach(header ${HEADERS})
    file(STRINGS ${header} lines)
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "//.*" "" code "${line}")
        string(REGEX MATCHALL "(^|[^A-Za-z0-9_])(__[A-Za-z0-9_]*|_[A-Z][A-Za-z0-9_]*)" names "${code}")
        foreach(name IN LISTS names)
            string(REGEX REPLACE "^[^_]" "" name "${name}")
            if(NOT name STREQUAL "_WIN32")
                string(APPEND found "  ${header}: ${name} in: ${line}\n")
            endif()
        endforeach()
    endforeach()
endforeach()
if(found)
    message(FATAL_ERROR "reserved names in public headers:\n${found}")
endif()
message(STATUS "${HEADERS}: no reserved names")

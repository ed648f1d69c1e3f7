# Configures the game of forgotten_property/ (a resource script that includes keyconfig.rc,
# without KEYCONFIG_OWN_RESOURCE_SCRIPT) and expects the configure to stop with the message that
# names the script and the property. CMake wraps a message at its spaces wherever a long path
# falls, so runs of white space count as one space.
#   cmake -DSOURCE_DIR=<checkout> -DBINARY_DIR=<dir> -DGENERATOR=<generator>
#         -DTOOLCHAIN_FILE=<file> [-DDEEP_COPY_OF=<binary dir of the checkout>]
#         -P forgotten_property.cmake
# With DEEP_COPY_OF, the checkout is first copied (all but .git, the presets' build/ and the
# folder that holds that binary dir) into BINARY_DIR, at a path deep enough that CMake must wrap
# the script's path onto a line of its own, and the copy is configured: the check holds
# wherever a project is.
cmake_minimum_required(VERSION 3.24)

file(REMOVE_RECURSE ${BINARY_DIR})
set(checkout ${SOURCE_DIR})
if(DEFINED DEEP_COPY_OF)
    set(checkout
        "${BINARY_DIR}/a checkout folder whose name is long enough to wrap any message/keyconfig")
    file(RELATIVE_PATH binary_dir_in_source ${SOURCE_DIR} ${DEEP_COPY_OF})
    string(REGEX REPLACE "/.*" "" skipped "${binary_dir_in_source}")
    if(skipped STREQUAL "")
        message(FATAL_ERROR "${DEEP_COPY_OF}: an in-source build cannot be copied without itself")
    endif()
    file(GLOB entries LIST_DIRECTORIES true RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
    list(REMOVE_ITEM entries .git build ${skipped})
    list(TRANSFORM entries PREPEND ${SOURCE_DIR}/)
    file(COPY ${entries} DESTINATION ${checkout})
endif()

execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${checkout}/tests/shipped/forgotten_property -B ${BINARY_DIR}/build
            -G ${GENERATOR} -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN_FILE}
            -DKEYCONFIG_SOURCE_DIR=${checkout}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
string(REGEX REPLACE "[ \t\r\n]+" " " words "${output}")
set(expected
    "game: ${checkout}/examples/game/game_keyconfig.rc includes keyconfig.rc,"
    "set_target_properties(game PROPERTIES KEYCONFIG_OWN_RESOURCE_SCRIPT ON)")
foreach(text IN LISTS expected)
    string(REGEX REPLACE "[ \t\r\n]+" " " text "${text}")
    string(FIND "${words}" "${text}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR
            "The configure did not say \"${text}\" (exit code ${status}):\n${output}")
    endif()
endforeach()
if(status EQUAL 0)
    message(FATAL_ERROR "The configure succeeded:\n${output}")
endif()

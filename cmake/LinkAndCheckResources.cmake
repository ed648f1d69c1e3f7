# The link launcher of a game's executable (<LANG>_LINKER_LAUNCHER, set at the end of the
# game's configure by ResourceScriptCheck.cmake): runs the link command that follows "--",
# shows its output, then checks the linked program's resources against the component's
# (CheckProgramResources.cmake). A clash fails the build and removes the program, so that the
# next build links and checks it again.
#   cmake -DCOMPONENT_RES=keyconfig.res -P LinkAndCheckResources.cmake -- LINK COMMAND...
include(${CMAKE_CURRENT_LIST_DIR}/CheckProgramResources.cmake)

set(command "")
set(program "")
set(in_command OFF)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE 1 ${last})
    set(argument "${CMAKE_ARGV${i}}")
    if(in_command)
        list(APPEND command "${argument}")
        if(previous STREQUAL "-o")
            set(program "${argument}")
        endif()
        set(previous "${argument}")
    elseif(argument STREQUAL "--")
        set(in_command ON)
        set(previous "")
    endif()
endforeach()
if(NOT command OR program STREQUAL "")
    message(FATAL_ERROR "usage: cmake -DCOMPONENT_RES=keyconfig.res -P LinkAndCheckResources.cmake "
                        "-- LINK COMMAND... -o PROGRAM ...")
endif()

execute_process(COMMAND ${command} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
string(STRIP "${output}" shown)
if(NOT shown STREQUAL "")
    message(NOTICE "${shown}")
endif()
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the link of ${program} failed (${status})")
endif()
keyconfig_program_resource_errors("${program}" "${COMPONENT_RES}" "${output}" errors)
if(errors)
    file(REMOVE "${program}")
    keyconfig_fail_on_resource_errors("${program}" "${errors}")
endif()

# The compile and link options of this project's own targets. They are set target by target
# (keyconfig_build_options), so a game's targets and GoogleTest keep their own.
#
# Every text of the component is Shift-JIS at run time: only GCC converts the UTF-8 sources
# (-fexec-charset); another compiler would build a dialog of unreadable texts.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    message(FATAL_ERROR "keyconfig needs GCC (g++ or mingw-w64 g++) for its Shift-JIS texts; "
                        "${CMAKE_CXX_COMPILER_ID} has no -fexec-charset=CP932")
endif()

set(keyconfig_compile_options -Wall -Wextra -finput-charset=UTF-8 -fexec-charset=CP932)
set(keyconfig_link_options)
if(KEYCONFIG_WARNINGS_AS_ERRORS)
    list(APPEND keyconfig_compile_options -Werror)
    # The linker only warns about a resource that two objects hold.
    list(APPEND keyconfig_link_options $<$<PLATFORM_ID:Windows>:-Wl,--fatal-warnings>)
endif()
if(KEYCONFIG_SANITIZE)
    list(APPEND keyconfig_compile_options
         -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
    list(APPEND keyconfig_link_options -fsanitize=address,undefined)
endif()

# keyconfig_build_options(TARGET...): this project's options on its own targets.
function(keyconfig_build_options)
    foreach(target IN LISTS ARGN)
        target_compile_options(${target} PRIVATE ${keyconfig_compile_options})
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "EXECUTABLE")
            target_link_options(${target} PRIVATE ${keyconfig_link_options})
        endif()
    endforeach()
endfunction()

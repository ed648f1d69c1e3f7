# Compiles res/keyconfig.rc with windres in both builds and hands the result to every program
# that links the component. The Windows build links the compiled resource object; the native
# build embeds the same .res image, which the stand-in's resource functions read.
#
# A Windows game with a resource script of its own includes ours in it instead
# (#include "keyconfig.rc"; the script's compile sees res/ on its include path) and sets the
# property KEYCONFIG_OWN_RESOURCE_SCRIPT on its executable, so the object is not linked twice.
# keyconfig_add_resources(target) gives the compiled resources to a program of this tree
# directly (one that need not link the component) and sets the same property.

# windres of the chosen toolchain: 32-bit and 64-bit resource objects differ.
if(WIN32 AND CMAKE_RC_COMPILER)
    set(KEYCONFIG_WINDRES ${CMAKE_RC_COMPILER})
elseif(WIN32)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -dumpmachine
                    OUTPUT_VARIABLE keyconfig_target OUTPUT_STRIP_TRAILING_WHITESPACE)
    find_program(KEYCONFIG_WINDRES NAMES ${keyconfig_target}-windres windres REQUIRED)
else()
    find_program(KEYCONFIG_WINDRES
                 NAMES windres x86_64-w64-mingw32-windres i686-w64-mingw32-windres REQUIRED)
endif()

set(KEYCONFIG_RES_DIR ${PROJECT_SOURCE_DIR}/res)
set(KEYCONFIG_RES ${PROJECT_BINARY_DIR}/res/keyconfig.res)
add_custom_command(
    OUTPUT ${KEYCONFIG_RES}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/res
    COMMAND ${KEYCONFIG_WINDRES} -O res -I ${KEYCONFIG_RES_DIR} ${KEYCONFIG_RES_DIR}/keyconfig.rc
            -o ${KEYCONFIG_RES}
    WORKING_DIRECTORY ${KEYCONFIG_RES_DIR}
    DEPENDS ${KEYCONFIG_RES_DIR}/keyconfig.rc ${KEYCONFIG_RES_DIR}/resource.h
            ${KEYCONFIG_RES_DIR}/app_icon_image.bin
    COMMENT "Compiling resources")

set(keyconfig_own_script $<BOOL:$<TARGET_PROPERTY:KEYCONFIG_OWN_RESOURCE_SCRIPT>>)
if(WIN32)
    set(KEYCONFIG_RES_OBJECT ${PROJECT_BINARY_DIR}/res/keyconfig_res.o)
    add_custom_command(
        OUTPUT ${KEYCONFIG_RES_OBJECT}
        COMMAND ${KEYCONFIG_WINDRES} -J res -O coff -i ${KEYCONFIG_RES} -o ${KEYCONFIG_RES_OBJECT}
        DEPENDS ${KEYCONFIG_RES})
    foreach(library ${KEYCONFIG_LIBRARIES})
        # An object file on the link line is linked whole, unlike a member of the archive.
        target_link_libraries(${library} INTERFACE
            $<$<NOT:${keyconfig_own_script}>:$<BUILD_INTERFACE:${KEYCONFIG_RES_OBJECT}>>
            $<$<NOT:${keyconfig_own_script}>:$<INSTALL_INTERFACE:$<INSTALL_PREFIX>/${CMAKE_INSTALL_LIBDIR}/keyconfig_res.o>>)
        target_include_directories(${library} INTERFACE
            $<BUILD_INTERFACE:$<$<COMPILE_LANGUAGE:RC>:${KEYCONFIG_RES_DIR}>>
            $<INSTALL_INTERFACE:$<$<COMPILE_LANGUAGE:RC>:$<INSTALL_PREFIX>/res>>)
    endforeach()
else()
    set(KEYCONFIG_RES_OBJECT ${PROJECT_BINARY_DIR}/res/embedded_resources.cpp)
    add_custom_command(
        OUTPUT ${KEYCONFIG_RES_OBJECT}
        COMMAND ${CMAKE_COMMAND} -DINPUT=${KEYCONFIG_RES} -DOUTPUT=${KEYCONFIG_RES_OBJECT}
                -P ${PROJECT_SOURCE_DIR}/cmake/EmbedResources.cmake
        DEPENDS ${KEYCONFIG_RES} ${PROJECT_SOURCE_DIR}/cmake/EmbedResources.cmake)
    add_library(keyconfig_embedded_resources OBJECT ${KEYCONFIG_RES_OBJECT})
    target_link_libraries(keyconfig_embedded_resources PRIVATE keyconfig_platform)
    keyconfig_build_options(keyconfig_embedded_resources)
    target_sources(keyconfig_component INTERFACE
        $<$<NOT:${keyconfig_own_script}>:$<TARGET_OBJECTS:keyconfig_embedded_resources>>)
endif()
add_custom_target(keyconfig_resources DEPENDS ${KEYCONFIG_RES_OBJECT})
foreach(library ${KEYCONFIG_LIBRARIES})
    add_dependencies(${library} keyconfig_resources)
endforeach()
if(TARGET keyconfig_embedded_resources)
    add_dependencies(keyconfig_embedded_resources keyconfig_resources) # one writer of the file
endif()

if(WIN32)
    set(KEYCONFIG_COMPONENT_RES ${KEYCONFIG_RES})
    include(${CMAKE_CURRENT_LIST_DIR}/ResourceScriptCheck.cmake)
endif()

function(keyconfig_add_resources target)
    target_sources(${target} PRIVATE ${KEYCONFIG_RES_OBJECT})
    add_dependencies(${target} keyconfig_resources)
    set_property(TARGET ${target} PROPERTY KEYCONFIG_OWN_RESOURCE_SCRIPT ON)
endfunction()

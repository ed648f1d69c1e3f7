# Compiles res/keyconfig.rc with windres in both builds. The Windows build links the
# compiled resources into each program; the native build embeds the same .res image,
# which the stand-in's resource functions read.
find_program(KEYCONFIG_WINDRES NAMES x86_64-w64-mingw32-windres windres REQUIRED)

set(KEYCONFIG_RC ${CMAKE_SOURCE_DIR}/res/keyconfig.rc)
set(KEYCONFIG_RES ${CMAKE_BINARY_DIR}/res/keyconfig.res)
add_custom_command(
    OUTPUT ${KEYCONFIG_RES}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/res
    COMMAND ${KEYCONFIG_WINDRES} -O res -I ${CMAKE_SOURCE_DIR}/res ${KEYCONFIG_RC} -o ${KEYCONFIG_RES}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}/res
    DEPENDS ${KEYCONFIG_RC} ${CMAKE_SOURCE_DIR}/res/resource.h ${CMAKE_SOURCE_DIR}/res/app.ico
    COMMENT "Compiling resources")

if(WIN32)
    set(KEYCONFIG_RES_OBJECT ${CMAKE_BINARY_DIR}/res/keyconfig_res.o)
    add_custom_command(
        OUTPUT ${KEYCONFIG_RES_OBJECT}
        COMMAND ${KEYCONFIG_WINDRES} -J res -O coff -i ${KEYCONFIG_RES} -o ${KEYCONFIG_RES_OBJECT}
        DEPENDS ${KEYCONFIG_RES})
else()
    set(KEYCONFIG_RES_OBJECT ${CMAKE_BINARY_DIR}/res/embedded_resources.cpp)
    add_custom_command(
        OUTPUT ${KEYCONFIG_RES_OBJECT}
        COMMAND ${CMAKE_COMMAND} -DINPUT=${KEYCONFIG_RES} -DOUTPUT=${KEYCONFIG_RES_OBJECT}
                -P ${CMAKE_SOURCE_DIR}/cmake/EmbedResources.cmake
        DEPENDS ${KEYCONFIG_RES} ${CMAKE_SOURCE_DIR}/cmake/EmbedResources.cmake)
endif()
add_custom_target(keyconfig_resources DEPENDS ${KEYCONFIG_RES_OBJECT})

# Gives a program the compiled resources as its own module's resources.
function(keyconfig_add_resources target)
    target_sources(${target} PRIVATE ${KEYCONFIG_RES_OBJECT})
    add_dependencies(${target} keyconfig_resources)
endfunction()

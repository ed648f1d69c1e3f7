# keyconfig_shipped, the library a game links (keyconfig::keyconfig, libkeyconfig.a): the
# objects of keyconfig_component linked into one, in which only the names of
# docs/library-names.md stay global (LocalizeSymbols.cmake).
include(${PROJECT_SOURCE_DIR}/cmake/LibraryNames.cmake)
foreach(tool CMAKE_LINKER CMAKE_OBJCOPY CMAKE_NM CMAKE_OBJDUMP)
    if(NOT ${tool})
        message(FATAL_ERROR "keyconfig: the toolchain gives no ${tool}; the library is made with "
                            "GNU binutils of the mingw-w64 toolchain (ld -r, objcopy, nm, objdump)")
    endif()
endforeach()
set(keyconfig_shipped_object ${PROJECT_BINARY_DIR}/shipped/keyconfig.o)
add_custom_command(
    OUTPUT ${keyconfig_shipped_object}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/shipped
    COMMAND ${CMAKE_COMMAND} -DLD=${CMAKE_LINKER} -DOBJCOPY=${CMAKE_OBJCOPY} -DNM=${CMAKE_NM}
            -DOBJDUMP=${CMAKE_OBJDUMP} -DARCHIVE=$<TARGET_FILE:keyconfig_component>
            -DOUTPUT=${keyconfig_shipped_object}
            -P ${PROJECT_SOURCE_DIR}/cmake/LocalizeSymbols.cmake
    DEPENDS keyconfig_component ${KEYCONFIG_LIBRARY_NAMES_FILE}
            ${PROJECT_SOURCE_DIR}/cmake/LocalizeSymbols.cmake ${PROJECT_SOURCE_DIR}/cmake/LibraryNames.cmake
    COMMENT "Linking the shipped library's object")
set_source_files_properties(${keyconfig_shipped_object} PROPERTIES EXTERNAL_OBJECT ON GENERATED ON)
add_library(keyconfig_shipped STATIC ${keyconfig_shipped_object})
add_library(keyconfig::keyconfig ALIAS keyconfig_shipped)
set_target_properties(keyconfig_shipped PROPERTIES
    LINKER_LANGUAGE CXX OUTPUT_NAME keyconfig EXPORT_NAME keyconfig)

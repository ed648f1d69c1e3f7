# Install rules, the CMake package (find_package(keyconfig CONFIG)) and the release archive
# of one Windows architecture (cpack: a ZIP named after the version and the architecture).
include(CMakePackageConfigHelpers)

set(KEYCONFIG_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/keyconfig)
set(KEYCONFIG_RESOURCE_DIR res)
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(KEYCONFIG_ARCH x64)
    set(KEYCONFIG_TOOLCHAIN mingw-w64-x86_64.cmake)
else()
    set(KEYCONFIG_ARCH x86)
    set(KEYCONFIG_TOOLCHAIN mingw-w64-i686.cmake)
endif()

# The public headers keep their folders, so a game includes them as this tree does; the
# installed target's include directory is the file set's destination.
install(TARGETS keyconfig_shipped EXPORT keyconfigTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/keyconfig)
# Where the component's link interface names it (cmake/Resources.cmake).
install(FILES ${KEYCONFIG_RES_OBJECT} DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(FILES ${KEYCONFIG_RES_DIR}/keyconfig.rc ${KEYCONFIG_RES_DIR}/resource.h
              ${KEYCONFIG_RES_DIR}/app.ico ${KEYCONFIG_RES_DIR}/app_icon_image.bin ${KEYCONFIG_RES}
        DESTINATION ${KEYCONFIG_RESOURCE_DIR})
install(TARGETS sample_host RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET configsav)
    install(TARGETS configsav RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
# A developer's Wine prefix set up as the tests' (fonts for the Japanese texts, Marlett).
install(PROGRAMS ${PROJECT_SOURCE_DIR}/scripts/wine/setup-prefix-fonts.sh DESTINATION wine)
install(FILES ${PROJECT_SOURCE_DIR}/scripts/wine/prefix-fonts.reg DESTINATION wine)
# The toolchain file of this architecture, so a game builds from the unpacked folder alone.
install(FILES ${PROJECT_SOURCE_DIR}/cmake/mingw-w64-common.cmake
              ${PROJECT_SOURCE_DIR}/cmake/${KEYCONFIG_TOOLCHAIN}
        DESTINATION toolchain)
# The folder's README names the library's global names as docs/library-names.md lists them.
include(${PROJECT_SOURCE_DIR}/cmake/LibraryNames.cmake)
keyconfig_read_library_names(kinds names)
# Joined with ", " in lines of at most 90 characters, each after the first indented by two.
set(KEYCONFIG_LIBRARY_NAMES "")
set(line "")
foreach(name IN LISTS names)
    if(line STREQUAL "")
        set(line "${name}")
        continue()
    endif()
    string(LENGTH "  ${line}, ${name}," length)
    if(length GREATER 90)
        string(APPEND KEYCONFIG_LIBRARY_NAMES "${line},\n  ")
        set(line "${name}")
    else()
        string(APPEND line ", ${name}")
    endif()
endforeach()
string(APPEND KEYCONFIG_LIBRARY_NAMES "${line}.")
configure_file(${PROJECT_SOURCE_DIR}/docs/README.txt.in ${PROJECT_BINARY_DIR}/README.txt @ONLY)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${KEYCONFIG_LIBRARY_NAMES_FILE})
install(FILES ${PROJECT_BINARY_DIR}/README.txt ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION .)

install(EXPORT keyconfigTargets NAMESPACE keyconfig:: DESTINATION ${KEYCONFIG_CMAKE_DIR})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/keyconfigConfig.cmake.in
    ${PROJECT_BINARY_DIR}/keyconfigConfig.cmake INSTALL_DESTINATION ${KEYCONFIG_CMAKE_DIR}
    PATH_VARS KEYCONFIG_RESOURCE_DIR)
# The version file also refuses a package of the other architecture.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/keyconfigConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/keyconfigConfig.cmake
              ${PROJECT_BINARY_DIR}/keyconfigConfigVersion.cmake
              ${PROJECT_SOURCE_DIR}/cmake/ResourceScriptCheck.cmake
              ${PROJECT_SOURCE_DIR}/cmake/ProgramResources.cmake
              ${PROJECT_SOURCE_DIR}/cmake/CheckProgramResources.cmake
              ${PROJECT_SOURCE_DIR}/cmake/LinkAndCheckResources.cmake
        DESTINATION ${KEYCONFIG_CMAKE_DIR})

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME keyconfig)
set(CPACK_PACKAGE_VENDOR keyconfig)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "DirectInput 7 key-configuration dialog for Windows games")
set(CPACK_PACKAGE_FILE_NAME keyconfig-${PROJECT_VERSION}-windows-${KEYCONFIG_ARCH})
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
include(CPack)

# At the end of the game's configure, for every executable that links keyconfig::keyconfig:
#
# - Its link runs through LinkAndCheckResources.cmake (its C and C++ linker launcher), which
#   checks the linked program's resources against the component's compiled ones and fails
#   the build on a clash, naming type, number and language.
# - A game whose resource script includes keyconfig.rc sets KEYCONFIG_OWN_RESOURCE_SCRIPT on
#   its executable; without it the component's compiled resources are linked too, and the
#   linker only warns (".rsrc merge failure: duplicate leaf"). The configure reads the
#   executable's resource scripts and stops, naming the property, at one that includes
#   keyconfig.rc without it.
#
# It walks from CMAKE_SOURCE_DIR on purpose: the game's top directory, also when this project
# is one of its subdirectories (add_subdirectory, FetchContent), since the game's executables
# are there. The includer sets KEYCONFIG_COMPONENT_RES, the component's keyconfig.res.
get_property(keyconfig_check_res GLOBAL PROPERTY KEYCONFIG_COMPONENT_RES)
if(NOT keyconfig_check_res)
    set_property(GLOBAL PROPERTY KEYCONFIG_COMPONENT_RES ${KEYCONFIG_COMPONENT_RES})
    set_property(GLOBAL PROPERTY KEYCONFIG_LINK_CHECK ${CMAKE_CURRENT_LIST_DIR}/LinkAndCheckResources.cmake)
endif()

function(keyconfig_check_links_of target)
    get_property(component_res GLOBAL PROPERTY KEYCONFIG_COMPONENT_RES)
    get_property(link_check GLOBAL PROPERTY KEYCONFIG_LINK_CHECK)
    set(launcher ${CMAKE_COMMAND} -DCOMPONENT_RES=${component_res} -P ${link_check} --)
    foreach(language C CXX)
        set(launchers ${launcher})
        get_target_property(own_launcher ${target} ${language}_LINKER_LAUNCHER)
        if(own_launcher)
            list(APPEND launchers ${own_launcher})
        endif()
        set_target_properties(${target} PROPERTIES ${language}_LINKER_LAUNCHER "${launchers}")
    endforeach()
endfunction()

function(keyconfig_check_resource_scripts_in dir)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        get_target_property(libraries ${target} LINK_LIBRARIES)
        get_target_property(own_script ${target} KEYCONFIG_OWN_RESOURCE_SCRIPT)
        if(NOT type STREQUAL "EXECUTABLE" OR NOT "keyconfig::keyconfig" IN_LIST libraries)
            continue()
        endif()
        keyconfig_check_links_of(${target})
        if(own_script)
            continue()
        endif()
        get_target_property(sources ${target} SOURCES)
        get_target_property(source_dir ${target} SOURCE_DIR)
        foreach(script IN LISTS sources)
            if(NOT script MATCHES "\\.rc$")
                continue()
            endif()
            get_filename_component(script ${script} ABSOLUTE BASE_DIR ${source_dir})
            if(EXISTS ${script})
                file(STRINGS ${script} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]keyconfig\\.rc[>\"]")
                if(includes)
                    message(FATAL_ERROR "${target}: ${script} includes keyconfig.rc, so the "
                        "component's compiled resources must not be linked as well (the linker "
                        "would report \".rsrc merge failure: duplicate leaf\"). Add "
                        "set_target_properties(${target} PROPERTIES KEYCONFIG_OWN_RESOURCE_SCRIPT ON)")
                endif()
            endif()
        endforeach()
    endforeach()
    get_property(subdirectories DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        keyconfig_check_resource_scripts_in(${subdirectory})
    endforeach()
endfunction()

function(keyconfig_check_resource_scripts)
    keyconfig_check_resource_scripts_in(${CMAKE_SOURCE_DIR})
endfunction()

get_property(keyconfig_check_deferred GLOBAL PROPERTY KEYCONFIG_RESOURCE_SCRIPT_CHECK)
if(NOT keyconfig_check_deferred)
    set_property(GLOBAL PROPERTY KEYCONFIG_RESOURCE_SCRIPT_CHECK ON)
    cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL keyconfig_check_resource_scripts)
endif()

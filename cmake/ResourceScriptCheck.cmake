# At the end of the game's configure, for every executable or DLL that links
# keyconfig::keyconfig, directly or through libraries of the game's (a static library that
# links it, an object or interface library, an alias), which all hand the component's
# resources on to the program:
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

# The real name of a target named NAME (an alias's target), or empty when NAME is no target.
function(keyconfig_real_target name var)
    set(real "")
    if(TARGET "${name}")
        get_target_property(aliased "${name}" ALIASED_TARGET)
        if(aliased)
            set(real ${aliased})
        else()
            set(real ${name})
        endif()
    endif()
    set(${var} "${real}" PARENT_SCOPE)
endfunction()

# VAR: true when the program TARGET links keyconfig::keyconfig, directly or through the link
# interfaces of the libraries it links. Items under a condition other than LINK_ONLY and
# BUILD_INTERFACE are not followed. The name itself counts even where the package's imported
# target is not visible (found in a subdirectory of the game's).
function(keyconfig_links_component target var)
    set(component keyconfig::keyconfig)
    keyconfig_real_target(keyconfig::keyconfig real)
    list(APPEND component ${real})
    get_target_property(items ${target} LINK_LIBRARIES)
    set(seen "")
    set(found OFF)
    while(items AND NOT found)
        list(POP_FRONT items item)
        while(item MATCHES "^\\$<(LINK_ONLY|BUILD_INTERFACE):(.*)>$")
            set(item "${CMAKE_MATCH_2}")
        endwhile()
        keyconfig_real_target("${item}" real)
        if(item IN_LIST component OR real IN_LIST component)
            set(found ON)
        elseif(real STREQUAL "" OR real IN_LIST seen)
            continue()
        else()
            list(APPEND seen ${real})
            get_target_property(interface ${real} INTERFACE_LINK_LIBRARIES)
            if(interface)
                list(APPEND items ${interface})
            endif()
        endif()
    endwhile()
    set(${var} ${found} PARENT_SCOPE)
endfunction()

function(keyconfig_check_resource_scripts_in dir)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "^(EXECUTABLE|SHARED_LIBRARY|MODULE_LIBRARY)$")
            continue()
        endif()
        keyconfig_links_component(${target} links)
        if(NOT links)
            continue()
        endif()
        get_target_property(own_script ${target} KEYCONFIG_OWN_RESOURCE_SCRIPT)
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

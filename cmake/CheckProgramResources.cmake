# Checks a linked game against the component's compiled resources (keyconfig.res):
#   - each of the component's resources is in the program, in its language only and with its
#     own bytes (a game's resource of the same type and number in another language is what
#     Windows gives under that language's locale; in the same language the linker keeps one
#     of the two);
#   - every icon group's images are its own: no image number in two languages, none that two
#     groups share, none missing;
#   - the linker's output (when given) has no ".rsrc merge failure: duplicate leaf".
# Each clash is named by type, number and language.
#
#   cmake -DPROGRAM=game.exe -DCOMPONENT_RES=<package>/res/keyconfig.res
#         [-DLINKER_OUTPUT=link.log] -P CheckProgramResources.cmake
# exits 1 with the clashes; included, it defines keyconfig_program_resource_errors().
include(${CMAKE_CURRENT_LIST_DIR}/ProgramResources.cmake)

# Appends the words given, joined, to the list VAR as one item.
macro(keyconfig_add_error var)
    string(CONCAT keyconfig_error ${ARGN})
    list(APPEND ${var} "${keyconfig_error}")
endmacro()

# "icon group 101", "dialog 103", "icon image 32101", "resource GAME_DATA of type 10".
function(keyconfig_resource_title type name var)
    string(REGEX REPLACE "^#" "" number "${name}")
    if(type STREQUAL "#3")
        set(title "icon image ${number}")
    elseif(type STREQUAL "#14")
        set(title "icon group ${number}")
    elseif(type STREQUAL "#5")
        set(title "dialog ${number}")
    else()
        string(REGEX REPLACE "^#" "" type_text "${type}")
        set(title "resource ${number} of type ${type_text}")
    endif()
    set(${var} "${title}" PARENT_SCOPE)
endfunction()

# "0x0411"
function(keyconfig_language_text language var)
    math(EXPR hex "${language}" OUTPUT_FORMAT HEXADECIMAL)
    string(SUBSTRING "${hex}" 2 -1 digits)
    string(LENGTH "${digits}" length)
    while(length LESS 4)
        string(PREPEND digits 0)
        math(EXPR length "${length} + 1")
    endwhile()
    set(${var} "0x${digits}" PARENT_SCOPE)
endfunction()

# The clashes ld reports: "duplicate leaf: type: a (RCDATA) name: 67 lang: 411" (hex numbers).
function(keyconfig_linker_duplicates linker_output var)
    set(found "")
    string(REGEX MATCHALL "duplicate leaf: type: [0-9a-fA-F]+[^\n]*name: [0-9a-fA-F]+ lang: [0-9a-fA-F]+"
           leaves "${linker_output}")
    list(REMOVE_DUPLICATES leaves)
    foreach(leaf IN LISTS leaves)
        string(REGEX MATCH "type: ([0-9a-fA-F]+)" ignored "${leaf}")
        math(EXPR type "0x${CMAKE_MATCH_1}")
        string(REGEX MATCH "name: ([0-9a-fA-F]+)" ignored "${leaf}")
        math(EXPR name "0x${CMAKE_MATCH_1}")
        string(REGEX MATCH "lang: ([0-9a-fA-F]+)" ignored "${leaf}")
        math(EXPR language "0x${CMAKE_MATCH_1}")
        keyconfig_resource_title("#${type}" "#${name}" title)
        keyconfig_language_text(${language} language_text)
        keyconfig_add_error(found "the linker found ${title} in language ${language_text} twice and kept one "
            "(\".rsrc merge failure: duplicate leaf\"): two resource scripts or objects hold it")
    endforeach()
    set(${var} "${found}" PARENT_SCOPE)
endfunction()

function(keyconfig_icon_group_errors program entries var)
    set(errors "")
    set(image_owners "") # "<image id>=<group title>"
    foreach(entry IN LISTS entries)
        string(REPLACE "|" ";" fields "${entry}")
        list(GET fields 0 type)
        if(NOT type STREQUAL "#14")
            continue()
        endif()
        list(GET fields 1 name)
        list(GET fields 2 language)
        keyconfig_resource_title("#14" "${name}" group)
        keyconfig_language_text(${language} language_text)
        keyconfig_resource_data("${program}" "${entry}" data)
        keyconfig_le_number("${data}" 4 2 count)
        if(count STREQUAL "" OR count EQUAL 0)
            continue()
        endif()
        foreach(i RANGE 1 ${count})
            keyconfig_le_number("${data}" "6 + (${i} - 1) * 14 + 12" 2 image)
            if(image STREQUAL "")
                keyconfig_add_error(errors "${group} (language ${language_text}) is cut short")
                break()
            endif()
            set(image_languages "")
            foreach(candidate IN LISTS entries)
                if(candidate MATCHES "^#3\\|#${image}\\|([0-9]+)\\|")
                    keyconfig_language_text(${CMAKE_MATCH_1} image_language)
                    list(APPEND image_languages ${image_language})
                endif()
            endforeach()
            list(LENGTH image_languages languages)
            if(languages EQUAL 0)
                keyconfig_add_error(errors "${group} (language ${language_text}) names icon image ${image}, "
                    "which the program lacks")
            elseif(languages GREATER 1)
                list(JOIN image_languages " and " listed)
                keyconfig_add_error(errors "icon image ${image} is in the program in languages ${listed}: "
                    "${group} draws the one of the user's language, which may be another icon's")
            endif()
            foreach(owner IN LISTS image_owners)
                if(owner MATCHES "^${image}=(.*)$" AND NOT CMAKE_MATCH_1 STREQUAL group)
                    keyconfig_add_error(errors "icon image ${image} belongs to ${CMAKE_MATCH_1} and to ${group}")
                endif()
            endforeach()
            list(APPEND image_owners "${image}=${group}")
        endforeach()
    endforeach()
    list(REMOVE_DUPLICATES errors)
    set(${var} "${errors}" PARENT_SCOPE)
endfunction()

function(keyconfig_program_resource_errors program component_res linker_output var)
    keyconfig_read_program_resources("${program}" entries)
    keyconfig_read_res_resources("${component_res}" component_entries)
    keyconfig_linker_duplicates("${linker_output}" errors)
    foreach(component_entry IN LISTS component_entries)
        string(REPLACE "|" ";" fields "${component_entry}")
        list(GET fields 0 type)
        list(GET fields 1 name)
        list(GET fields 2 language)
        keyconfig_resource_title("${type}" "${name}" title)
        keyconfig_language_text(${language} language_text)
        set(own "")
        foreach(entry IN LISTS entries)
            string(REPLACE "|" ";" entry_fields "${entry}")
            list(GET entry_fields 0 entry_type)
            list(GET entry_fields 1 entry_name)
            list(GET entry_fields 2 entry_language)
            if(NOT entry_type STREQUAL type OR NOT entry_name STREQUAL name)
                continue()
            endif()
            if(entry_language EQUAL language)
                set(own "${entry}")
            else()
                keyconfig_language_text(${entry_language} other_language)
                keyconfig_add_error(errors "${title} in language ${other_language} is the game's, beside the "
                    "component's ${title} (language ${language_text}): under a locale of that language "
                    "Windows gives the game's in place of the component's, or the other way round. "
                    "Give the game's resource another number")
            endif()
        endforeach()
        if(own STREQUAL "")
            keyconfig_add_error(errors "the component's ${title} (language ${language_text}) is not in the "
                "program: link keyconfig_res.o (the default), or #include \"keyconfig.rc\" in a "
                "resource script of the game's that has KEYCONFIG_OWN_RESOURCE_SCRIPT")
            continue()
        endif()
        keyconfig_resource_data("${program}" "${own}" program_data)
        keyconfig_resource_data("${component_res}" "${component_entry}" component_data)
        if(NOT program_data STREQUAL component_data)
            keyconfig_add_error(errors "${title} in language ${language_text} is not the component's: a "
                "resource of the game's has its type, number and language. Give the game's "
                "resource another number")
        endif()
    endforeach()
    keyconfig_icon_group_errors("${program}" "${entries}" icon_errors)
    list(APPEND errors ${icon_errors})
    set(${var} "${errors}" PARENT_SCOPE)
endfunction()

# "keyconfig: game.exe: ..." lines and the numbers the component takes on stderr, then the end
# of the script with exit code 1.
function(keyconfig_fail_on_resource_errors program errors)
    get_filename_component(program_name "${program}" NAME)
    set(text "")
    foreach(error IN LISTS errors)
        string(APPEND text "keyconfig: ${program_name}: ${error}\n")
    endforeach()
    string(APPEND text "keyconfig: the component's resources are the icon group 101 (its image "
        "32101) and the dialogs 102 and 103 in language 0x0411, the dialog 104 in language 0x0409; "
        "a game's resources take other "
        "numbers in every language")
    message(NOTICE "${text}")
    message(FATAL_ERROR "keyconfig: the resources of ${program_name} clash with the component's")
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE AND DEFINED PROGRAM)
    if(NOT DEFINED COMPONENT_RES)
        message(FATAL_ERROR "usage: cmake -DPROGRAM=game.exe -DCOMPONENT_RES=keyconfig.res "
                            "[-DLINKER_OUTPUT=file] -P CheckProgramResources.cmake")
    endif()
    set(linker_output "")
    if(DEFINED LINKER_OUTPUT)
        file(READ "${LINKER_OUTPUT}" linker_output)
    endif()
    keyconfig_program_resource_errors("${PROGRAM}" "${COMPONENT_RES}" "${linker_output}" errors)
    if(errors)
        keyconfig_fail_on_resource_errors("${PROGRAM}" "${errors}")
    endif()
endif()

# The library's global names, as docs/library-names.md lists them in its table: one row a
# name, "| `Name` | kind | ... |", kind class (the class's members), function or variable.
# Used by the build of the shipped library, the archive's README and the test of its symbols.
get_filename_component(KEYCONFIG_LIBRARY_NAMES_FILE
                       ${CMAKE_CURRENT_LIST_DIR}/../docs/library-names.md ABSOLUTE)

# kinds_var and names_var: the rows' kinds and names, in the same order.
function(keyconfig_read_library_names kinds_var names_var)
    set(table ${KEYCONFIG_LIBRARY_NAMES_FILE})
    file(STRINGS ${table} rows REGEX "^\\| `[A-Za-z_][A-Za-z0-9_]*` \\| (class|function|variable) \\|")
    set(kinds "")
    set(names "")
    foreach(row IN LISTS rows)
        string(REGEX MATCH "^\\| `([A-Za-z_][A-Za-z0-9_]*)` \\| ([a-z]+) \\|" row "${row}")
        list(APPEND names ${CMAKE_MATCH_1})
        list(APPEND kinds ${CMAKE_MATCH_2})
    endforeach()
    if(NOT names)
        message(FATAL_ERROR "${table} has no table of the library's names")
    endif()
    set(${kinds_var} ${kinds} PARENT_SCOPE)
    set(${names_var} ${names} PARENT_SCOPE)
endfunction()

# The defined global symbols of an object or archive, as the linker sees them (mangled) and
# as C++ writes them (demangled), in the same order.
function(keyconfig_global_symbols nm file mangled_var demangled_var)
    foreach(form mangled demangled)
        set(demangle "")
        if(form STREQUAL "demangled")
            set(demangle -C)
        endif()
        execute_process(COMMAND ${nm} -g --defined-only --no-sort ${demangle} ${file}
                        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "${nm} ${file}: ${err}")
        endif()
        string(REPLACE ";" "\\;" out "${out}")
        string(REPLACE "\n" ";" lines "${out}")
        set(symbols "")
        foreach(line IN LISTS lines)
            if(line MATCHES "^[0-9a-f]+ [A-Za-z] (.+)$")
                list(APPEND symbols "${CMAKE_MATCH_1}")
            endif()
        endforeach()
        set(${form} "${symbols}")
    endforeach()
    set(${mangled_var} "${mangled}" PARENT_SCOPE)
    set(${demangled_var} "${demangled}" PARENT_SCOPE)
endfunction()

# name_var: the listed name a demangled symbol belongs to, or empty. A class owns its members
# ("CInput::Create(char const*)"), a function its overloads; a variable is its name alone.
function(keyconfig_documented_name symbol kinds names name_var)
    set(found "")
    foreach(kind name IN ZIP_LISTS kinds names)
        if((kind STREQUAL "variable" AND symbol STREQUAL name) OR
           (kind STREQUAL "function" AND symbol MATCHES "^${name}\\(") OR
           (kind STREQUAL "class" AND symbol MATCHES "^${name}::"))
            set(found ${name})
            break()
        endif()
    endforeach()
    set(${name_var} "${found}" PARENT_SCOPE)
endfunction()

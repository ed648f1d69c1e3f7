# Makes the shipped library's one object: every member of ARCHIVE linked into a single
# relocatable object, in which only the names of docs/library-names.md stay global. A game
# that links the library therefore pulls in all of it, so a game's own definition of one of
# those names fails with "multiple definition"; every other name is local and cannot meet a
# game's.
#   cmake -DLD= -DOBJCOPY= -DNM= -DOBJDUMP= -DARCHIVE=lib.a -DOUTPUT=keyconfig.o
#         -P LocalizeSymbols.cmake
cmake_minimum_required(VERSION 3.22)
include(${CMAKE_CURRENT_LIST_DIR}/LibraryNames.cmake)

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
        list(JOIN ARGN " " command)
        message(FATAL_ERROR "${command}: ${err}")
    endif()
    set(run_output "${out}" PARENT_SCOPE)
endfunction()

set(partial ${OUTPUT}.partial.o)
set(merged ${OUTPUT}.merged.o)
run(${LD} -r -o ${merged} --whole-archive ${ARCHIVE})
# Where members hold the same inline function (unoptimised code keeps many), ld -r keeps one
# definition and leaves the others' references as an undefined symbol of the same name beside
# it. A second pass over its own output resolves them; a reference left would otherwise stay
# global and undefined when its definition is made local, and fail the game's link.
run(${LD} -r -o ${partial} ${merged})
file(REMOVE ${merged})
run(${NM} --undefined-only --no-sort ${partial})
string(REGEX MATCHALL "[^ \n]+\n" undefined "${run_output}")
list(TRANSFORM undefined STRIP)

keyconfig_global_symbols(${NM} ${partial} mangled demangled)
keyconfig_read_library_names(kinds names)
set(keep "")
set(localised "")
foreach(symbol demangled_name IN ZIP_LISTS mangled demangled)
    keyconfig_documented_name("${demangled_name}" "${kinds}" "${names}" name)
    if(name)
        string(APPEND keep "${symbol}\n")
    else()
        if(symbol IN_LIST undefined)
            message(FATAL_ERROR "${symbol} is defined and still referenced as undefined in ${partial}")
        endif()
        list(APPEND localised ${symbol})
    endif()
endforeach()
file(WRITE ${OUTPUT}.keep.txt "${keep}")

# A section that the linker keeps once for all objects (an inline function, a .refptr pointer
# of 64-bit code) is matched by its key symbol. A local name keeps that key, so the game's
# section of the same key would replace ours: a .refptr of the game's own PadEnumList would
# then point our code at the game's variable. Such keys and their sections get names of
# their own.
run(${OBJDUMP} -h ${partial})
string(REGEX MATCHALL "[^\n]+\n[^\n]+" sections "${run_output}")
set(renames "")
set(private_keys "")
foreach(section IN LISTS sections)
    if(section MATCHES "^ *[0-9]+ ([^ ]+) .*\\(COMDAT ([^ ]+) [0-9]+\\)")
        set(key ${CMAKE_MATCH_2})
        if(key IN_LIST localised)
            list(APPEND renames "--redefine-sym=${key}=${key}.keyconfig")
            list(APPEND private_keys ${key})
        endif()
    endif()
endforeach()
foreach(section IN LISTS sections)
    if(section MATCHES "^ *[0-9]+ ([^ $]+)\\$([^ ]+) ")
        set(key ${CMAKE_MATCH_2})
        if(key IN_LIST private_keys)
            # The section's own symbol carries its name too.
            set(name "${CMAKE_MATCH_1}$${key}")
            list(APPEND renames "--rename-section=${name}=${name}.keyconfig"
                                "--redefine-sym=${name}=${name}.keyconfig")
        endif()
    endif()
endforeach()

run(${OBJCOPY} --keep-global-symbols=${OUTPUT}.keep.txt ${renames} ${partial} ${OUTPUT})
file(REMOVE ${partial})

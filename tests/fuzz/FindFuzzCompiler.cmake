# Sets KEYCONFIG_FUZZ_CXX to a clang++ that links -fsanitize=fuzzer, and
# KEYCONFIG_FUZZ_CXX_WORKS to whether one was found.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set(_fuzz_candidate ${CMAKE_CXX_COMPILER})
else()
    find_program(_fuzz_candidate NAMES clang++ clang++-16 clang++-15 clang++-14)
endif()
set(KEYCONFIG_FUZZ_CXX_WORKS OFF)
if(_fuzz_candidate)
    set(_fuzz_probe ${CMAKE_CURRENT_BINARY_DIR}/fuzz_probe)
    file(WRITE ${_fuzz_probe}/probe.cpp
         "#include <cstddef>\n#include <cstdint>\n"
         "extern \"C\" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }\n")
    execute_process(
        COMMAND ${_fuzz_candidate} -fsanitize=fuzzer,address ${_fuzz_probe}/probe.cpp
                -o ${_fuzz_probe}/probe
        RESULT_VARIABLE _fuzz_result OUTPUT_QUIET ERROR_QUIET)
    if(_fuzz_result EQUAL 0)
        set(KEYCONFIG_FUZZ_CXX ${_fuzz_candidate})
        set(KEYCONFIG_FUZZ_CXX_WORKS ON)
    endif()
endif()
if(NOT KEYCONFIG_FUZZ_CXX_WORKS)
    message(STATUS "No clang++ with libFuzzer: fuzz targets are not built")
endif()

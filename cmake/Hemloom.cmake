# Shared build helpers: every static library and every test compiles with the
# same Qt set-up, so one precompiled header serves them all.

# Fuzzing build (clang only, in a build folder of its own): every target gets
# coverage instrumentation and the address and undefined-behaviour checks,
# and fuzz/ adds the libFuzzer targets.
option(HLM_FUZZ "Build the libFuzzer targets in fuzz/ (needs clang)" OFF)
if(HLM_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "HLM_FUZZ needs clang: configure with CC=clang-14 CXX=clang++-14")
  endif()
  # vptr checks would misfire on the types of the (uninstrumented) Qt build.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=vptr
                      -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

add_library(hlm_qt INTERFACE)
target_link_libraries(hlm_qt INTERFACE
  Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Network Qt6::Xml Qt6::Svg
  Qt6::PrintSupport Qt6::Concurrent Qt6::DBus)
target_compile_options(hlm_qt INTERFACE -Wall -Wextra -Wno-unused-parameter -Werror=invalid-pch)
target_include_directories(hlm_qt INTERFACE ${PROJECT_SOURCE_DIR})

# The precompiled header is built once, by an object library that every
# library target reuses; tests reuse a second one that adds QtTest
# (tests/CMakeLists.txt, since QtTest's definitions name the folder).
add_library(hlm_pch OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch_dummy.cpp)
target_link_libraries(hlm_pch PUBLIC hlm_qt)
target_precompile_headers(hlm_pch PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch.h)

# hlm_library(<target> <sources...>): one static library per source folder.
function(hlm_library target)
  add_library(${target} STATIC ${ARGN})
  target_link_libraries(${target} PUBLIC hlm_qt)
  target_precompile_headers(${target} REUSE_FROM hlm_pch)
endfunction()

# hlm_plain_library(<target> <sources...>): a static library in plain C++ that
# links no Qt (code shared with the file-manager extension).
function(hlm_plain_library target)
  add_library(${target} STATIC ${ARGN})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  set_target_properties(${target} PROPERTIES AUTOMOC OFF)
endfunction()

# hlm_test(<folder> <name> [SOURCES files...] LIBS libs...): one Qt Test class,
# registered with CTest as "<folder>.<name>". The source defaults to
# tst_<name>.cpp beside the calling tests.cmake. XDG_CONFIG_HOME keeps any
# settings store a test opens inside the build folder, never the user's own.
# Every test is defined in the one tests/ folder (through include) so that all
# share one precompiled header.
function(hlm_test folder name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT T_SOURCES)
    set(T_SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_${name}.cpp)
  else()
    list(TRANSFORM T_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
  endif()
  set(target tst_${folder}_${name})
  add_executable(${target} ${T_SOURCES})
  target_link_libraries(${target} PRIVATE hlm_testsupport ${T_LIBS} Qt6::Test)
  target_precompile_headers(${target} REUSE_FROM hlm_test_pch)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/bin)
  add_test(NAME ${folder}.${name} COMMAND ${target})
  set_tests_properties(${folder}.${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;HLM_TEST_SOURCE_DIR=${PROJECT_SOURCE_DIR};XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/tests/config")
endfunction()

# hlm_bench(<name> <sources...> LIBS libs...): a benchmark program, not a test.
function(hlm_bench name)
  cmake_parse_arguments(B "" "" "LIBS" ${ARGN})
  add_executable(bench_${name} ${B_UNPARSED_ARGUMENTS})
  target_link_libraries(bench_${name} PRIVATE ${B_LIBS})
  target_precompile_headers(bench_${name} REUSE_FROM hlm_pch)
  set_target_properties(bench_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()

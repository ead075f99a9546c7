# Shared build helpers.
#
# Floors: every library declares the Qt modules it uses itself (on top of
# hlm_base, which carries only the include path and the warnings), so a lower
# layer cannot reach a higher one by accident. Headless libraries also get a
# guard that makes any Qt Widgets header a compile error.
#
# Precompiled headers: three flavours (Qt Core; Core and Gui; Widgets), each
# built once and reused by every library of that floor, and the same three
# with QtTest for the tests. The flavour is chosen once all targets exist,
# from what each one links.

# Without debug information and at -O2 unless asked otherwise: the debug
# information made most of the build's time and of the headers' size.
if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE Release CACHE STRING "Build type" FORCE)
endif()
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_C_FLAGS_RELEASE "-O2 -DNDEBUG")

# lld and a compiler cache when the machine has them. lld links this tree
# three times as fast as the default linker. Not mold: mold 1.10 can lay a
# small thread-local section out so that a page of the part made read-only
# after relocation lies in no segment, and the binary does not start; it
# happens or not with the sizes of the other sections, and so with the path
# the tree is built in (build.binaries_load checks every binary for it).
find_program(HLM_LLD NAMES ld.lld ld.lld-14)
if(HLM_LLD AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_link_options(--ld-path=${HLM_LLD})
elseif(HLM_LLD MATCHES "/ld\\.lld$")
  add_link_options(-fuse-ld=lld)
endif()
find_program(HLM_CCACHE ccache)
if(HLM_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  # The sloppiness lets ccache cache files built with a precompiled header.
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${HLM_CCACHE})
  set(CMAKE_C_COMPILER_LAUNCHER ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

# Fuzzing build (clang only, in a build folder of its own): every target gets
# the address and undefined-behaviour checks, all but the test code the
# fuzzers' coverage instrumentation, and fuzz/ adds the libFuzzer targets.
# (The tests run no fuzzer: in their code, compiled without optimisation,
# the coverage counters only made each file a fifth slower to build.)
option(HLM_FUZZ "Build the libFuzzer targets in fuzz/ (needs clang)" OFF)
if(HLM_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "HLM_FUZZ needs clang: configure with CC=clang-14 CXX=clang++-14")
  endif()
  # vptr checks would misfire on the types of the (uninstrumented) Qt build.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize=vptr
                      -fno-sanitize-recover=undefined -fno-omit-frame-pointer
                      $<$<NOT:$<BOOL:$<TARGET_PROPERTY:HLM_TEST_CODE>>>:-fsanitize=fuzzer-no-link>)
  add_link_options(-fsanitize=address,undefined)
endif()

# The sanitizer build of the tests has no use for the benchmarks.
option(HLM_BENCHMARKS "Build the benchmarks in bench/" ON)

# Libraries compiled a batch of their files at a time, as one unit that
# parses the headers they share once and emits their common inline code
# once: about half the libraries' compile time, in both of CI's builds.
# -DHLM_UNITY_LIBRARIES=OFF compiles one unit per file, where a file that
# leaves out an include it needs fails.
option(HLM_UNITY_LIBRARIES "Compile each library in batches of its files" ON)
function(hlm_unity_batches target)
  if(HLM_UNITY_LIBRARIES)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  endif()
endfunction()

add_library(hlm_base INTERFACE)
target_compile_options(hlm_base INTERFACE -Wall -Wextra -Wno-unused-parameter -Werror=invalid-pch)
target_include_directories(hlm_base INTERFACE ${PROJECT_SOURCE_DIR})

# Runs hlm_finish_target once every target exists (the arguments of a
# deferred call would otherwise be read only when it runs).
function(hlm_finish_later target kind)
  cmake_language(EVAL CODE
    "cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]] CALL hlm_finish_target [[${target}]] [[${kind}]])")
endfunction()

# hlm_library(<target> <sources...>): one static library per source folder.
# Link the Qt modules and the hlm_ libraries it uses in the folder's
# CMakeLists.txt.
function(hlm_library target)
  add_library(${target} STATIC ${ARGN})
  target_link_libraries(${target} PUBLIC hlm_base)
  hlm_unity_batches(${target})
  hlm_finish_later(${target} library)
endfunction()

# hlm_plain_library(<target> <sources...>): a static library in plain C++ that
# links no Qt (code shared with the file-manager extension).
function(hlm_plain_library target)
  add_library(${target} STATIC ${ARGN})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  set_target_properties(${target} PROPERTIES AUTOMOC OFF)
  hlm_unity_batches(${target})
endfunction()

# The fonts every test sees: exactly the font files of the packages that
# scripts/setup.sh installs (DejaVu, and Droid Sans Fallback for the Japanese
# interface), whatever else this machine holds. They are linked into a folder
# of the build that a fontconfig file of its own names as its only font
# folder; Debian's rules in /etc/fonts/conf.d (aliases, hinting) still apply.
set(HLM_TEST_FONT_PACKAGES fonts-dejavu-core fonts-droid-fallback)
set(HLM_TEST_FONTCONFIG ${CMAKE_BINARY_DIR}/tests/fonts.conf)
function(hlm_make_test_fontconfig)
  set(folder ${CMAKE_BINARY_DIR}/tests/fonts)
  file(REMOVE_RECURSE ${folder})
  file(MAKE_DIRECTORY ${folder})
  foreach(package ${HLM_TEST_FONT_PACKAGES})
    execute_process(COMMAND dpkg-query -L ${package} OUTPUT_VARIABLE listed RESULT_VARIABLE failed
                    ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(failed)
      message(WARNING "Font package ${package} is not installed (scripts/setup.sh installs it): "
                      "tests that measure or show text may fail")
      continue()
    endif()
    string(REPLACE "\n" ";" listed "${listed}")
    foreach(path ${listed})
      # The fonts fontconfig finds on a fresh machine, not copies kept elsewhere.
      if(path MATCHES "^/usr/share/fonts/.*\\.(ttf|otf|ttc)$" AND EXISTS ${path})
        get_filename_component(name ${path} NAME)
        file(CREATE_LINK ${path} ${folder}/${name} SYMBOLIC)
      endif()
    endforeach()
  endforeach()
  file(WRITE ${HLM_TEST_FONTCONFIG} "<?xml version=\"1.0\"?>
<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">
<!-- Written by cmake/Hemloom.cmake: the fonts of scripts/setup.sh only. -->
<fontconfig>
  <dir>${folder}</dir>
  <cachedir>${CMAKE_BINARY_DIR}/tests/fontcache</cachedir>
  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>
</fontconfig>
")
  # The font cache made once here, not by the first tests running at once.
  find_program(HLM_FC_CACHE fc-cache)
  if(HLM_FC_CACHE)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env FONTCONFIG_FILE=${HLM_TEST_FONTCONFIG} ${HLM_FC_CACHE}
                    OUTPUT_QUIET ERROR_QUIET)
  endif()
endfunction()
hlm_make_test_fontconfig()

# What every test's settings folder holds from the start, made once here and
# copied into each (build.testenvironment makes its deep folder from it too):
# fontconfig's two per-user entries, empty. Debian's /etc/fonts/conf.d reads
# them from XDG_CONFIG_HOME, and fontconfig 2.14 leaks the message it makes
# for a missing one whose path is long, as every test's is in a checkout deep
# in a home folder; the sanitized run would report it for each test that
# starts the fonts.
set(HLM_TEST_SETTINGS_TEMPLATE ${CMAKE_BINARY_DIR}/tests/settings-template)
function(hlm_make_test_settings_template)
  file(REMOVE_RECURSE ${HLM_TEST_SETTINGS_TEMPLATE})
  file(WRITE ${HLM_TEST_SETTINGS_TEMPLATE}/fontconfig/fonts.conf "<fontconfig/>\n")
  file(MAKE_DIRECTORY ${HLM_TEST_SETTINGS_TEMPLATE}/fontconfig/conf.d)
endfunction()
hlm_make_test_settings_template()

# The environment of every registered test: the offscreen platform, the
# source folder, the fonts above, and a settings folder of the test's own
# (XDG_CONFIG_HOME) inside the build folder, never the user's, so that tests
# that ctest runs at the same time never see each other's settings; it
# starts as a copy of the template above.
# Qt Test's watchdog is meant to end a test function that runs 5 minutes,
# but Qt 6.4's keeps counting across functions without data rows: it ends a
# test of short functions once the whole run takes that long, as the longest
# program tests do on busy cores. ctest's own time limit ends a test that
# hangs.
# Tests that fork a child (tests/support/childprocess.h) do so while Qt's
# threads run. glib's slice allocator, which Qt's event dispatchers use, has
# a process-wide lock that such a thread may hold at the fork, and every
# thread of the child that allocates then waits for it for ever (one run in
# a few hundred on busy cores). With G_SLICE=always-malloc glib allocates
# with malloc, which the C library keeps usable across a fork.
function(hlm_set_test_environment test)
  set(config ${CMAKE_BINARY_DIR}/tests/config/${test})
  file(COPY ${HLM_TEST_SETTINGS_TEMPLATE}/ DESTINATION ${config})
  set_tests_properties(${test} PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;HLM_TEST_SOURCE_DIR=${PROJECT_SOURCE_DIR};XDG_CONFIG_HOME=${config};FONTCONFIG_FILE=${HLM_TEST_FONTCONFIG};QTEST_FUNCTION_TIMEOUT=3600000;G_SLICE=always-malloc")
endfunction()

# The Qt modules every test links whatever layer it tests (threads and
# loopback servers), and so those the tests' precompiled headers are made
# with: QtTest's headers depend on which of them are present.
set(HLM_TEST_MODULES Qt6::Test Qt6::Concurrent Qt6::Network)

# hlm_test(<folder> <name> [SOURCES files...] LIBS libs... [PARTS parts...]):
# one Qt Test class, registered with CTest as "<folder>.<name>" in the
# environment above. The source defaults to tst_<name>.cpp beside the
# calling tests.cmake.
# A test whose program starts take minutes on busy cores is registered in
# parts instead: each of PARTS, "<part>: <function> ...", is the entry
# "<folder>.<name>.<part>" and runs those test functions (Qt Test takes
# their names as arguments), so that no entry comes near ctest's time limit
# and the parts run side by side. Every test function of the class's
# private slots must be in a part: one left out would never run.
# A test's moc output is made by one moc call per file instead of automoc,
# which would add a generator step and a compiled file to every executable.
function(hlm_test folder name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;PARTS" ${ARGN})
  if(NOT T_SOURCES)
    set(T_SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_${name}.cpp)
  else()
    list(TRANSFORM T_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
  endif()
  set(target tst_${folder}_${name})
  add_executable(${target} ${T_SOURCES})
  set_target_properties(${target} PROPERTIES AUTOMOC OFF RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/bin)
  target_link_libraries(${target} PRIVATE hlm_base hlm_testsupport hlm_test_runtime_folder ${T_LIBS} ${HLM_TEST_MODULES})
  hlm_moc_sources(${target} ${T_SOURCES})
  if(NOT T_PARTS)
    add_test(NAME ${folder}.${name} COMMAND ${target})
    hlm_set_test_environment(${folder}.${name})
  else()
    list(GET T_SOURCES 0 source)
    hlm_test_functions(${source} functions)
    foreach(part IN LISTS T_PARTS)
      if(NOT part MATCHES "^([a-z]+): (.+)$")
        message(FATAL_ERROR "${folder}.${name}: a part is \"<part>: <function> ...\", not \"${part}\"")
      endif()
      set(test ${folder}.${name}.${CMAKE_MATCH_1})
      separate_arguments(chosen UNIX_COMMAND "${CMAKE_MATCH_2}")
      foreach(function IN LISTS chosen)
        if(NOT function IN_LIST functions)
          message(FATAL_ERROR "${test}: ${source} has no test function ${function}")
        endif()
        list(REMOVE_ITEM functions ${function})
      endforeach()
      add_test(NAME ${test} COMMAND ${target} ${chosen})
      hlm_set_test_environment(${test})
    endforeach()
    if(functions)
      message(FATAL_ERROR "${folder}.${name}: no part runs ${functions}")
    endif()
  endif()
  hlm_finish_later(${target} test)
endfunction()

# The test functions a Qt Test source declares among its private slots,
# without Qt Test's own (init, cleanup, ...) and the data functions.
function(hlm_test_functions source out)
  file(READ ${source} text)
  if(NOT text MATCHES "private (slots|Q_SLOTS):\n(([ \t]+[^\n]*)?\n)+")
    message(FATAL_ERROR "${source}: no private slots found")
  endif()
  string(REGEX MATCHALL "void [A-Za-z0-9_]+\\(\\);" declarations "${CMAKE_MATCH_0}")
  set(functions)
  foreach(declaration IN LISTS declarations)
    string(REGEX REPLACE "^void ([A-Za-z0-9_]+).*" "\\1" function "${declaration}")
    if(NOT function MATCHES "^(initTestCase|cleanupTestCase|init|cleanup)$|_data$")
      list(APPEND functions ${function})
    endif()
  endforeach()
  set(${out} ${functions} PARENT_SCOPE)
endfunction()

# hlm_test_program(<target> <source> LIBS libs...): a program that tests start
# as a child (a crashing renderer, a host that hangs, ...), built beside the
# tests in tests/bin from a source beside the calling tests.cmake.
function(hlm_test_program target source)
  cmake_parse_arguments(P "" "" "LIBS" ${ARGN})
  add_executable(${target} ${CMAKE_CURRENT_LIST_DIR}/${source})
  target_link_libraries(${target} PRIVATE ${P_LIBS})
  hlm_finish_later(${target} library)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/bin)
endfunction()

# Runs moc for a target's own files: "x.moc" for a source that includes it,
# moc_x.cpp for a header with Q_OBJECT. moc is given no include paths: it
# would otherwise preprocess every header the file includes (Qt Test's among
# them), about two seconds a file, for the same output.
function(hlm_moc_sources target)
  set(mocdir ${CMAKE_CURRENT_BINARY_DIR}/moc/${target})
  foreach(source ${ARGN})
    get_filename_component(base ${source} NAME_WE)
    file(READ ${source} text)
    if(source MATCHES "\\.cpp$" AND text MATCHES "#include \"${base}\\.moc\"")
      hlm_run_moc(${source} ${mocdir}/${base}.moc)
      target_sources(${target} PRIVATE ${mocdir}/${base}.moc)
      target_include_directories(${target} PRIVATE ${mocdir})
    elseif(source MATCHES "\\.h$" AND text MATCHES "Q_OBJECT")
      hlm_run_moc(${source} ${mocdir}/moc_${base}.cpp)
      target_sources(${target} PRIVATE ${mocdir}/moc_${base}.cpp)
    endif()
  endforeach()
endfunction()

function(hlm_run_moc source output)
  get_filename_component(name ${output} NAME)
  add_custom_command(OUTPUT ${output}
    COMMAND Qt6::moc -o ${output} ${source}
    DEPENDS ${source} Qt6::moc
    COMMENT "Generating ${name}"
    VERBATIM)
endfunction()

# hlm_bench(<name> <sources...> LIBS libs...): a benchmark program, not a test.
function(hlm_bench name)
  cmake_parse_arguments(B "" "" "LIBS" ${ARGN})
  add_executable(bench_${name} ${B_UNPARSED_ARGUMENTS})
  target_link_libraries(bench_${name} PRIVATE hlm_base ${B_LIBS})
  set_target_properties(bench_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  hlm_finish_later(bench_${name} library)
endfunction()

# The highest Qt floor a target reaches through what it links: widgets, gui,
# core, or none.
function(hlm_qt_floor target out)
  set(seen "")
  set(pending ${target})
  set(floor none)
  while(pending)
    list(POP_FRONT pending current)
    if(current IN_LIST seen OR NOT TARGET ${current})
      continue()
    endif()
    list(APPEND seen ${current})
    if(current STREQUAL "Qt6::Widgets")
      set(floor widgets)
      break()
    elseif(current STREQUAL "Qt6::Gui")
      set(floor gui)
    elseif(current STREQUAL "Qt6::Core" AND floor STREQUAL "none")
      set(floor core)
    endif()
    get_target_property(type ${current} TYPE)
    if(NOT current MATCHES "^Qt6::")
      if(NOT type STREQUAL "INTERFACE_LIBRARY")
        get_target_property(direct ${current} LINK_LIBRARIES)
        if(direct)
          list(APPEND pending ${direct})
        endif()
      endif()
      get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
      if(interface)
        list(APPEND pending ${interface})
      endif()
    endif()
  endwhile()
  set(${out} ${floor} PARENT_SCOPE)
endfunction()

# The precompiled header of a flavour, made on first use. The tests' ones are
# made in tests/ (hlm_make_test_pchs): QtTest's definitions name the folder of
# the target, and a header is only used where they match.
function(hlm_pch_target kind floor out)
  set(pch hlm_pch_${kind}_${floor})
  if(NOT TARGET ${pch})
    hlm_make_pch(${kind} ${floor})
  endif()
  set(${out} ${pch} PARENT_SCOPE)
endfunction()

function(hlm_make_test_pchs)
  hlm_make_pch(test gui)
  hlm_make_pch(test widgets)
endfunction()

function(hlm_make_pch kind floor)
  set(pch hlm_pch_${kind}_${floor})
  set(modules Qt6::Core)
  if(floor STREQUAL "gui")
    list(APPEND modules Qt6::Gui)
  elseif(floor STREQUAL "widgets")
    list(APPEND modules Qt6::Gui Qt6::Widgets)
  endif()
  set(headers ${PROJECT_SOURCE_DIR}/cmake/pch_${floor}.h)
  if(kind STREQUAL "test")
    list(APPEND modules ${HLM_TEST_MODULES})
    list(APPEND headers <QtTest>)
  endif()
  add_library(${pch} OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch_dummy.cpp)
  hlm_test_optimization(${pch} ${kind})
  set_target_properties(${pch} PROPERTIES AUTOMOC OFF)
  target_link_libraries(${pch} PUBLIC hlm_base ${modules})
  target_precompile_headers(${pch} PRIVATE ${headers})
  if(kind STREQUAL "library" AND NOT floor STREQUAL "widgets")
    target_include_directories(${pch} BEFORE PRIVATE ${PROJECT_SOURCE_DIR}/cmake/headless)
  endif()
endfunction()

# Picks the target's precompiled header by its floor; a library below the
# widget floor gets the guard against widget headers. A header is only used
# with the definitions it was made with (gcc refuses it otherwise, where clang
# quietly adds what is missing; build.pch_flags checks every file): the
# floor's modules come with the target's own links, and test code gets the
# tests' modules here, as a test support library need not link Qt Test for
# its own use.
function(hlm_finish_target target kind)
  hlm_qt_floor(${target} floor)
  if(floor STREQUAL "none")
    return()
  endif()
  if(kind STREQUAL "library" AND NOT floor STREQUAL "widgets")
    target_include_directories(${target} BEFORE PRIVATE ${PROJECT_SOURCE_DIR}/cmake/headless)
  endif()
  if(kind STREQUAL "test" AND floor STREQUAL "widgets" AND NOT target MATCHES "^hlm_")
    target_link_libraries(${target} PRIVATE hlm_testsupport_gui)
  endif()
  if(kind STREQUAL "test")
    target_link_libraries(${target} PRIVATE ${HLM_TEST_MODULES})
  endif()
  hlm_test_optimization(${target} ${kind})
  hlm_pch_target(${kind} ${floor} pch)
  target_precompile_headers(${target} REUSE_FROM ${pch})
endfunction()

# Test code is compiled without optimisation: it runs for seconds, while
# optimising it took a large share of the build. The code under test keeps
# the build's optimisation. (The precompiled header must match: the
# optimisation level changes predefined macros.) HLM_TEST_CODE keeps the
# fuzzers' coverage instrumentation off it.
function(hlm_test_optimization target kind)
  if(kind STREQUAL "test")
    target_compile_options(${target} PRIVATE -O0)
    set_target_properties(${target} PROPERTIES HLM_TEST_CODE ON)
  endif()
endfunction()

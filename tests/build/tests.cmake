# Floors: a widget header in a headless library fails to compile, in either
# spelling, while the same file builds in the widget library. Each probe is a
# library outside the normal build with the links of the library it stands
# for; the test builds it and reads the compiler's verdict.
function(hlm_floor_probe name header expect)
  set(probe hlm_floor_probe_${name})
  hlm_library(${probe} ${CMAKE_CURRENT_LIST_DIR}/widgetinclude.cpp)
  target_link_libraries(${probe} PRIVATE ${ARGN})
  target_compile_definitions(${probe} PRIVATE "HLM_WIDGET_HEADER=${header}")
  set_target_properties(${probe} PROPERTIES EXCLUDE_FROM_ALL ON)
  add_test(NAME build.floor_${name} COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target ${probe})
  set_tests_properties(build.floor_${name} PROPERTIES RESOURCE_LOCK build_folder)
  # A probe that must build passes on the build's exit code (it may be up to
  # date); one that must fail passes on the compiler's message.
  if(expect)
    set_tests_properties(build.floor_${name} PROPERTIES PASS_REGULAR_EXPRESSION "${expect}")
  endif()
endfunction()

set(refused "must stay headless|QWidget: No such file|'QWidget' file not found")
hlm_floor_probe(embroidery_short <QWidget> "${refused}" Qt6::Core Qt6::Gui hlm_embroidery)
hlm_floor_probe(embroidery_long <QtWidgets/QWidget> "${refused}" Qt6::Core Qt6::Gui hlm_embroidery)
hlm_floor_probe(library_short <QWidget> "${refused}" Qt6::Core Qt6::Gui hlm_library)
hlm_floor_probe(library_long <QtWidgets/QWidget> "${refused}" Qt6::Core Qt6::Gui hlm_library)
hlm_floor_probe(previews_short <QWidget> "${refused}" Qt6::Core Qt6::Gui hlm_previews)
hlm_floor_probe(tracking_short <QWidget> "${refused}" Qt6::Core Qt6::Gui hlm_tracking)
hlm_floor_probe(gui_accepts <QtWidgets/QWidget> "" Qt6::Widgets hlm_framework_gui)

# The installed program finds its documents as the built one does.
add_test(NAME build.install_layout COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
         -DPREFIX=${CMAKE_BINARY_DIR}/tests/install-layout -P ${CMAKE_CURRENT_LIST_DIR}/installlayout.cmake)

# Walls: a library includes only headers of the libraries it links (directly,
# or publicly through them), and links only libraries the build adds before
# it. The link lists are written down once every target exists; the test
# reads the sources as they are when it runs.
function(hlm_wall_libraries entries out)
  set(found "")
  foreach(entry ${entries})
    # A private link of a static library reaches its users only at link time.
    if(NOT entry MATCHES "^\\$<" AND TARGET ${entry} AND entry MATCHES "^hlm_")
      get_target_property(type ${entry} TYPE)
      if(type STREQUAL "STATIC_LIBRARY")
        list(APPEND found ${entry})
      endif()
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(hlm_write_include_walls file)
  set(libraries "")
  set(text "")
  get_property(folders DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTY SUBDIRECTORIES)
  foreach(dir ${folders})
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${dir})
    if(folder MATCHES "^(tests|bench|fuzz)(/|$)")
      continue()
    endif()
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
      get_target_property(type ${target} TYPE)
      if(NOT type STREQUAL "STATIC_LIBRARY" OR NOT target MATCHES "^hlm_")
        continue()
      endif()
      list(APPEND libraries ${target})

      # The library's own files in its folder (not the generated ones).
      get_target_property(sources ${target} SOURCES)
      set(names "")
      foreach(source ${sources})
        get_filename_component(path ${source} ABSOLUTE BASE_DIR ${dir})
        get_filename_component(parent ${path} DIRECTORY)
        if(parent STREQUAL dir AND EXISTS ${path})
          get_filename_component(name ${path} NAME)
          list(APPEND names ${name})
        endif()
      endforeach()

      get_target_property(direct ${target} LINK_LIBRARIES)
      hlm_wall_libraries("${direct}" links)
      set(allowed "")
      set(pending ${links})
      while(pending)
        list(POP_FRONT pending current)
        if(current IN_LIST allowed)
          continue()
        endif()
        list(APPEND allowed ${current})
        get_target_property(public ${current} INTERFACE_LINK_LIBRARIES)
        hlm_wall_libraries("${public}" next)
        list(APPEND pending ${next})
      endwhile()

      string(APPEND text "set(HLM_WALL_FOLDER_${target} \"${folder}\")\n"
                         "set(HLM_WALL_FILES_${target} \"${names}\")\n"
                         "set(HLM_WALL_LINKS_${target} \"${links}\")\n"
                         "set(HLM_WALL_ALLOWED_${target} \"${allowed}\")\n")
    endforeach()
  endforeach()
  file(WRITE ${file} "# Written by the configure step for the include-wall test.\n"
                     "set(HLM_WALL_LIBRARIES \"${libraries}\")\n${text}")
endfunction()

set(HLM_INCLUDE_WALLS ${CMAKE_BINARY_DIR}/tests/include-walls.cmake)
cmake_language(EVAL CODE
  "cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]] CALL hlm_write_include_walls [[${HLM_INCLUDE_WALLS}]])")
add_test(NAME build.include_walls
  COMMAND ${CMAKE_COMMAND} -DWALLS=${HLM_INCLUDE_WALLS} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
          -P ${CMAKE_CURRENT_LIST_DIR}/checkincludewalls.cmake)
# The check itself, on a small tree: a wrong-way include is reported in
# either spelling, and headers from outside the tree are not.
add_test(NAME build.include_walls_probe
  COMMAND ${CMAKE_COMMAND} -DCHECK=${CMAKE_CURRENT_LIST_DIR}/checkincludewalls.cmake
          -DFIXTURE=${CMAKE_CURRENT_LIST_DIR}/wallsfixture -P ${CMAKE_CURRENT_LIST_DIR}/checkincludewallsprobe.cmake)

# Shared precompiled headers: every file that reuses one is compiled with the
# flags it was made with, which gcc requires and clang does not (the check
# reads the compile commands of this build, whichever compiler it uses). The
# probe runs the check on a small set of commands with four mismatches.
add_test(NAME build.pch_flags
  COMMAND ${CMAKE_COMMAND} -DCOMPILE_COMMANDS=${CMAKE_BINARY_DIR}/compile_commands.json
          -DCOMPILER=${CMAKE_CXX_COMPILER} -P ${CMAKE_CURRENT_LIST_DIR}/checkpchflags.cmake)
add_test(NAME build.pch_flags_probe
  COMMAND ${CMAKE_COMMAND} -DCHECK=${CMAKE_CURRENT_LIST_DIR}/checkpchflags.cmake
          -DFIXTURE=${CMAKE_CURRENT_LIST_DIR}/pchflagsfixture.json -P ${CMAKE_CURRENT_LIST_DIR}/checkpchflagsprobe.cmake)

# Every registered test sees the fonts of scripts/setup.sh and no others, and
# keeps its settings in a folder of its own that starts as a copy of the
# settings template; the test makes a deep folder from the template, too.
hlm_test(build testenvironment LIBS Qt6::Gui)
# A process holding a runtime folder of a test's until it is ended.
add_executable(hlm_runtimefolderholder ${CMAKE_CURRENT_LIST_DIR}/runtimefolderholder.cpp)
set_target_properties(hlm_runtimefolderholder PROPERTIES AUTOMOC OFF RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/bin)
target_link_libraries(hlm_runtimefolderholder PRIVATE hlm_test_runtime_folder)
add_dependencies(tst_build_testenvironment hlm_runtimefolderholder)
target_compile_definitions(tst_build_testenvironment PRIVATE
  HLM_TEST_SETTINGS_TEMPLATE="${HLM_TEST_SETTINGS_TEMPLATE}"
  HLM_RUNTIME_FOLDER_HOLDER="$<TARGET_FILE:hlm_runtimefolderholder>")

# The sanitized run's leak suppressions hold for the processes they are for,
# those processes leak without them, and leaks of ours in the same processes
# are still reported and named with the run's stacks. The programs replay a
# network thread of Qt's that ends after exit began, a D-Bus service called
# through a session bus, and a block that Qt allocates for our code.
hlm_test(build sanitizersuppressions)
hlm_test_program(hlm_latenetworkthread latenetworkthread.cpp LIBS hlm_testsupport Qt6::Network Qt6::Test)
hlm_test_program(hlm_dbuscallbackleak dbuscallbackleak.cpp LIBS hlm_base Qt6::DBus)
hlm_test_program(hlm_qtallocatedleak qtallocatedleak.cpp LIBS hlm_base Qt6::Core)
add_dependencies(tst_build_sanitizersuppressions hlm_latenetworkthread hlm_dbuscallbackleak hlm_qtallocatedleak)
target_compile_definitions(tst_build_sanitizersuppressions PRIVATE
  HLM_LATE_NETWORK_THREAD="$<TARGET_FILE:hlm_latenetworkthread>"
  HLM_DBUS_CALLBACK_LEAK="$<TARGET_FILE:hlm_dbuscallbackleak>"
  HLM_QT_ALLOCATED_LEAK="$<TARGET_FILE:hlm_qtallocatedleak>")

# Every program, test, benchmark and the extension can be started: the
# loader can make the read-only part after relocation read-only, whatever
# path the tree was built in (relrocheck.cpp).
add_executable(hlm_relrocheck ${CMAKE_CURRENT_LIST_DIR}/relrocheck.cpp)
set_target_properties(hlm_relrocheck PROPERTIES AUTOMOC OFF RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/bin)
add_test(NAME build.binaries_load
  COMMAND hlm_relrocheck ${CMAKE_BINARY_DIR}/bin ${CMAKE_BINARY_DIR}/tests/bin ${CMAKE_BINARY_DIR}/bench
          ${CMAKE_BINARY_DIR}/fuzz)

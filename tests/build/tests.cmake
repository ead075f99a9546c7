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

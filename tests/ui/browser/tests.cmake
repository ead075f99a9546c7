# The set-up the design-browser tests share: the run, a grid over its model.
add_library(hlm_testsupport_browser STATIC
  ${CMAKE_CURRENT_LIST_DIR}/browsertestrun.cpp
  ${CMAKE_CURRENT_LIST_DIR}/testgrid.cpp
)
target_link_libraries(hlm_testsupport_browser PUBLIC hlm_testsupport_library hlm_ui_browser Qt6::Test)
hlm_finish_later(hlm_testsupport_browser test)

hlm_test(ui_browser embroiderygridmodel LIBS hlm_ui_browser hlm_testsupport_library)
hlm_test(ui_browser embroiderygriddelegate LIBS hlm_ui_browser hlm_testsupport_browser)
hlm_test(ui_browser errortiles LIBS hlm_ui_browser hlm_testsupport_browser)
hlm_test(ui_browser gridlistview LIBS hlm_ui_browser hlm_testsupport_browser)
hlm_test(ui_browser gridaccessibility LIBS hlm_ui_browser hlm_testsupport_browser)
hlm_test(ui_browser designactionsmenu LIBS hlm_ui_browser)
hlm_test(ui_browser previewsheet LIBS hlm_ui_browser)
hlm_test(ui_browser previewbrowser LIBS hlm_ui_browser hlm_testsupport_browser)
hlm_test(ui_browser sizefilterpanel LIBS hlm_ui_browser hlm_testsupport)
hlm_test(ui_browser filterbar LIBS hlm_ui_browser hlm_testsupport_browser)
hlm_test(ui_browser statusbar LIBS hlm_ui_browser)
hlm_test(ui_browser newsarea LIBS hlm_ui_browser hlm_testsupport_browser)
hlm_test(ui_browser centerview LIBS hlm_ui_browser hlm_testsupport_browser)

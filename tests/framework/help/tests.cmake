# Records the help notices' usage reports for the tests that check them.
add_library(hlm_testsupport_help STATIC
  ${CMAKE_CURRENT_LIST_DIR}/recordinghelpusage.cpp
)
target_link_libraries(hlm_testsupport_help PUBLIC hlm_base hlm_framework_help)
hlm_finish_later(hlm_testsupport_help test)

hlm_test(help gglobalignorelist LIBS hlm_framework_help)
hlm_test(help ghelpitem LIBS hlm_framework_help)
hlm_test(help noticetext LIBS hlm_framework_help)
hlm_test(help splittests LIBS hlm_framework_help hlm_testsupport_help)
hlm_test(help ghelpzone LIBS hlm_framework_help hlm_testsupport_help)
hlm_test(help issuesfromwebpagereceiver LIBS hlm_framework_help hlm_testsupport_help)

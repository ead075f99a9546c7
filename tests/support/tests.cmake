add_library(hlm_testsupport STATIC
  ${CMAKE_CURRENT_LIST_DIR}/bytewriter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/childprocess.cpp
  ${CMAKE_CURRENT_LIST_DIR}/localerun.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pecsection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/recordinglogsink.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settingssandbox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/temporarytree.cpp
)
target_link_libraries(hlm_testsupport PUBLIC hlm_framework_core Qt6::Test)
target_precompile_headers(hlm_testsupport REUSE_FROM hlm_test_pch)

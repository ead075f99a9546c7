add_library(hlm_testsupport STATIC
  ${CMAKE_CURRENT_LIST_DIR}/bytewriter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/childprocess.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fileaccessrestriction.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pecsection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/recordinglogsink.cpp
  ${CMAKE_CURRENT_LIST_DIR}/recordingmessageboxes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/recordingmetricssink.cpp
  ${CMAKE_CURRENT_LIST_DIR}/recordingprogresslistener.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settingssandbox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/temporarytree.cpp
)
target_link_libraries(hlm_testsupport PUBLIC hlm_framework_core hlm_framework_gui hlm_tracking Qt6::Test)
target_precompile_headers(hlm_testsupport REUSE_FROM hlm_test_pch)

# Library fixtures, kept apart so that only the library's tests link the library.
add_library(hlm_testsupport_library STATIC
  ${CMAKE_CURRENT_LIST_DIR}/libraryfixture.cpp
)
target_link_libraries(hlm_testsupport_library PUBLIC hlm_testsupport hlm_library)
target_precompile_headers(hlm_testsupport_library REUSE_FROM hlm_test_pch)

# Builders of design-file bytes: used by the tests, the fuzz seeds and the
# benchmarks, so they must not need Qt Test.
add_library(hlm_designsamples STATIC
  ${CMAKE_CURRENT_LIST_DIR}/bytewriter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/designsamples.cpp
  ${CMAKE_CURRENT_LIST_DIR}/husencoder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pecsection.cpp
)
target_link_libraries(hlm_designsamples PUBLIC hlm_qt)
target_precompile_headers(hlm_designsamples REUSE_FROM hlm_pch)

add_library(hlm_testsupport STATIC
  ${CMAKE_CURRENT_LIST_DIR}/childprocess.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fileaccessrestriction.cpp
  ${CMAKE_CURRENT_LIST_DIR}/localerun.cpp
  ${CMAKE_CURRENT_LIST_DIR}/openedurls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/recordinglogsink.cpp
  ${CMAKE_CURRENT_LIST_DIR}/recordingmessageboxes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/recordingmetricssink.cpp
  ${CMAKE_CURRENT_LIST_DIR}/recordingprogram.cpp
  ${CMAKE_CURRENT_LIST_DIR}/recordingprogresslistener.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settingssandbox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/temporarytree.cpp
)
target_link_libraries(hlm_testsupport PUBLIC hlm_designsamples hlm_framework_core hlm_framework_gui hlm_tracking Qt6::Test)
target_precompile_headers(hlm_testsupport REUSE_FROM hlm_test_pch)

# Library fixtures, kept apart so that only the library's tests link the library.
add_library(hlm_testsupport_library STATIC
  ${CMAKE_CURRENT_LIST_DIR}/libraryfixture.cpp
)
target_link_libraries(hlm_testsupport_library PUBLIC hlm_testsupport hlm_library)
target_precompile_headers(hlm_testsupport_library REUSE_FROM hlm_test_pch)

# A client of the render helper's socket, for the helper's tests and benchmark.
add_library(hlm_testsupport_render STATIC
  ${CMAKE_CURRENT_LIST_DIR}/renderclient.cpp
)
target_link_libraries(hlm_testsupport_render PUBLIC hlm_qt Qt6::Network)
target_precompile_headers(hlm_testsupport_render REUSE_FROM hlm_pch)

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
  ${CMAKE_CURRENT_LIST_DIR}/localerun.cpp
  ${CMAKE_CURRENT_LIST_DIR}/openedurls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/recordinglogsink.cpp
  ${CMAKE_CURRENT_LIST_DIR}/recordingprogram.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settingssandbox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/temporarytree.cpp
)
target_link_libraries(hlm_testsupport PUBLIC hlm_designsamples hlm_framework_core Qt6::Test)
target_precompile_headers(hlm_testsupport REUSE_FROM hlm_test_pch)

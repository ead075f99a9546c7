# Builders of design-file bytes: used by the tests, the fuzz seeds and the
# benchmarks, so they must not need Qt Test.
hlm_library(hlm_designsamples
  ${CMAKE_CURRENT_LIST_DIR}/bytewriter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/designsamples.cpp
  ${CMAKE_CURRENT_LIST_DIR}/husencoder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pecsection.cpp
)
target_link_libraries(hlm_designsamples PUBLIC Qt6::Core Qt6::Gui)

# The plain HUS section decoder that the library's fast one is checked
# against, by the tests and by the fuzzer.
hlm_library(hlm_husreference
  ${CMAKE_CURRENT_LIST_DIR}/referencehusdecompressor.cpp
)
target_link_libraries(hlm_husreference PUBLIC Qt6::Core hlm_embroidery)

# Every test process's own runtime folder (testruntimefolder.cpp), linked into
# each test executable by hlm_test.
add_library(hlm_test_runtime_folder OBJECT ${CMAKE_CURRENT_LIST_DIR}/testruntimefolder.cpp)
target_link_libraries(hlm_test_runtime_folder PRIVATE hlm_base)

# What every test may use; headless, so that tests of the lower layers do not
# link the widgets.
add_library(hlm_testsupport STATIC
  ${CMAKE_CURRENT_LIST_DIR}/childprocess.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fakevolumes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fifotrap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fileaccessrestriction.cpp
  ${CMAKE_CURRENT_LIST_DIR}/localerun.cpp
  ${CMAKE_CURRENT_LIST_DIR}/lockfilestates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/loopbackhttpserver.cpp
  ${CMAKE_CURRENT_LIST_DIR}/openedlinks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/openedurls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/otheruserconnection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paintedpicture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/privateprogramrun.cpp
  ${CMAKE_CURRENT_LIST_DIR}/programoutput.cpp
  ${CMAKE_CURRENT_LIST_DIR}/recordingcriticalmessages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/recordinglogsink.cpp
  ${CMAKE_CURRENT_LIST_DIR}/recordingmetricssink.cpp
  ${CMAKE_CURRENT_LIST_DIR}/recordingprogram.cpp
  ${CMAKE_CURRENT_LIST_DIR}/recordingprogresslistener.cpp
  ${CMAKE_CURRENT_LIST_DIR}/replacementcounter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settingssandbox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/temporarytree.cpp
  ${CMAKE_CURRENT_LIST_DIR}/unlowerablepriority.cpp
)
target_link_libraries(hlm_testsupport PUBLIC hlm_base hlm_designsamples hlm_framework_core hlm_tracking Qt6::Test Qt6::Concurrent Qt6::Network)
hlm_finish_later(hlm_testsupport test)

# Test support for widget code; linked by every test that links the widgets.
add_library(hlm_testsupport_gui STATIC
  ${CMAKE_CURRENT_LIST_DIR}/recordingmessageboxes.cpp
)
target_link_libraries(hlm_testsupport_gui PUBLIC hlm_testsupport hlm_framework_gui)
hlm_finish_later(hlm_testsupport_gui test)

# Library fixtures, kept apart so that only the library's tests link the library.
add_library(hlm_testsupport_library STATIC
  ${CMAKE_CURRENT_LIST_DIR}/libraryfixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/recordingprojectservices.cpp
)
target_link_libraries(hlm_testsupport_library PUBLIC hlm_testsupport hlm_library)
hlm_finish_later(hlm_testsupport_library test)

# A client of the render helper's socket, for the helper's tests and benchmark.
add_library(hlm_testsupport_render STATIC
  ${CMAKE_CURRENT_LIST_DIR}/renderclient.cpp
)
target_link_libraries(hlm_testsupport_render PUBLIC hlm_base Qt6::Core Qt6::Network)

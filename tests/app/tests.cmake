hlm_test(app programmode LIBS hlm_app)

add_executable(hlm_renderhelper_hanghost ${CMAKE_CURRENT_LIST_DIR}/renderhelperhanghost.cpp)
target_link_libraries(hlm_renderhelper_hanghost PRIVATE hlm_app)
hlm_finish_later(hlm_renderhelper_hanghost library)
set_target_properties(hlm_renderhelper_hanghost PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/bin)

hlm_test(app renderhelper LIBS hlm_previews hlm_testsupport_render)
add_dependencies(tst_app_renderhelper hemloomZidididaz hlm_renderhelper_hanghost)
target_compile_definitions(tst_app_renderhelper PRIVATE
  HLM_PROGRAM_PATH="$<TARGET_FILE:hemloomZidididaz>"
  HLM_HANG_HOST_PATH="$<TARGET_FILE:hlm_renderhelper_hanghost>")

hlm_test(app instanceprotocol LIBS hlm_app)

hlm_test(app singleinstance LIBS hlm_app hlm_testsupport)
add_dependencies(tst_app_singleinstance hemloomZidididaz)
target_compile_definitions(tst_app_singleinstance PRIVATE HLM_PROGRAM_PATH="$<TARGET_FILE:hemloomZidididaz>")

hlm_test(app hemloomapplication LIBS hlm_app hlm_testsupport_gui)

hlm_test(app verifyfiles LIBS hlm_previews)
add_dependencies(tst_app_verifyfiles hemloomZidididaz)
target_compile_definitions(tst_app_verifyfiles PRIVATE HLM_PROGRAM_PATH="$<TARGET_FILE:hemloomZidididaz>")
hlm_test(app verificationdialog LIBS hlm_app)

hlm_test(app programstartupsteps LIBS hlm_app hlm_testsupport_gui)
add_dependencies(tst_app_programstartupsteps hemloomZidididaz)
target_compile_definitions(tst_app_programstartupsteps PRIVATE HLM_PROGRAM_PATH="$<TARGET_FILE:hemloomZidididaz>")
hlm_test(app appstylesheets LIBS hlm_app_stylesheets)
hlm_test(app preferencesdialog LIBS hlm_app hlm_testsupport_gui)

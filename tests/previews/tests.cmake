# A small program that renders and quarantines under the real guard code, so
# crashes and shared stores are tested across real processes.
hlm_test_program(previews_renderchild renderchild.cpp LIBS hlm_base hlm_previews)

hlm_test(previews previewrenderer LIBS hlm_previews)
hlm_test(previews rendercrashguard LIBS hlm_previews)
hlm_test(previews quarantinelist LIBS hlm_previews)
foreach(name rendercrashguard quarantinelist)
  add_dependencies(tst_previews_${name} previews_renderchild)
  target_compile_definitions(tst_previews_${name} PRIVATE RENDER_CHILD_PATH="$<TARGET_FILE:previews_renderchild>")
endforeach()
hlm_test(previews rendersupport LIBS hlm_previews)
hlm_test(previews previewrender LIBS hlm_previews)
hlm_test(previews renderserver LIBS hlm_previews hlm_testsupport_render)
hlm_test(previews previewrequestqueue LIBS hlm_previews)
hlm_test(previews diskwriter LIBS hlm_previews)
hlm_test(previews previewsweeper LIBS hlm_previews)
hlm_test(previews previewpipelineworker LIBS hlm_previews)
hlm_test(previews previewcache LIBS hlm_previews)
hlm_test(previews previewcachefill LIBS hlm_previews hlm_testsupport_library)
hlm_test(previews verificationscanstate LIBS hlm_previews)
hlm_test(previews verificationscancontroller LIBS hlm_previews)
# The verification child with a reader that hangs on chosen designs.
hlm_test_program(previews_verifyhanghost verifyhanghost.cpp LIBS hlm_base hlm_previews)
add_dependencies(tst_previews_verificationscancontroller hemloomZidididaz previews_verifyhanghost)
target_compile_definitions(tst_previews_verificationscancontroller PRIVATE
  HLM_PROGRAM_PATH="$<TARGET_FILE:hemloomZidididaz>"
  HLM_VERIFY_HANG_HOST_PATH="$<TARGET_FILE:previews_verifyhanghost>")
hlm_test(previews rendercrashuploader LIBS hlm_previews)
hlm_test(previews metadataupdater LIBS hlm_previews hlm_testsupport_library)
hlm_test(previews previewfoldertrimmer LIBS hlm_previews hlm_testsupport_library)
hlm_test(previews previewprojectservices LIBS hlm_previews hlm_testsupport)
hlm_test(previews tileasksagain LIBS hlm_previews hlm_testsupport)

# A small program that renders and quarantines under the real guard code, so
# crashes and shared stores are tested across real processes.
add_executable(previews_renderchild ${CMAKE_CURRENT_LIST_DIR}/renderchild.cpp)
target_link_libraries(previews_renderchild PRIVATE hlm_base hlm_previews)
hlm_finish_later(previews_renderchild library)
set_target_properties(previews_renderchild PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/bin)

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
hlm_test(previews metadataupdater LIBS hlm_previews hlm_testsupport_library)
hlm_test(previews previewfoldertrimmer LIBS hlm_previews hlm_testsupport_library)

# The extension links no Qt, and neither do its host program and the fake
# render helper; the tests use only Qt Test and Qt Gui (for making PNGs),
# not the project's Qt libraries, so that an AddressSanitizer build of this
# folder stays small.
add_executable(shellexthost ${CMAKE_CURRENT_LIST_DIR}/shellexthost.cpp)
add_executable(fakerenderhelper ${CMAKE_CURRENT_LIST_DIR}/fakerenderhelper.cpp)
target_link_libraries(shellexthost PRIVATE hlm_interop PNG::PNG ${CMAKE_DL_LIBS})
target_link_libraries(fakerenderhelper PRIVATE hlm_interop)
set_target_properties(shellexthost fakerenderhelper PROPERTIES
  AUTOMOC OFF RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/bin)

function(hlm_shellext_test name)
  set(target tst_shellext_${name})
  add_executable(${target} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/tst_${name}.cpp)
  # The same Qt modules as every other test, so that it shares their
  # precompiled header; moc runs once per file, as for the other tests.
  target_link_libraries(${target} PRIVATE hlm_base hlm_shellext Qt6::Test Qt6::Gui Qt6::Concurrent Qt6::Network)
  set_target_properties(${target} PROPERTIES AUTOMOC OFF)
  hlm_moc_sources(${target} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/tst_${name}.cpp)
  hlm_finish_later(${target} test)
  target_compile_definitions(${target} PRIVATE
    SHELLEXT_MODULE="$<TARGET_FILE:hemloomShellExt>"
    SHELLEXT_HOST="$<TARGET_FILE:shellexthost>"
    FAKE_RENDER_HELPER="$<TARGET_FILE:fakerenderhelper>")
  add_dependencies(${target} hemloomShellExt shellexthost fakerenderhelper)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/bin)
  add_test(NAME shellext.${name} COMMAND ${target})
  hlm_set_test_environment(shellext.${name})
endfunction()

hlm_shellext_test(shellextsettings)
hlm_shellext_test(streamdata)
hlm_shellext_test(renderhelperclient)
hlm_shellext_test(designbitmap)
hlm_shellext_test(classfactory)
hlm_shellext_test(shellexthost)

# The extension, and the thumbnailer command, with the program's own render
# helper: links the renderer to compare what the helper served with a render
# in the test.
hlm_test(shellext realrenderhelper LIBS hlm_previews)
add_dependencies(tst_shellext_realrenderhelper hemloomZidididaz hemloomShellExt shellexthost
  hemloomZidididaz-thumbnailer)
target_compile_definitions(tst_shellext_realrenderhelper PRIVATE
  HLM_PROGRAM_PATH="$<TARGET_FILE:hemloomZidididaz>"
  SHELLEXT_MODULE="$<TARGET_FILE:hemloomShellExt>"
  SHELLEXT_HOST="$<TARGET_FILE:shellexthost>"
  THUMBNAILER="$<TARGET_FILE:hemloomZidididaz-thumbnailer>")

# Tumbler, the desktop's thumbnail service, through the thumbnailer entry
# that the program's first start writes; the test runs itself on a session
# bus of its own.
hlm_test(shellext desktopthumbnails LIBS hlm_app Qt6::DBus)
add_dependencies(tst_shellext_desktopthumbnails hemloomZidididaz hemloomShellExt hemloomZidididaz-thumbnailer)
target_compile_definitions(tst_shellext_desktopthumbnails PRIVATE
  HLM_PROGRAM_PATH="$<TARGET_FILE:hemloomZidididaz>"
  SHELLEXT_MODULE="$<TARGET_FILE:hemloomShellExt>"
  THUMBNAILER_PATH="$<TARGET_FILE:hemloomZidididaz-thumbnailer>")

# The desktop's thumbnailer command, beside the extension and the fake helper.
hlm_shellext_test(thumbnailer)
add_dependencies(tst_shellext_thumbnailer hemloomZidididaz-thumbnailer)
target_compile_definitions(tst_shellext_thumbnailer PRIVATE THUMBNAILER="$<TARGET_FILE:hemloomZidididaz-thumbnailer>")

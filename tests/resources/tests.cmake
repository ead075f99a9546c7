# The translation catalogues against the code: the same lupdate run as the
# refresh target, and lrelease as the build runs it.
get_property(framework_translation_sources GLOBAL PROPERTY HLM_FRAMEWORK_TRANSLATION_SOURCES)
get_property(program_translation_sources GLOBAL PROPERTY HLM_PROGRAM_TRANSLATION_SOURCES)
list(JOIN framework_translation_sources "|" framework_translation_sources)
list(JOIN program_translation_sources "|" program_translation_sources)
hlm_test(resources catalogues LIBS hlm_framework_app)
target_compile_definitions(tst_resources_catalogues PRIVATE
  HLM_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
  HLM_LUPDATE_PATH="$<TARGET_FILE:Qt6::lupdate>"
  HLM_LRELEASE_PATH="$<TARGET_FILE:Qt6::lrelease>"
  HLM_FRAMEWORK_TRANSLATION_SOURCES="${framework_translation_sources}"
  HLM_PROGRAM_TRANSLATION_SOURCES="${program_translation_sources}")

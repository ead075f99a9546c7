# Catalog test helpers: design records and reading PDF files back.
add_library(hlm_testsupport_export STATIC
  ${CMAKE_CURRENT_LIST_DIR}/catalogsamples.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fakeprinters.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pdftools.cpp
)
target_link_libraries(hlm_testsupport_export PUBLIC hlm_testsupport hlm_library hlm_platform_print)
hlm_finish_later(hlm_testsupport_export test)

hlm_test(export catalogpagesize LIBS hlm_export hlm_testsupport_export)
hlm_test(export catalogexportdialog LIBS hlm_export hlm_testsupport_export)
hlm_test(export catalogpdfwriter LIBS hlm_export hlm_testsupport_export hlm_testsupport_library)
hlm_test(export catalogexportcontroller LIBS hlm_export hlm_testsupport_export hlm_testsupport_gui hlm_testsupport_library)

hlm_test(export safecopy LIBS hlm_export)
hlm_test(export exportdialog LIBS hlm_export hlm_testsupport_library)
hlm_test(export vfatvolume LIBS hlm_export hlm_testsupport_library)

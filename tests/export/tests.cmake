hlm_test(export safecopy LIBS hlm_export)
hlm_test(export exportdialog LIBS hlm_export hlm_testsupport_library)
hlm_test(export vfatvolume LIBS hlm_export hlm_testsupport_library)

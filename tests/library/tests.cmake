hlm_test(library pathhelpers LIBS hlm_library)

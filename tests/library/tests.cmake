hlm_test(library naturalorder LIBS hlm_library)
hlm_test(library displayhelpers LIBS hlm_library)

hlm_test(library naturalorder LIBS hlm_library)
hlm_test(library displayhelpers LIBS hlm_library)
hlm_test(library thread LIBS hlm_library)
hlm_test(library threadpool LIBS hlm_library)

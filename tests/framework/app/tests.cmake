hlm_test(app crashlogdirectory LIBS hlm_framework_app)
hlm_test(app gapplication LIBS hlm_framework_app)
hlm_test(app documenttype LIBS hlm_framework_app)
hlm_test(app preinitializeapplication LIBS hlm_framework_app hlm_testsupport)

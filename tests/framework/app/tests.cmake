hlm_test(app crashlogdirectory LIBS hlm_framework_app)

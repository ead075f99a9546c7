hlm_test(gui messagebox LIBS hlm_framework_gui)

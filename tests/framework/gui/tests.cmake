hlm_test(gui propertystringmultilineedit LIBS hlm_framework_gui)
hlm_test(gui gresizingtextedit LIBS hlm_framework_gui)
hlm_test(gui messagebox LIBS hlm_framework_gui)

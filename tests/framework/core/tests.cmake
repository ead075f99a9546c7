hlm_test(core glogserver LIBS hlm_framework_core)
hlm_test(core glogstream LIBS hlm_framework_core)
hlm_test(core systeminquiry LIBS hlm_framework_core)
hlm_test(core desktopinteraction LIBS hlm_framework_core)

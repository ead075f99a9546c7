hlm_test(properties error LIBS hlm_framework_properties)

hlm_test(help gglobalignorelist LIBS hlm_framework_help)

hlm_test(platform linuxsystemfacts LIBS hlm_platform)
hlm_test(platform privatefolder LIBS hlm_platform)
hlm_test(platform freedesktopfilemanager LIBS hlm_platform)
hlm_test(platform mimefileassociations LIBS hlm_platform)

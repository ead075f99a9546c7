hlm_test(previews rendersupport LIBS hlm_previews)
hlm_test(previews previewrender LIBS hlm_previews)
hlm_test(previews renderserver LIBS hlm_previews hlm_testsupport_render)

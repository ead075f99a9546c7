hlm_test(previews previewrenderer LIBS hlm_previews)

hlm_test(embroidery embthread LIBS hlm_embroidery)
hlm_test(embroidery embpattern LIBS hlm_embroidery)
hlm_test(embroidery readhelper LIBS hlm_embroidery)

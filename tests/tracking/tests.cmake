hlm_test(tracking metrics LIBS hlm_tracking)
hlm_test(tracking bucketlabel LIBS hlm_tracking)
hlm_test(tracking filetypestatistics LIBS hlm_tracking)

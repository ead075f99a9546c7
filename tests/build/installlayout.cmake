# Installs the build into an empty prefix and checks the layout the program
# relies on: the Help menu's documents in "resources/documents" beside the
# "bin" folder that holds the program; the file-manager extension and the
# thumbnailer command beside the program, and the desktop's thumbnailer entry,
# naming the installed command, and the designs' MIME types under "share".
# Every file installed is listed in install_manifest.txt, so that an
# uninstall finds it.
# cmake -DBUILD_DIR=<build> -DPREFIX=<empty folder> -P installlayout.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "installing into ${PREFIX} failed: ${result}")
endif()
set(expected bin/hemloomZidididaz resources/documents/Acknowledgements.html resources/documents/LicenseAgreement.html
  bin/hemloomShellExt.so bin/hemloomZidididaz-thumbnailer share/thumbnailers/hemloomZidididaz.thumbnailer
  share/mime/packages/hemloomZidididaz-designs.xml)
foreach(language de es fr it ja nl pt_BR)
  list(APPEND expected resources/documents/LicenseAgreement.${language}.html)
endforeach()
foreach(path ${expected})
  if(NOT EXISTS ${PREFIX}/${path})
    message(FATAL_ERROR "the installed program lacks ${path}")
  endif()
endforeach()
file(READ ${PREFIX}/share/thumbnailers/hemloomZidididaz.thumbnailer entry)
if(NOT entry MATCHES "\nExec=\"${PREFIX}/bin/hemloomZidididaz-thumbnailer\" %i %o %s\n")
  message(FATAL_ERROR "the thumbnailer entry does not name the installed command:\n${entry}")
endif()

# The compiled MIME database (share/mime but its packages/) is made by
# update-mime-database over every package of the prefix: refreshed, not
# installed, and so not listed.
file(STRINGS ${BUILD_DIR}/install_manifest.txt listed)
file(GLOB_RECURSE found LIST_DIRECTORIES false ${PREFIX}/*)
set(installed "")
foreach(path ${found})
  file(RELATIVE_PATH relative ${PREFIX} ${path})
  if(NOT relative MATCHES "^share/mime/" OR relative MATCHES "^share/mime/packages/")
    list(APPEND installed ${path})
  endif()
endforeach()
set(unlisted ${installed})
list(REMOVE_ITEM unlisted ${listed})
set(absent ${listed})
list(REMOVE_ITEM absent ${installed})
if(unlisted OR absent)
  message(FATAL_ERROR "install_manifest.txt does not match what was installed; not listed: ${unlisted}; "
                      "listed but not installed: ${absent}")
endif()
file(REMOVE_RECURSE ${PREFIX})

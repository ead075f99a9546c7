# Installs the build into an empty prefix and checks the layout the program
# relies on: the Help menu's documents in "resources/documents" beside the
# "bin" folder that holds the program.
# cmake -DBUILD_DIR=<build> -DPREFIX=<empty folder> -P installlayout.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "installing into ${PREFIX} failed: ${result}")
endif()
set(expected bin/hemloomZidididaz resources/documents/Acknowledgements.html resources/documents/LicenseAgreement.html)
foreach(language de es fr it ja nl pt_BR)
  list(APPEND expected resources/documents/LicenseAgreement.${language}.html)
endforeach()
foreach(path ${expected})
  if(NOT EXISTS ${PREFIX}/${path})
    message(FATAL_ERROR "the installed program lacks ${path}")
  endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})

# Runs the precompiled-header check on the commands in pchflagsfixture.json:
# a header made as gcc makes it and one made as clang does, a file with the
# header's flags and more (through a compiler launcher), and one file each
# that lacks Qt Test's definition and headers, has a definition with another
# value, lacks the headless guard's folder, or is built at another
# optimisation level. Those four must be reported, and nothing else.
#
#   cmake -DCHECK=<checkpchflags.cmake> -DFIXTURE=<pchflagsfixture.json> -P checkpchflagsprobe.cmake

execute_process(COMMAND ${CMAKE_COMMAND} -DCOMPILE_COMMANDS=${FIXTURE}
                        -DCOMPILER=/usr/bin/c++ -P ${CHECK}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed files whose flags differ from their header's:\n${output}")
endif()
foreach(expected "hlm_testsupport_lacking:" "-DQT_TESTLIB_LIB" "-isystem /qt/QtTest"
                 "hlm_testsupport_elsewhere:" "-DQT_TESTCASE_BUILDDIR=\"/b/tests\""
                 "hlm_unguarded:" "-I/src/cmake/headless" "hlm_unoptimised:" "-O2")
  string(FIND "${output}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "not reported: ${expected}\n${output}")
  endif()
endforeach()
foreach(innocent "tst_complete" "hlm_low" "hlm_plain" "-DQT_CORE_LIB" "-O0")
  string(FIND "${output}" "${innocent}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "reported without cause: ${innocent}\n${output}")
  endif()
endforeach()

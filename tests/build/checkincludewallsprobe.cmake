# Runs the include-wall check on a small tree with one wrong-way include
# written with quotes and one written in angle brackets: both must be
# reported, and nothing else (system and Qt headers in brackets are not the
# project's).
#
#   cmake -DCHECK=<checkincludewalls.cmake> -DFIXTURE=<wallsfixture> -P checkincludewallsprobe.cmake

execute_process(COMMAND ${CMAKE_COMMAND} -DWALLS=${FIXTURE}/walls.cmake -DSOURCE_DIR=${FIXTURE} -P ${CHECK}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed a tree with wrong-way includes:\n${output}")
endif()
foreach(expected "low/quoted.cpp: includes" "low/bracketed.cpp: includes")
  string(FIND "${output}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "not reported: ${expected}\n${output}")
  endif()
endforeach()
foreach(innocent "low/low.cpp:" "low/outside.cpp:" "high/high.h:" "high/high.cpp:")
  string(FIND "${output}" "${innocent}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "reported without cause: ${innocent}\n${output}")
  endif()
endforeach()

# How the sanitized build (HLM_FUZZ) unwinds the stack of each allocation,
# chosen per program. Unwinding whole stacks made the sanitized tests about
# 2.4 times slower, but the fast unwinder stops at the first frame of a
# library built without frame pointers, and the run's leak suppressions
# (scripts/lsan-suppressions.txt) name frames inside OpenSSL and D-Bus.
# So the programs named with hlm_whole_stacks unwind whole
# (sanitizer/wholestacks.cpp), the others fast, and every program carries a
# guard (sanitizer/stackguard.cpp) that reports at exit a fast one that met
# OpenSSL, or D-Bus with a bus or an X display to reach: the choice is
# checked in every run, not only when the rare leak shows. The libFuzzer
# targets keep the runtime's defaults.

# hlm_whole_stacks(<target>...): programs that can meet those libraries.
function(hlm_whole_stacks)
  if(HLM_FUZZ)
    set_target_properties(${ARGN} PROPERTIES HLM_WHOLE_STACKS ON)
  endif()
endfunction()

function(hlm_add_stack_unwinding)
  set(folders ${PROJECT_SOURCE_DIR})
  set(executables "")
  while(folders)
    list(POP_FRONT folders dir)
    get_property(sub DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${sub})
    if(dir MATCHES "/fuzz$")
      continue()
    endif()
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "EXECUTABLE")
        list(APPEND executables ${target})
      endif()
    endforeach()
  endwhile()
  # Compiled once, linked into each program.
  add_library(hlm_stack_guard OBJECT ${PROJECT_SOURCE_DIR}/cmake/sanitizer/stackguard.cpp)
  add_library(hlm_whole_stack_default OBJECT ${PROJECT_SOURCE_DIR}/cmake/sanitizer/wholestacks.cpp)
  set_target_properties(hlm_stack_guard hlm_whole_stack_default PROPERTIES AUTOMOC OFF)
  foreach(target ${executables})
    target_link_libraries(${target} PRIVATE hlm_stack_guard)
    get_target_property(whole ${target} HLM_WHOLE_STACKS)
    if(whole)
      target_link_libraries(${target} PRIVATE hlm_whole_stack_default)
    endif()
  endforeach()
endfunction()

if(HLM_FUZZ)
  cmake_language(EVAL CODE
    "cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]] CALL hlm_add_stack_unwinding)")
endif()

# Checks every library's sources and headers: a project header it includes,
# written with quotes or with angle brackets, must belong to itself or to a
# library it links, and it links only libraries the build adds before it.
# Reports each offence and fails.
#
#   cmake -DWALLS=<include-walls.cmake> -DSOURCE_DIR=<source tree> -P checkincludewalls.cmake

cmake_minimum_required(VERSION 3.25)

include(${WALLS})

# A file belongs to the library that compiles it or its .cpp; a header with
# no .cpp compiles into nothing and belongs to every library of its folder.
set(position 0)
foreach(library ${HLM_WALL_LIBRARIES})
  set(position_${library} ${position})
  math(EXPR position "${position} + 1")
  set(folder ${HLM_WALL_FOLDER_${library}})
  list(APPEND folderOwners_${folder} ${library})
  foreach(name ${HLM_WALL_FILES_${library}})
    get_filename_component(base ${name} NAME_WE)
    set(owner_${folder}/${base} ${library})
  endforeach()
endforeach()

function(owner_of relative out)
  get_filename_component(folder ${relative} DIRECTORY)
  get_filename_component(base ${relative} NAME_WE)
  if(DEFINED owner_${folder}/${base})
    set(${out} ${owner_${folder}/${base}} PARENT_SCOPE)
  elseif(DEFINED folderOwners_${folder})
    set(${out} ${folderOwners_${folder}} PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

set(offences "")
set(checked 0)
foreach(library ${HLM_WALL_LIBRARIES})
  foreach(link ${HLM_WALL_LINKS_${library}})
    if(NOT position_${link} LESS position_${library})
      list(APPEND offences "${library} links ${link}, which the build adds after it")
    endif()
  endforeach()

  set(folder ${HLM_WALL_FOLDER_${library}})
  file(GLOB files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp
       ${SOURCE_DIR}/${folder}/*.c)
  foreach(file ${files})
    owner_of(${file} owners)
    if(NOT library IN_LIST owners)
      continue()
    endif()
    math(EXPR checked "${checked} + 1")
    # Both spellings: the build's include path finds "library/x.h" and
    # <library/x.h> alike, so either reaches the header.
    file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*(\"[^\"]+\"|<[^>]+>)")
    foreach(line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">].*" "\\1" included "${line}")
      # Rooted at the source tree as the build includes; a quoted name also
      # beside the file. Anything else is a system, Qt or generated header.
      if(included MATCHES "/" AND EXISTS ${SOURCE_DIR}/${included})
        set(target ${included})
      elseif(line MATCHES "include[ \t]*\"" AND EXISTS ${SOURCE_DIR}/${folder}/${included})
        set(target ${folder}/${included})
      else()
        continue()
      endif()
      owner_of(${target} owners)
      set(reachable FALSE)
      foreach(owner ${owners})
        if(owner STREQUAL library OR owner IN_LIST HLM_WALL_ALLOWED_${library})
          set(reachable TRUE)
        endif()
      endforeach()
      if(reachable)
        continue()
      endif()
      list(JOIN owners " or " reached)
      if(reached STREQUAL "")
        list(APPEND offences "${file}: includes ${included}, which belongs to no library")
      else()
        list(APPEND offences "${file}: includes ${included} of ${reached}, which ${library} does not link")
      endif()
    endforeach()
  endforeach()
endforeach()

list(LENGTH HLM_WALL_LIBRARIES libraryCount)
if(offences)
  list(JOIN offences "\n  " report)
  message(FATAL_ERROR "Wrong-way dependencies:\n  ${report}")
endif()
message(STATUS "${checked} files of ${libraryCount} libraries include only what they link")

# Checks that every source of the exercise includes only from its own layer and
# the layers below it, that the layers without Qt include no Qt header, and
# that a simulation includes from no other simulation's folder (what two
# share lives in sims/common/).
#   cmake -DROOT=<source tree> -P check_layers.cmake
# The libraries already link only the layers below them; this also catches an
# include of a header alone, which links without complaint.

cmake_minimum_required(VERSION 3.22)

if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source tree> -P check_layers.cmake")
endif()

# The layer of a file or include, from its path in the tree.
function(layer_of path out)
  if(path MATCHES "^sims/[^/]+/model/")
    set(layer models)
  elseif(path MATCHES "^config/(options_(file|record)|simulation_help)")
    set(layer options)
  elseif(path MATCHES "^([^/]+)/")
    set(layer ${CMAKE_MATCH_1})
  else()
    set(layer "")
  endif()
  set(${out} ${layer} PARENT_SCOPE)
endfunction()

# What each layer may include from, its own layer among them.
set(below_support support)
set(below_models support models)
set(below_results support models results)
set(below_options support options)
set(below_platform platform)
set(below_resources platform resources)
set(below_config support models results options platform resources config)
set(below_simframe ${below_config} simframe)
set(below_sims ${below_simframe} sims)
set(below_app ${below_sims} app)
set(below_batch support models batch)
set(without_qt support models results options batch)

set(folders support sims results config platform resources simframe app batch)
set(failures "")
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
  foreach(source IN LISTS sources)
    # The title-picture and icon generators are programs of their own.
    if(source MATCHES "^resources/tools/")
      continue()
    endif()
    layer_of(${source} layer)
    set(simulation "")
    if(source MATCHES "^sims/([^/]+)/" AND NOT CMAKE_MATCH_1 STREQUAL "common")
      set(simulation ${CMAKE_MATCH_1})
    endif()
    file(STRINGS ${ROOT}/${source} lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS lines)
      if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
        set(header ${CMAKE_MATCH_1})
        layer_of(${header} included)
        if(included AND NOT included IN_LIST below_${layer})
          string(APPEND failures "  ${source} (${layer}) includes ${header} (${included})\n")
        endif()
        if(simulation AND header MATCHES "^sims/([^/]+)/" AND NOT CMAKE_MATCH_1 STREQUAL "common"
           AND NOT CMAKE_MATCH_1 STREQUAL simulation)
          string(APPEND failures "  ${source} (simulation ${simulation}) includes ${header} from another's folder\n")
        endif()
      elseif(line MATCHES "#[ \t]*include[ \t]*<(Q[A-Za-z]*[/>]?[^>]*)>" AND layer IN_LIST without_qt)
        string(APPEND failures "  ${source} (${layer}, no Qt) includes <${CMAKE_MATCH_1}>\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(failures)
  message(FATAL_ERROR "Includes that run against the layers:\n${failures}")
endif()

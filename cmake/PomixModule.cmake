# pomix_module(<name> [SUBDIRS <folders>...] [DEPS <targets>...] [EXCLUDE <files>...])
# Builds every .cpp/.h of the calling folder and of the listed sub-folders
# into the static library pomix_<name>. Headers are included by the module
# name: #include "media/frame/FrameReader.h".
#
# A module exposes only its own folder: its include path is a folder in the
# build tree that holds one link, <name> -> the module's sources. A module
# therefore reaches another module's headers only by linking it (DEPS), and
# an include that goes up the layers fails to compile.
function(pomix_module_include_dir name out)
  set(root ${CMAKE_BINARY_DIR}/module-include/${name})
  if(NOT EXISTS ${root}/${name})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${name} SYMBOLIC)
  endif()
  set(${out} ${root} PARENT_SCOPE)
endfunction()

function(pomix_module name)
  cmake_parse_arguments(ARG "" "" "DEPS;SUBDIRS;EXCLUDE" ${ARGN})
  set(folders ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(sub ${ARG_SUBDIRS})
    list(APPEND folders ${CMAKE_CURRENT_SOURCE_DIR}/${sub})
  endforeach()
  set(globs)
  foreach(folder ${folders})
    list(APPEND globs ${folder}/*.cpp ${folder}/*.h ${folder}/*.ui)
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${globs})
  foreach(ex ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "/${ex}$")
  endforeach()
  pomix_module_include_dir(${name} include_dir)
  set(target pomix_${name})
  set(cpp_sources ${sources})
  list(FILTER cpp_sources INCLUDE REGEX "\\.cpp$")
  if(cpp_sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${include_dir})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${include_dir})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# Adds every sub-folder of the calling folder that has a CMakeLists.txt.
function(pomix_add_each_subdirectory)
  file(GLOB dirs CONFIGURE_DEPENDS LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(dir ${dirs})
    if(IS_DIRECTORY ${dir} AND EXISTS ${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

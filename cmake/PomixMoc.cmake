# The automatic moc steps run moc through cmake/moc-without-system-includes.in,
# which leaves out the compiler's own include folders: moc then reads about
# half as many headers, with the same output (checked on every moc file of
# the program and the tests), and a test's moc step takes less than half the
# time.
option(POMIX_MOC_WITHOUT_SYSTEM_INCLUDES "Run the automatic moc steps without the compiler's own include folders" ON)

function(_pomix_use_moc_wrapper dir moc)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(automoc ${target} AUTOMOC)
    if(automoc)
      set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${moc})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir ${subdirs})
    _pomix_use_moc_wrapper(${subdir} ${moc})
  endforeach()
endfunction()

if(POMIX_MOC_WITHOUT_SYSTEM_INCLUDES)
  get_target_property(POMIX_QT_MOC Qt6::moc IMPORTED_LOCATION)
  if(NOT POMIX_QT_MOC)
    get_target_property(POMIX_QT_MOC Qt6::moc LOCATION)
  endif()
  # A shell case pattern: -I'<folder>' | -I'<folder>' ... A folder that
  # holds Qt's headers (Qt installed right under it) stays.
  set(POMIX_MOC_DROPPED_INCLUDES "")
  foreach(folder ${CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES})
    if(EXISTS ${folder}/QtCore/QObject OR EXISTS ${folder}/QObject)
      continue()
    endif()
    if(POMIX_MOC_DROPPED_INCLUDES)
      string(APPEND POMIX_MOC_DROPPED_INCLUDES " | ")
    endif()
    string(APPEND POMIX_MOC_DROPPED_INCLUDES "-I'${folder}'")
  endforeach()
  if(NOT POMIX_MOC_DROPPED_INCLUDES)
    return()
  endif()
  set(POMIX_MOC_WRAPPER ${CMAKE_BINARY_DIR}/moc-without-system-includes)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/moc-without-system-includes.in ${POMIX_MOC_WRAPPER} @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _pomix_use_moc_wrapper ${CMAKE_SOURCE_DIR} ${POMIX_MOC_WRAPPER})
endif()

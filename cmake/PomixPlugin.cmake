# pomix_codec_plugin(<name> SOURCES ... DEPS ... [WITH_ABILITIES])
# A codec plug-in lib<name>.so in the program's plug-in folder. Built with
# hidden visibility; it exports only the four plain entry points and, where
# it has it (WITH_ABILITIES), the optional getCodecAbilities.
function(pomix_codec_plugin name)
  cmake_parse_arguments(ARG "WITH_ABILITIES" "" "SOURCES;DEPS" ${ARGN})
  set(map ${PROJECT_SOURCE_DIR}/cmake/plugin-exports.map)
  if(ARG_WITH_ABILITIES)
    set(map ${PROJECT_SOURCE_DIR}/cmake/plugin-exports-abilities.map)
  endif()
  add_library(${name} MODULE ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  set_target_properties(${name} PROPERTIES
    PREFIX "lib"
    AUTOMOC OFF
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    LIBRARY_OUTPUT_DIRECTORY ${POMIX_PLUGIN_DIR}
    LINK_DEPENDS ${map})
  target_link_options(${name} PRIVATE -Wl,--version-script=${map})
  # Every symbol resolved at link time. Not so in clang's sanitizer builds:
  # clang links the checker's runtime into executables only, and a plug-in
  # finds it in the program that loads it (GCC links it into both).
  if(NOT (CMAKE_CXX_COMPILER_ID MATCHES "Clang" AND (POMIX_TSAN OR POMIX_SANITIZE OR POMIX_FUZZ)))
    target_link_options(${name} PRIVATE -Wl,--no-undefined)
  endif()
endfunction()

# Build options: warnings, sanitizers, fuzzing.
option(POMIX_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(POMIX_TSAN "Build with ThreadSanitizer" OFF)
option(POMIX_FUZZ "Build the libFuzzer targets (needs clang)" OFF)

option(POMIX_WERROR "Treat compiler warnings as errors (the CI builds)" OFF)
# Compiles the sources of each target in batches of a few files, which makes
# a clean build much faster. Names private to a file (anonymous namespace,
# static) must therefore differ between the files of one target.
option(POMIX_UNITY_BUILD "Compile each target's sources in batches" ON)
set(CMAKE_UNITY_BUILD ${POMIX_UNITY_BUILD})
# OFF: the unit tests are left out of the build and of CTest. The CI builds
# them only in the sanitizer tree, where they run.
option(POMIX_UNIT_TESTS "Build and register the unit tests" ON)

# mold links the programs several times faster than the system's linker
# (most of the link time goes to the test programs); used when installed.
option(POMIX_MOLD "Link with mold when it is installed" ON)
if(POMIX_MOLD)
  find_program(POMIX_MOLD_PROGRAM mold)
  if(POMIX_MOLD_PROGRAM)
    include(CheckLinkerFlag)
    check_linker_flag(CXX -fuse-ld=mold POMIX_LINKER_ACCEPTS_MOLD)
    if(POMIX_LINKER_ACCEPTS_MOLD)
      add_link_options(-fuse-ld=mold)
    endif()
  endif()
endif()

add_compile_options(-Wall -Wextra -Wformat-security)
if(POMIX_WERROR)
  add_compile_options(-Werror)
endif()

if(POMIX_SANITIZE AND POMIX_TSAN)
  message(FATAL_ERROR "POMIX_SANITIZE and POMIX_TSAN exclude each other")
endif()
if(POMIX_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(POMIX_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

# pomix_build_tool(<target>)
# A program the build itself runs (e.g. to draw pictures) is built without
# the thread checker: the checker would stop the build on reports from
# inside the uninstrumented libraries it uses. It links only system
# libraries, never the program's instrumented ones.
function(pomix_build_tool target)
  foreach(property COMPILE_OPTIONS LINK_OPTIONS)
    get_target_property(options ${target} ${property})
    if(options)
      list(REMOVE_ITEM options -fsanitize=thread)
      set_target_properties(${target} PROPERTIES ${property} "${options}")
    endif()
  endforeach()
endfunction()
if(POMIX_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "POMIX_FUZZ needs clang (CC=clang CXX=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

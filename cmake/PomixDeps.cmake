# Every outside library the program, the plug-ins and the tools use.
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets Network Core5Compat Test LinguistTools)
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(POMIX_XML2 REQUIRED IMPORTED_TARGET libxml-2.0)
pkg_check_modules(POMIX_PORTAUDIO REQUIRED IMPORTED_TARGET portaudio-2.0)
pkg_check_modules(POMIX_TURBOJPEG REQUIRED IMPORTED_TARGET libturbojpeg)
pkg_check_modules(POMIX_AV REQUIRED IMPORTED_TARGET libavcodec libavutil libswscale)

add_library(Pomix::xml2 ALIAS PkgConfig::POMIX_XML2)
add_library(Pomix::portaudio ALIAS PkgConfig::POMIX_PORTAUDIO)
add_library(Pomix::turbojpeg ALIAS PkgConfig::POMIX_TURBOJPEG)
add_library(Pomix::av ALIAS PkgConfig::POMIX_AV)

# FAAD2 and libyuv ship no pkg-config file on Debian 12.
find_path(POMIX_FAAD_INCLUDE neaacdec.h REQUIRED)
find_library(POMIX_FAAD_LIB faad REQUIRED)
add_library(Pomix::faad INTERFACE IMPORTED)
set_target_properties(Pomix::faad PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${POMIX_FAAD_INCLUDE}
  INTERFACE_LINK_LIBRARIES ${POMIX_FAAD_LIB})

find_path(POMIX_YUV_INCLUDE libyuv.h REQUIRED)
find_library(POMIX_YUV_LIB yuv REQUIRED)
add_library(Pomix::yuv INTERFACE IMPORTED)
set_target_properties(Pomix::yuv PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${POMIX_YUV_INCLUDE}
  INTERFACE_LINK_LIBRARIES ${POMIX_YUV_LIB})

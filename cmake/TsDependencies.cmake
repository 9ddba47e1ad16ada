# Third-party libraries, all from Debian's packages (scripts/debian-packages.txt).
# Each one becomes an imported target; layers link the targets, never raw paths.

find_package(Qt5 5.15 REQUIRED COMPONENTS
    Core Gui Widgets OpenGL Xml Svg Network PrintSupport SerialPort LinguistTools)
find_package(OpenGL REQUIRED COMPONENTS OpenGL GLX)
find_package(GLEW REQUIRED)
find_package(ZLIB REQUIRED)
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(tinyxml2 REQUIRED)
find_package(Qt5Keychain REQUIRED)
find_package(Threads REQUIRED)
find_package(OpenMP REQUIRED COMPONENTS CXX)
find_package(PkgConfig REQUIRED)

# Libraries that ship a pkg-config file.
pkg_check_modules(TS_MINIZIP REQUIRED IMPORTED_TARGET minizip)
pkg_check_modules(TS_CRYPTOPP REQUIRED IMPORTED_TARGET libcrypto++)
pkg_check_modules(TS_FTGL REQUIRED IMPORTED_TARGET ftgl)
pkg_check_modules(TS_FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(TS_WEBP REQUIRED IMPORTED_TARGET libwebp)
add_library(ts::minizip ALIAS PkgConfig::TS_MINIZIP)
add_library(ts::cryptopp ALIAS PkgConfig::TS_CRYPTOPP)
add_library(ts::ftgl ALIAS PkgConfig::TS_FTGL)
add_library(ts::fontconfig ALIAS PkgConfig::TS_FONTCONFIG)
add_library(ts::webp ALIAS PkgConfig::TS_WEBP)

# FreeImage ships no CMake or pkg-config file.
find_path(TS_FREEIMAGE_INCLUDE FreeImage.h REQUIRED)
find_library(TS_FREEIMAGE_LIBRARY freeimage REQUIRED)
add_library(ts::freeimage UNKNOWN IMPORTED)
set_target_properties(ts::freeimage PROPERTIES
    IMPORTED_LOCATION "${TS_FREEIMAGE_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${TS_FREEIMAGE_INCLUDE}")

# stb is header-only.
find_path(TS_STB_INCLUDE stb_image.h PATH_SUFFIXES stb REQUIRED)
add_library(ts::stb INTERFACE IMPORTED)
set_target_properties(ts::stb PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${TS_STB_INCLUDE}")

# Heavy libraries are found only by the layers that use them; each layer
# keeps their headers inside the one source file that needs them.
macro(ts_find_opencv)
    find_package(OpenCV 4 REQUIRED COMPONENTS core imgproc imgcodecs features2d)
endmacro()

if(TS_BUILD_TESTS)
    find_package(GTest REQUIRED)
    include(GoogleTest)
endif()
if(TS_BUILD_BENCHMARKS)
    find_package(benchmark REQUIRED)
endif()

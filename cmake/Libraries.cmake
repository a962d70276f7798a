# Every library is a Debian package; packages.txt lists them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(Boost 1.81 REQUIRED CONFIG)
find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(Protobuf REQUIRED)
find_package(pugixml REQUIRED)
find_package(spdlog REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(ZLIB REQUIRED)

# For the content builder alone: the game loads the video libraries when it first plays a video.
pkg_check_modules(AV REQUIRED IMPORTED_TARGET libavcodec libavformat libavutil)
pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(ImGui REQUIRED IMPORTED_TARGET imgui)
pkg_check_modules(OpenAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image)
pkg_check_modules(Sodium REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)

# The unwinder of the compiler's runtime (libgcc-12-dev): the log console's stack traces with file and line.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libbacktrace.a OUTPUT_VARIABLE backtrace_library
                OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT IS_ABSOLUTE "${backtrace_library}" OR NOT EXISTS "${backtrace_library}")
    message(FATAL_ERROR "libbacktrace.a is missing: install libgcc-12-dev")
endif()
add_library(Backtrace::Backtrace STATIC IMPORTED)
set_target_properties(Backtrace::Backtrace PROPERTIES IMPORTED_LOCATION "${backtrace_library}")

# One target a layer. A layer links only those below it, so an include that points the wrong way fails the link.

add_library(gearbout_common INTERFACE)
target_include_directories(gearbout_common INTERFACE ${CMAKE_SOURCE_DIR}/src)
target_compile_definitions(gearbout_common INTERFACE GLM_FORCE_CTOR_INIT GEARBOUT_VERSION="${PROJECT_VERSION}")
target_link_libraries(gearbout_common INTERFACE fmt::fmt nlohmann_json::nlohmann_json Threads::Threads)

# gearbout_layer(<name> FOLDERS <folder>... [USES <layer or library>...] [PRIVATE <library>...]) defines gearbout::<name>.
function(gearbout_layer name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;USES;PRIVATE" ${ARGN})
    gearbout_sources(sources ${ARG_FOLDERS})
    add_library(gearbout_${name} STATIC ${sources})
    add_library(gearbout::${name} ALIAS gearbout_${name})
    target_link_libraries(gearbout_${name} PUBLIC gearbout_common ${ARG_USES} PRIVATE ${ARG_PRIVATE})
    gearbout_precompile(gearbout_${name})
endfunction()

# gearbout_program(<name> SOURCES <file>... | FOLDERS <folder>... USES <layer or library>...)
function(gearbout_program name)
    cmake_parse_arguments(ARG "" "" "SOURCES;FOLDERS;USES" ${ARGN})
    gearbout_sources(sources ${ARG_FOLDERS})
    add_executable(${name} ${ARG_SOURCES} ${sources})
    target_link_libraries(${name} PRIVATE gearbout_common ${ARG_USES})
    # Components and scenarios register themselves, so nothing names their object files.
    set_target_properties(${name} PROPERTIES
        LINK_LIBRARY_OVERRIDE "WHOLE_ARCHIVE,gearbout_engine,gearbout_game,gearbout_desktop,gearbout_playtest")
    gearbout_precompile(${name})
endfunction()

# gearbout_tests(<name> [NO_CONTENT] FOLDERS <folder>... USES <layer or library>...)
function(gearbout_tests name)
    cmake_parse_arguments(ARG "NO_CONTENT" "" "" ${ARGN})
    gearbout_program(${name}-tests ${ARG_UNPARSED_ARGUMENTS} GTest::gmock_main)
    target_include_directories(${name}-tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    if(NOT ARG_NO_CONTENT)
        add_dependencies(${name}-tests content)
    endif()
    gtest_discover_tests(${name}-tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         PROPERTIES TIMEOUT 600)
endfunction()

function(gearbout_sources result)
    set(found)
    foreach(folder ${ARGN})
        file(GLOB_RECURSE files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
        list(APPEND found ${files})
    endforeach()
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# Precompiles the standard and header-only libraries; none of our own headers, which change.
function(gearbout_precompile target)
    set(headers
        <algorithm> <any> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map>
        <memory> <mutex> <optional> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <variant>
        <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json.hpp>)
    target_precompile_headers(${target} PRIVATE ${headers})
    # ccache reads this in place of the compiled header, whose bytes hold the checkout's path.
    string(SHA256 checksum "${headers}")
    file(CONFIGURE OUTPUT CMakeFiles/${target}.dir/cmake_pch.hxx.pch.sum CONTENT ${checksum})
endfunction()

# Programs land in bin/ and find their data in ../share, in a build tree as in an installation.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
set(TOLLBRISK_SHARE "${PROJECT_BINARY_DIR}/share")
file(MAKE_DIRECTORY "${TOLLBRISK_SHARE}")

# The sources below the given folders. Folders are globbed, so that adding a file touches no list.
function(tollbrisk_sources result)
  list(TRANSFORM ARGN APPEND "/*.cpp")
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
  set(${result} ${found} PARENT_SCOPE)
endfunction()

# tollbrisk_library(name FOLDERS folder... LINKS library...)
function(tollbrisk_library name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "FOLDERS;LINKS")
  tollbrisk_sources(sources ${ARG_FOLDERS})
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
endfunction()

# tollbrisk_tests(name FOLDERS folder... LINKS library...): one GoogleTest program.
function(tollbrisk_tests name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "FOLDERS;LINKS")
  tollbrisk_sources(sources ${ARG_FOLDERS})
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} GTest::gmock GTest::gtest_main)
  tollbrisk_precompile(${name} <gtest/gtest.h> <gmock/gmock.h>)
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
endfunction()

# Makes a source folder appear in share/, so that editing it needs no build.
function(tollbrisk_share name folder)
  file(CREATE_LINK "${folder}" "${TOLLBRISK_SHARE}/${name}" SYMBOLIC)
endfunction()

# tollbrisk_precompile(name [header...]): precompiles the standard headers that nearly every file needs, and any
# others given. The project's own headers stay out, so that a change to one rebuilds only its users.
function(tollbrisk_precompile name)
  set(headers <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory>
      <optional> <set> <span> <stdexcept> <string> <string_view> <typeindex> <unordered_map> <utility> <variant> <vector>
      <fmt/core.h> ${ARGN})
  target_precompile_headers(${name} PRIVATE ${headers})
  # A precompiled header holds the path of its checkout. ccache goes by this file instead, so checkouts share a cache.
  file(CONFIGURE OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${name}.dir/cmake_pch.hxx.pch.sum"
       CONTENT "${headers} ${fmt_VERSION} ${GTest_VERSION} ${Qt6_VERSION}")
endfunction()

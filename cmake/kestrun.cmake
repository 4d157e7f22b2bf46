# Shared helpers: one library per source folder, one test binary per test folder.

function(kestrun_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
  # GCC 12's optimiser reports std::string concatenations as overlapping
  # copies (a known false positive of -Wrestrict at -O2).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(KESTRUN_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# kestrun_precompile(<target> <sources...>), with KESTRUN_PCH: one
# precompiled header per target, of the library and project headers its
# sources include (the folder's own test helpers stay out). Parsing them once
# per target instead of once per file is most of a cold build's savings.
function(kestrun_precompile target)
  if(NOT KESTRUN_PCH)
    return()
  endif()
  list(LENGTH ARGN count)
  if(count LESS 2)
    # A header set parsed once pays only when several files share it: for a
    # single file (a registration library) it is one more compile.
    return()
  endif()
  set(headers "")
  foreach(source ${ARGN})
    file(STRINGS ${source} lines REGEX "^#include [<\"]")
    foreach(line ${lines})
      if(line MATCHES "^#include <([^>]+)>")
        list(APPEND headers "<${CMAKE_MATCH_1}>")
      elseif(line MATCHES "^#include \"((engine|framework|studio|game)/[^\"]+\.h)\"")
        list(APPEND headers "\"${CMAKE_MATCH_1}\"")
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES headers)
  target_precompile_headers(${target} PRIVATE ${headers})
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # Without its build time inside, the same headers give the same file.
    target_compile_options(${target} PRIVATE -Xclang -fno-pch-timestamp)
  endif()
endfunction()

# kestrun_sources(<var> <recurse>): the calling folder's .cpp files, and with
# recurse those of its area subfolders too (an area library keeps one concept
# per subfolder, still one library).
macro(kestrun_sources var recurse)
  if(${recurse})
    file(GLOB_RECURSE ${var} CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  else()
    file(GLOB ${var} CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
endmacro()

# kestrun_library(<name> [RECURSE] DEPS <targets...>)
# Compiles every .cpp of the calling folder (RECURSE: and of its subfolders)
# into a static library whose include root is the project root (includes
# read "engine/core/objects/object.h").
function(kestrun_library name)
  cmake_parse_arguments(ARG "RECURSE" "" "DEPS" ${ARGN})
  kestrun_sources(sources ${ARG_RECURSE})
  if(NOT sources)
    # A header-only folder.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} ${KESTRUN_LIBRARY_KIND} ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  kestrun_warnings(${name})
  kestrun_precompile(${name} ${sources})
endfunction()

# kestrun_test(<name> [RECURSE] DEPS <targets...>)
# Every .cpp of the calling test folder (RECURSE: and of its subfolders)
# becomes one GoogleTest binary.
function(kestrun_test name)
  cmake_parse_arguments(ARG "RECURSE" "" "DEPS" ${ARGN})
  kestrun_sources(sources ${ARG_RECURSE})
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} kestrun_test_support GTest::gtest GTest::gmock)
  kestrun_warnings(${name})
  kestrun_precompile(${name} ${sources})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
endfunction()

# Module helpers shared by every folder of the tree.
#
# hd_add_module(NAME <target> [DEPS <targets...>] [TEST_DEPS <targets...>] [TEST_COST <n>])
#   Makes the library target <target> from the folder's *.cpp and *.h files
#   (its sub-folders included, see hd_module_files), and, when the folder
#   holds *_test.cpp files, the test binary <target>_test linked with
#   GoogleTest/GoogleMock and TEST_DEPS. Its tests are registered
#   with CTest under "<target>.<Suite>.<Case>", so `ctest -R '^<target>\.'`
#   runs one module. TEST_COST (default 1) ranks a module's tests for ctest,
#   which starts the costliest first: long whole-app tests do not end a run
#   alone on one core. Every target includes the repository root, so headers are
#   included by path: #include "sdk/core/event.h".

if(NOT DEFINED HD_ROOT)
  set(HD_ROOT ${CMAKE_CURRENT_LIST_DIR}/..)
  get_filename_component(HD_ROOT ${HD_ROOT} ABSOLUTE)
endif()

find_program(HD_CCACHE ccache)
if(HD_CCACHE)
  set(CMAKE_C_COMPILER_LAUNCHER ${HD_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${HD_CCACHE})
endif()

# The test build links every module as a shared library: one copy of each
# module on disk instead of one inside every test program that uses it, and
# links that touch only the program's own objects.
option(HD_SHARED_LIBS "Build the modules as shared libraries" OFF)
if(HD_SHARED_LIBS)
  set(HD_LIBRARY_KIND SHARED)
  # All in one folder: a program's run path then names one folder instead of
  # one per module, and the loader no longer tries every module's name in
  # every module's folder (tens of thousands of failed opens per test run).
  set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
else()
  set(HD_LIBRARY_KIND STATIC)
endif()

add_library(hd_options INTERFACE)
target_include_directories(hd_options INTERFACE ${HD_ROOT} ${CMAKE_BINARY_DIR}/generated)
target_compile_options(hd_options INTERFACE -Wall -Wextra -Wpedantic)
# GCC 12's libstdc++ string code raises -Wrestrict false positives at -O2 and
# above (GCC bug 105329); they would fail a -Werror release build.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(hd_options INTERFACE -Wno-restrict)
  # Its -Wmaybe-uninitialized also misfires on inlined std::optional/std::vector
  # destructors at -O3 (GCC bug 105562); only the optimised build sees them.
  target_compile_options(hd_options INTERFACE $<$<CONFIG:Release>:-Wno-maybe-uninitialized>)
endif()
# clang's warnings about the Microsoft ABI (struct/class tags) and about a
# typeid of a smart pointer's target (*ptr "has side effects") tell nothing on
# this platform.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  target_compile_options(hd_options INTERFACE -Wno-mismatched-tags -Wno-potentially-evaluated-expression)
endif()
if(DEFINED ENV{CI} AND "$ENV{CI}" STREQUAL "true")
  target_compile_options(hd_options INTERFACE -Werror)
endif()
# lld links the large sanitizer test programs in a fraction of the memory
# and time the default linker takes.
get_property(hd_languages GLOBAL PROPERTY ENABLED_LANGUAGES)
if("CXX" IN_LIST hd_languages)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=lld HD_HAS_LLD)
  if(HD_HAS_LLD)
    target_link_options(hd_options INTERFACE -fuse-ld=lld)
  endif()
endif()
# Static libraries are thin archives: they name the build tree's objects
# instead of copying them, so the sanitizer test build takes a good part less
# disk (programs link the same objects either way).
foreach(hd_lang C CXX)
  set(CMAKE_${hd_lang}_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
  set(CMAKE_${hd_lang}_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
endforeach()
if(HD_SANITIZE)
  target_compile_options(hd_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(hd_options INTERFACE -fsanitize=address,undefined)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # clang's "function" check (indirect calls through a mistyped function
    # pointer) is one GCC does not have, and clang 14 fails to emit the
    # routines' coroutine frames with it on; the checks stay GCC's.
    target_compile_options(hd_options INTERFACE -fno-sanitize=function)
  endif()
  # Position-dependent programs: the sanitizers' many checks carry pointers
  # that a position-independent program keeps as load-time relocations, about
  # a third of each test program's size.
  target_link_options(hd_options INTERFACE $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-no-pie>)
endif()
# The source folder's path comes from a generated header, not a compile flag,
# so only the files that use it differ between checkouts of the tree (the
# compiler cache can share every other object between them).
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/hd_source_dir.h
     CONTENT "#pragma once\n#define HD_SOURCE_DIR \"${HD_ROOT}\"\n" @ONLY)
target_include_directories(hd_options INTERFACE ${CMAKE_BINARY_DIR}/generated)
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  target_compile_definitions(hd_options INTERFACE HD_RELEASE=1)
endif()

# Precompiled headers (the test build): the standard library, JSON and, for
# test programs, GoogleTest/GoogleMock are parsed once per kind of object
# instead of once per source file. Libraries (position-independent) and test
# programs reuse one header each; only third-party headers go in, so a change
# to the tree's own headers never rebuilds everything.
option(HD_PCH "Precompile the common third-party headers" OFF)
set(HD_PCH_HEADERS <algorithm> <array> <chrono> <cmath> <cstdint> <cstdio> <filesystem> <fstream> <functional>
    <map> <memory> <mutex> <optional> <set> <stdexcept> <string> <string_view> <utility> <vector>
    <nlohmann/json.hpp>)
# clang stamps a precompiled header with the time it was made and the times of
# the headers in it, so every fresh checkout made a new one and the compiler
# cache missed every object that uses it: without the stamps the same headers
# give the same bytes, and a warm cache serves the whole tree again.
function(hd_pch_reproducible target)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(${target} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
  endif()
endfunction()
if(HD_PCH AND NOT TARGET hd_pch_lib)
  find_package(nlohmann_json REQUIRED)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/hd_pch.cpp CONTENT "// precompiled headers only\n")
  add_library(hd_pch_lib OBJECT ${CMAKE_BINARY_DIR}/generated/hd_pch.cpp)
  set_target_properties(hd_pch_lib PROPERTIES POSITION_INDEPENDENT_CODE ${HD_SHARED_LIBS})
  target_link_libraries(hd_pch_lib PRIVATE hd_options nlohmann_json::nlohmann_json)
  target_precompile_headers(hd_pch_lib PRIVATE ${HD_PCH_HEADERS})
  hd_pch_reproducible(hd_pch_lib)
endif()

# The files a module folder owns: every match of `pattern` below the folder,
# but not those under a sub-folder with a CMakeLists.txt of its own (that
# folder is its own module), nor under testing/ (test helpers, headers only)
# or testdata/ (fixtures). Library sources and tests follow this one rule.
function(hd_module_files pattern out)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${pattern})
  set(owned)
  foreach(f ${found})
    file(RELATIVE_PATH rel ${CMAKE_CURRENT_SOURCE_DIR} ${f})
    if(rel MATCHES "(^|/)(testing|testdata)/")
      continue()
    endif()
    get_filename_component(owner ${f} DIRECTORY)
    while(NOT owner STREQUAL CMAKE_CURRENT_SOURCE_DIR AND NOT EXISTS ${owner}/CMakeLists.txt)
      get_filename_component(owner ${owner} DIRECTORY)
    endwhile()
    if(owner STREQUAL CMAKE_CURRENT_SOURCE_DIR)
      list(APPEND owned ${f})
    endif()
  endforeach()
  list(SORT owned)
  set(${out} ${owned} PARENT_SCOPE)
endfunction()

# Arrows point down, and configure fails on a DEPS or TEST_DEPS line that
# points up: an engine/ target may not list sdk_* or game_* targets, an sdk/
# target may not list game_* targets, and the native stand-in (nativesdk/),
# which answers the engine's bridge, lists engine targets only. The stand-ins
# (nativesdk, devserver_lib) are reached through the engine's bridge or over
# HTTP, so only TEST_DEPS may name them. A target is named after its folder (sdk/net/qfr is sdk_net_qfr),
# which is what lets a name tell its layer.
function(hd_check_module_arrows)
  cmake_parse_arguments(A "" "NAME" "DEPS;TEST_DEPS" ${ARGN})
  set(name ${A_NAME})
  file(RELATIVE_PATH rel ${HD_ROOT} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" expected "${rel}")
  if(NOT name STREQUAL expected)
    message(FATAL_ERROR "${rel}/CMakeLists.txt: the target is named ${name}, but a module's target is named after its "
                        "folder: ${expected}")
  endif()
  string(REGEX MATCH "^[^/]+" layer "${rel}")
  if(layer STREQUAL "engine" OR layer STREQUAL "nativesdk")
    set(above sdk game)
  elseif(layer STREQUAL "sdk")
    set(above game)
  else()
    set(above)
  endif()
  foreach(kind DEPS TEST_DEPS)
    foreach(dep ${A_${kind}})
      if(dep MATCHES "^(engine|sdk|game)_" AND CMAKE_MATCH_1 IN_LIST above)
        message(FATAL_ERROR "${rel}/CMakeLists.txt: ${name} lists ${dep} in ${kind}, but ${layer} targets may not "
                            "depend on ${CMAKE_MATCH_1} targets (arrows point down: game -> sdk -> engine)")
      endif()
      if(kind STREQUAL "DEPS" AND dep MATCHES "^(nativesdk|devserver_lib)$" AND layer MATCHES "^(engine|sdk|game)$")
        message(FATAL_ERROR "${rel}/CMakeLists.txt: ${name} lists the stand-in ${dep} in DEPS; only TEST_DEPS may "
                            "name it (the system reaches it through the engine's bridge or over HTTP)")
      endif()
    endforeach()
  endforeach()
endfunction()

function(hd_add_module)
  cmake_parse_arguments(M "" "NAME;TEST_COST" "SOURCES;DEPS;TEST_DEPS" ${ARGN})
  if(NOT M_TEST_COST)
    set(M_TEST_COST 1)
  endif()
  if(NOT M_NAME)
    message(FATAL_ERROR "hd_add_module: NAME is required")
  endif()
  hd_check_module_arrows(NAME ${M_NAME} DEPS ${M_DEPS} TEST_DEPS ${M_TEST_DEPS})
  if(M_SOURCES)
    message(FATAL_ERROR "hd_add_module(${M_NAME}): drop SOURCES (and the file(GLOB) that fills it); "
                        "the module's files are found by one rule, see hd_module_files in cmake/HdModule.cmake")
  endif()

  hd_module_files("*.cpp" cpp_files)
  hd_module_files("*.h" headers)
  set(lib_sources ${cpp_files})
  list(FILTER lib_sources EXCLUDE REGEX "_test\\.cpp$")
  set(own_tests ${cpp_files})
  list(FILTER own_tests INCLUDE REGEX "_test\\.cpp$")
  if(lib_sources)
    add_library(${M_NAME} ${HD_LIBRARY_KIND} ${lib_sources} ${headers})
    target_link_libraries(${M_NAME} PUBLIC hd_options ${M_DEPS})
    # The engine runs every frame of every whole-app test: the sanitizer
    # build optimises it lightly (as the sanitizers recommend), so a frame
    # of transforms and draw lists does not cost a tenth of a second.
    # (A precompiled header holds the optimisation level it was made at, so
    # these few libraries parse their headers themselves.)
    if(HD_SANITIZE AND M_NAME MATCHES "^engine_" AND CMAKE_BUILD_TYPE STREQUAL "Debug")
      target_compile_options(${M_NAME} PRIVATE -O1)
    elseif(HD_PCH)
      target_precompile_headers(${M_NAME} REUSE_FROM hd_pch_lib)
    endif()
  else()
    add_library(${M_NAME} INTERFACE ${headers})
    target_link_libraries(${M_NAME} INTERFACE hd_options ${M_DEPS})
  endif()

  if(HD_BUILD_TESTS AND own_tests)
    add_executable(${M_NAME}_test ${own_tests})
    target_link_libraries(${M_NAME}_test PRIVATE ${M_NAME} ${M_TEST_DEPS} hd_isolated_data_home GTest::gmock_main GTest::gtest Threads::Threads)
    if(HD_PCH)
      target_precompile_headers(${M_NAME}_test REUSE_FROM hd_pch_test)
    endif()
    # Tests are listed right after the program links, in parallel with the
    # rest of the build, with a time-out that holds on a loaded machine (a
    # sanitizer program with its shared libraries can take seconds to start).
    gtest_discover_tests(${M_NAME}_test
      TEST_PREFIX "${M_NAME}."
      DISCOVERY_MODE POST_BUILD
      DISCOVERY_TIMEOUT 300
      WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
      PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;HD_SOURCE_DIR=${HD_ROOT}" COST ${M_TEST_COST})
  endif()
endfunction()

# Adds every folder below <top> that holds a CMakeLists.txt, parents first.
# Module CMakeLists never call add_subdirectory for their sub-modules.
function(hd_add_module_tree top)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${HD_ROOT}/${top}/*/CMakeLists.txt)
  list(SORT lists)
  foreach(l ${lists})
    get_filename_component(dir ${l} DIRECTORY)
    if(dir MATCHES "/testdata(/|$)")
      continue()
    endif()
    file(RELATIVE_PATH rel ${HD_ROOT} ${dir})
    add_subdirectory(${dir} ${CMAKE_BINARY_DIR}/${rel})
  endforeach()
endfunction()

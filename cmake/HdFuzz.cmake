# The fuzz build (-DHD_BUILD_FUZZ=ON, clang). Every library of the build is
# compiled with libFuzzer's coverage and with ASan and UBSan, UBSan without
# recovery, so that a fuzz target sees and stops at a fault in any code it
# reaches, not only in its own file. Every program of this build links the
# sanitizer runtimes; fuzz targets link libFuzzer too.
#
# hd_fuzz_target(NAME <target> SOURCES <files...> LIBS <targets...>
#                [SEED_FILES <files...>])
#   A libFuzzer target. Its seed corpus is fuzz/<folder>/seeds/<target>/
#   (hand-written texts, when the folder exists), SEED_FILES (packaged data
#   files) and what tools/fuzz/seed_maker writes for it; `fuzz_seeds` builds every corpus
#   under <build>/fuzz-seeds/<target>/ and its dictionary
#   <build>/fuzz-seeds/<target>.dict. <build>/fuzz-targets.txt lists the
#   targets for tools/fuzz/run_all.
include_guard(GLOBAL)

# UBSan's "function" check is left out: clang 14 fails to assemble some of
# our files with it ("Cannot represent a difference across sections").
set(HD_FUZZ_SANITIZE -fsanitize=address,undefined -fno-sanitize=function -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
# HD_FUZZ_SMOKE: the targets are built inside the sanitizer test build, on its
# libraries as they are (no coverage of their own), and each runs from its
# seeds for a few seconds as a test: every reader still builds and survives
# its corpus. The fuzz build proper instruments every library.
option(HD_FUZZ_SMOKE "Build the fuzz targets in the test build and run them as tests" OFF)
if(NOT HD_FUZZ_SMOKE)
  target_compile_options(hd_options INTERFACE -fsanitize=fuzzer-no-link ${HD_FUZZ_SANITIZE})
  target_link_options(hd_options INTERFACE -fsanitize=address,undefined)
endif()

add_library(hd_fuzz_options INTERFACE)
target_compile_options(hd_fuzz_options INTERFACE -fsanitize=fuzzer ${HD_FUZZ_SANITIZE})
target_link_options(hd_fuzz_options INTERFACE -fsanitize=fuzzer,address,undefined)

set(HD_FUZZ_SEEDS ${CMAKE_BINARY_DIR}/fuzz-seeds)
set_property(GLOBAL PROPERTY HD_FUZZ_TARGETS "")

function(hd_fuzz_target)
  cmake_parse_arguments(F "" "NAME" "SOURCES;LIBS;SEED_FILES" ${ARGN})
  add_executable(${F_NAME} ${F_SOURCES})
  target_link_libraries(${F_NAME} PRIVATE ${F_LIBS} hd_options hd_fuzz_options)
  set_property(GLOBAL APPEND PROPERTY HD_FUZZ_TARGETS ${F_NAME})
  set(seeds ${CMAKE_CURRENT_SOURCE_DIR}/seeds/${F_NAME})
  if(NOT EXISTS ${seeds})
    set(seeds "")
  endif()
  list(APPEND seeds ${F_SEED_FILES})
  string(JOIN "," seeds ${seeds})
  set_property(GLOBAL PROPERTY HD_FUZZ_SEEDS_${F_NAME} "${seeds}")
  if(HD_FUZZ_SMOKE)
    # Runs from a copy of its corpus, so what it finds stays out of the seeds.
    set(work ${CMAKE_BINARY_DIR}/fuzz-smoke/${F_NAME})
    add_test(NAME fuzz.${F_NAME}
             COMMAND sh -c "rm -rf \"$1\" && mkdir -p \"$1\" && cp -R \"$2\"/. \"$1\" && exec \"$3\" -max_total_time=3 -print_final_stats=0 \"$1\""
                     fuzz-smoke ${work} ${HD_FUZZ_SEEDS}/${F_NAME} $<TARGET_FILE:${F_NAME}>)
    set_tests_properties(fuzz.${F_NAME} PROPERTIES LABELS fuzz)
  endif()
endfunction()

# Called once after every hd_fuzz_target: the corpus and dictionary step.
function(hd_fuzz_finish)
  get_property(targets GLOBAL PROPERTY HD_FUZZ_TARGETS)
  set(listing "")
  set(copy_args)
  foreach(t ${targets})
    string(APPEND listing "${t} $<TARGET_FILE:${t}>\n")
    get_property(seeds GLOBAL PROPERTY HD_FUZZ_SEEDS_${t})
    list(APPEND copy_args "${t}=${seeds}")
  endforeach()
  string(JOIN "|" copy_args ${copy_args})
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/fuzz-targets.txt CONTENT "${listing}")
  add_custom_target(fuzz_seeds ALL
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${HD_FUZZ_SEEDS}
    COMMAND hd_fuzz_seed_maker ${HD_FUZZ_SEEDS}
    COMMAND ${CMAKE_COMMAND} -DOUT=${HD_FUZZ_SEEDS} "-DTARGETS=${copy_args}"
            -P ${HD_ROOT}/tools/fuzz/make_corpora.cmake
    DEPENDS hd_fuzz_seed_maker
    COMMENT "Fuzz seed corpora and dictionaries in ${HD_FUZZ_SEEDS}"
    VERBATIM)
endfunction()

# Test of the configure-time arrow check in cmake/HdModule.cmake: configures
# the small tree under testdata/arrows once as it stands (must succeed) and
# once per broken module (each must fail, naming the file and the rule).
#   cmake -DHD_CMAKE_DIR=<repo>/cmake -DWORK_DIR=<scratch dir> -P module_arrows_test.cmake
set(tree ${CMAKE_CURRENT_LIST_DIR}/testdata/arrows)

# case folder | text the error must contain
set(cases
  "engine/up|engine/up/CMakeLists.txt: engine_up lists sdk_base in DEPS, but engine targets may not depend on sdk targets"
  "sdk/up|sdk/up/CMakeLists.txt: sdk_up lists game_base in TEST_DEPS, but sdk targets may not depend on game targets"
  "nativesdk|nativesdk/CMakeLists.txt: nativesdk lists sdk_base in DEPS, but nativesdk targets may not depend on sdk targets"
  "sdk/standin|sdk/standin/CMakeLists.txt: sdk_standin lists the stand-in nativesdk in DEPS"
  "engine/misnamed|engine/misnamed/CMakeLists.txt: the target is named engine_other, but a module's target is named after its folder: engine_misnamed")

function(configure case out_rc out_text)
  string(REPLACE "/" "_" dir_name "case_${case}")
  set(bin ${WORK_DIR}/${dir_name})
  file(REMOVE_RECURSE ${bin})
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${tree} -B ${bin} -DHD_CMAKE_DIR=${HD_CMAKE_DIR} -DCASE=${case}
    RESULT_VARIABLE rc OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr)
  # CMake wraps long messages; join the lines so the expected text matches.
  string(REGEX REPLACE "\n *" " " text "${stderr}")
  set(${out_rc} ${rc} PARENT_SCOPE)
  set(${out_text} "${text}" PARENT_SCOPE)
endfunction()

set(failures 0)
configure("" rc text)
if(NOT rc EQUAL 0)
  message(SEND_ERROR "the sound tree failed to configure: ${text}")
  math(EXPR failures "${failures} + 1")
endif()
foreach(entry ${cases})
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 case)
  list(GET parts 1 expected)
  configure(${case} rc text)
  if(rc EQUAL 0)
    message(SEND_ERROR "${case}: configure succeeded, but the check should have failed it")
    math(EXPR failures "${failures} + 1")
  else()
    string(FIND "${text}" "${expected}" at)
    if(at EQUAL -1)
      message(SEND_ERROR "${case}: configure failed without the expected message\n  expected: ${expected}\n  got: ${text}")
      math(EXPR failures "${failures} + 1")
    endif()
  endif()
endforeach()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} arrow check case(s) failed")
endif()

# SPDX-License-Identifier: MIT
# One ctest per test class of every test_*.py file in the calling folder,
# found by unittest's own discovery (tests/e2e/list_test_classes.py) at
# configure time and named PREFIX.module.Class. Any change to the Python files
# there configures again, so that a new class or file is never left out.
#
#   calendar_python_test_classes(PREFIX ENVIRONMENT [PROPERTIES ...])
#
# Every class runs under CALENDAR_PYTHON (tests/CMakeLists.txt). ENVIRONMENT
# is a ;-list of NAME=VALUE; PROPERTIES are further test properties for every
# class. Each class is labelled PREFIX and with the front ends it drives (its
# FRONT_ENDS: x11, wayland, terminal), and is registered only when the build
# has each of them (CALENDAR_BUILD_X11, CALENDAR_BUILD_WAYLAND,
# CALENDAR_BUILD_TERMINAL): a build without a front end lists no test that
# would start it.
function(calendar_python_test_classes prefix environment)
  file(GLOB python_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.py)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${python_files})
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env PYTHONDONTWRITEBYTECODE=1
            ${CALENDAR_PYTHON} ${PROJECT_SOURCE_DIR}/tests/e2e/list_test_classes.py ${CMAKE_CURRENT_SOURCE_DIR}
    OUTPUT_VARIABLE classes
    ERROR_VARIABLE discovery_errors
    RESULT_VARIABLE discovery_status)
  string(STRIP "${classes}" classes)
  if(NOT discovery_status EQUAL 0 OR NOT classes)
    message(FATAL_ERROR "no ${prefix} tests found in ${CMAKE_CURRENT_SOURCE_DIR}:\n${discovery_errors}")
  endif()
  string(REPLACE "\n" ";" classes "${classes}")
  foreach(line IN LISTS classes)
    # module.Class, then the front ends it needs.
    string(REPLACE " " ";" fields "${line}")
    list(POP_FRONT fields test)
    set(built ON)
    foreach(front_end IN LISTS fields)
      string(TOUPPER "${front_end}" switch)
      if(NOT CALENDAR_BUILD_${switch})
        set(built OFF)
      endif()
    endforeach()
    if(NOT built)
      continue()
    endif()
    add_test(NAME ${prefix}.${test}
      COMMAND ${CALENDAR_PYTHON} -m unittest -v ${test}
      WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
    set_tests_properties(${prefix}.${test} PROPERTIES
      LABELS "${prefix};${fields}"
      TIMEOUT 300
      ENVIRONMENT "${environment};PYTHONDONTWRITEBYTECODE=1"
      ${ARGN})
  endforeach()
endfunction()

# SPDX-License-Identifier: MIT
# One GoogleTest program of unit tests, registered with ctest test by test:
#
#   calendar_unit_tests(TARGET SOURCES... LIBRARIES ... [PREFIX name.] [TIMEOUT seconds])
#
# Linked with the libraries named and GoogleTest's main, built with the
# project's warnings, labelled `unit`, and in a front end's folder (x11/tests,
# wayland/tests, terminal/tests, web/tests) with the front end's name too, as its
# end-to-end tests are: `ctest -L x11` runs all of the window's tests. Parameterised cases are named by their
# own names alone (NO_PRETTY_VALUES): ctest pads every line of its report to
# the longest name, and a parameter printed as its bytes made lines of some
# 400 characters.
if(CMAKE_CROSSCOMPILING)
  # The Windows build: GoogleTest built from Debian's sources (googletest)
  # with the same compiler. Its programs cannot run here, so they are not
  # listed test by test: the native build's ctest runs each whole under wine
  # (tests/windows/).
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  # Its code is not the project's: its warnings never stop the build.
  set_target_properties(gtest gtest_main PROPERTIES COMPILE_WARNING_AS_ERROR OFF)
else()
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()

set(CALENDAR_FRONT_END_LABELS x11 wayland terminal web)

function(calendar_unit_tests target)
  cmake_parse_arguments(PARSE_ARGV 1 unit "" "PREFIX;TIMEOUT" "SOURCES;LIBRARIES")
  add_executable(${target} ${unit_SOURCES})
  target_link_libraries(${target} PRIVATE ${unit_LIBRARIES} GTest::gtest GTest::gtest_main)
  calendar_enable_warnings(${target})
  set(properties LABELS unit)
  # A folder's label reaches every test in it (gtest_discover_tests takes
  # no list as a property's value). The front end's folder is the first
  # below the project's, never a folder above it (a checkout may be named
  # after a front end).
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX REPLACE "/.*" "" folder "${folder}")
  if(folder IN_LIST CALENDAR_FRONT_END_LABELS)
    set_property(DIRECTORY APPEND PROPERTY LABELS ${folder})
  endif()
  if(CMAKE_CROSSCOMPILING)
    # mingw-w64's GCC 12 warns that std::string's inlined copies of the
    # tests' short strings overlap at impossible offsets (-Wrestrict); the
    # same code builds clean natively.
    target_compile_options(${target} PRIVATE -Wno-restrict)
    return()
  endif()
  if(unit_TIMEOUT)
    list(APPEND properties TIMEOUT ${unit_TIMEOUT})
  endif()
  gtest_discover_tests(${target} TEST_PREFIX "${unit_PREFIX}" NO_PRETTY_VALUES
                       PROPERTIES ${properties} DISCOVERY_TIMEOUT 60)
endfunction()

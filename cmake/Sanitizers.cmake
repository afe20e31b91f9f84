# SPDX-License-Identifier: MIT
# Sanitizers for a whole build tree, chosen by its preset (address,undefined or
# thread). They go on every target alike, libraries, programs and tests: a
# sanitizer has to see all the code that runs in a process.
set(CALENDAR_SANITIZE "" CACHE STRING "Sanitizers to build with, e.g. address,undefined or thread")
if(CALENDAR_SANITIZE)
  add_compile_options(-fsanitize=${CALENDAR_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${CALENDAR_SANITIZE})
endif()

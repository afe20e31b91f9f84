# SPDX-License-Identifier: MIT
# The compiler warnings every target of the project is built with. Whether they
# stop the build is the build's choice (CMAKE_COMPILE_WARNING_AS_ERROR, which the
# presets that CI uses turn on), so that a user's build never fails on a warning
# that a newer or different compiler adds.
function(calendar_enable_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
endfunction()

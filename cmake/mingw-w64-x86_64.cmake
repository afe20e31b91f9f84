# SPDX-License-Identifier: MIT
# Cross-building the Windows program on Debian with mingw-w64's 64-bit
# compilers in their posix thread model (g++-mingw-w64-x86-64-posix): C++20
# with coroutines, std::thread's runtime from winpthreads.
#
# Everything the program needs of the compiler's runtime is linked in
# (libgcc, libstdc++, winpthread), so that the .exe imports only Windows'
# own DLLs and needs no file beside it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_prefix x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_prefix}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_prefix}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_prefix}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_prefix})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Each float operation rounded to 32 bits on its own, as on Linux: no fused
# multiply-add anywhere in the program (the calendar's own targets say so
# too; this covers every other one).
set(CMAKE_CXX_FLAGS_INIT "-ffp-contract=off -fno-fast-math")
# The compiler's runtime linked in, winpthread included (-static), so that
# no libstdc++-6.dll, libgcc_s_seh-1.dll or libwinpthread-1.dll is needed.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
# Shipped stripped: the symbols would be most of the file.
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-s")

// SPDX-License-Identifier: MIT
#pragma once
// Which program opens the calendar's window: the Wayland one
// (`libexec/perpetual-calendar/wayland`) where a Wayland compositor
// answers, else the X11 one (`window`), which finds DISPLAY or says that
// there is no display; or the one that --wayland or --x11 asks for. A build
// without one of them chooses the other, whose program then says that it
// finds no display where there is none for it; a build without either
// names the X11 one, which is not there to start. Pure: whether a compositor
// answers is asked by the launcher (os/display_socket.h).

#include <string_view>

#include "app/command_line.h"

struct BuiltWindows {
  bool x11 = true;
  bool wayland = true;
};

// The name of the window's program in the front ends' folder.
std::string_view windowProgramFor(WindowSystem asked, bool waylandAnswers, BuiltWindows built);

// SPDX-License-Identifier: MIT
#include "app/window_choice.h"

namespace {

// Settles by what is built first, then by the request, and by the compositor's answer last.
constexpr std::string_view X11Program = "window";
constexpr std::string_view WaylandProgram = "wayland";

}  // namespace

std::string_view windowProgramFor(WindowSystem asked, bool waylandAnswers, BuiltWindows built) {
  if (!built.x11 && built.wayland) return WaylandProgram;
  if (!built.wayland) return X11Program;
  // Both programs are built from here on, so an explicit request wins whatever waylandAnswers
  // says.
  switch (asked) {
    case WindowSystem::X11:
      return X11Program;
    case WindowSystem::Wayland:
      return WaylandProgram;
    case WindowSystem::Any:
      break;
  }
  return waylandAnswers ? WaylandProgram : X11Program;
}

// SPDX-License-Identifier: MIT
#pragma once
// The names a Wayland selection gives UTF-8 text, best first: the MIME
// type, and the names X11 clients know it by through Xwayland
// (UTF8_STRING, TEXT, STRING). STRING is Latin-1 in X, but a Wayland client
// that offers it beside its other names means the same UTF-8. A copy offers
// them all (wayland/clipboard.h); a paste asks for the best one offered.

#include <array>
#include <string>
#include <string_view>
#include <vector>

constexpr std::array<std::string_view, 5> TextTypes{"text/plain;charset=utf-8", "UTF8_STRING", "text/plain", "TEXT",
                                                    "STRING"};

// The offer's type to ask for among those it names; empty when it offers no
// text (an image, a file list).
std::string_view pastedTextType(const std::vector<std::string>& offered);

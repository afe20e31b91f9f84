// SPDX-License-Identifier: MIT
#include "x11/x11_display.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

#include "x11/visual_choice.h"

namespace {

struct XFreeDeleter {
  void operator()(void* data) const {
    if (data != nullptr) XFree(data);
  }
};
template <typename T>
using XPointer = std::unique_ptr<T, XFreeDeleter>;

// The names of X11Atoms' members, in their order.
constexpr std::array AtomNames = {
    "WM_PROTOCOLS",
    "WM_DELETE_WINDOW",
    "WM_STATE",
    "WM_LOCALE_NAME",
    "UTF8_STRING",
    "_NET_WM_NAME",
    "_NET_WM_PID",
    "_NET_WM_WINDOW_TYPE",
    "_NET_WM_WINDOW_TYPE_NORMAL",
    "_NET_WM_WINDOW_TYPE_DIALOG",
    "_NET_WM_STATE",
    "_NET_WM_STATE_FULLSCREEN",
    "_NET_WM_STATE_MODAL",
    "_NET_WM_STATE_ABOVE",
    "_NET_WM_STATE_SKIP_TASKBAR",
    "_NET_WM_STATE_MAXIMIZED_HORZ",
    "_NET_WM_STATE_MAXIMIZED_VERT",
    "_NET_ACTIVE_WINDOW",
    "_NET_FRAME_EXTENTS",
    "_NET_REQUEST_FRAME_EXTENTS",
    "_NET_WORKAREA",
    "_NET_CURRENT_DESKTOP",
    "_NET_SUPPORTED",
    "_NET_SUPPORTING_WM_CHECK",
    "_MOTIF_WM_HINTS",
    "CLIPBOARD",
    "TARGETS",
    "TEXT",
    "TIMESTAMP",
    "MULTIPLE",
};
static_assert(sizeof(X11Atoms) == AtomNames.size() * sizeof(Atom));

bool internAtoms(Display* display, X11Atoms& atoms) {
  std::array<char*, AtomNames.size()> names{};
  for (std::size_t i = 0; i < names.size(); ++i) names[i] = const_cast<char*>(AtomNames[i]);
  std::array<Atom, AtomNames.size()> values{};
  if (XInternAtoms(display, names.data(), static_cast<int>(names.size()), False, values.data()) == 0) return false;
  // X11Atoms is the array's items under names of their own.
  static_assert(std::is_standard_layout_v<X11Atoms>);
  std::memcpy(&atoms, values.data(), sizeof atoms);
  return true;
}

// The 32-bit items of a property of this type, read whole (up to `most`);
// empty when there is none or it is of another type or format. Xlib hands
// 32-bit items over as longs.
std::vector<long> longsOf(Display* display, Window window, Atom property, Atom type, long most) {
  Atom actualType = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* raw = nullptr;
  if (XGetWindowProperty(display, window, property, 0, most, False, type, &actualType, &format, &count, &after, &raw) !=
      Success) {
    return {};
  }
  const XPointer<unsigned char> value(raw);
  if (value == nullptr || actualType != type || format != 32) return {};
  const auto* items = reinterpret_cast<const long*>(value.get());
  return std::vector<long>(items, items + count);
}

// The pixel format of images in `visual` at `depth`, when the program paints
// it: true colour, 2 to 4 bytes a pixel.
std::optional<PixelFormat> paintedFormat(Display* display, const XVisualInfo& visual) {
  if (visual.c_class != TrueColor) return std::nullopt;
  int count = 0;
  const XPointer<XPixmapFormatValues> formats(XListPixmapFormats(display, &count));
  for (int i = 0; formats != nullptr && i < count; ++i) {
    const XPixmapFormatValues& format = formats.get()[i];
    if (format.depth != visual.depth) continue;
    if (format.bits_per_pixel != 16 && format.bits_per_pixel != 24 && format.bits_per_pixel != 32) return std::nullopt;
    return PixelFormat{format.bits_per_pixel / 8, static_cast<std::uint32_t>(visual.red_mask),
                       static_cast<std::uint32_t>(visual.green_mask), static_cast<std::uint32_t>(visual.blue_mask)};
  }
  return std::nullopt;
}

// The visuals of the screen that `wanted` matches (Xlib's own list, no
// request); with VisualIDMask, the one of that id alone.
XPointer<XVisualInfo> visualsOf(Display* display, long mask, XVisualInfo& wanted,
                                std::span<const XVisualInfo>& visuals) {
  int count = 0;
  XPointer<XVisualInfo> found(XGetVisualInfo(display, mask | VisualScreenMask, &wanted, &count));
  visuals = std::span<const XVisualInfo>(found.get(), found != nullptr ? static_cast<std::size_t>(count) : 0);
  return found;
}

// Takes the visual for the program's windows into `x`: the default one when
// it serves as it is, else the first other that does (x11/
// visual_choice.h). False when none does. The default visual is looked up
// alone first: listing every visual of a screen costs Xlib a search of all
// of them for each (a screen offers dozens), and it is needed only when
// the default does not serve.
bool chooseVisual(X11Display& x) {
  Visual* defaultVisual = DefaultVisual(x.display, x.screen);
  const int defaultDepth = DefaultDepth(x.display, x.screen);
  XVisualInfo wanted{};
  wanted.screen = x.screen;
  wanted.visualid = XVisualIDFromVisual(defaultVisual);
  std::span<const XVisualInfo> visuals;
  XPointer<XVisualInfo> found = visualsOf(x.display, VisualIDMask, wanted, visuals);
  std::vector<unsigned long> ids;
  if (visuals.size() == 1 && servesAsItIs({visuals[0].visualid, visuals[0].c_class == TrueColor, defaultDepth})) {
    ids.push_back(visuals[0].visualid);
  } else {
    found = visualsOf(x.display, 0, wanted, visuals);
    std::vector<VisualOffer> offers;
    for (const XVisualInfo& visual : visuals) {
      offers.push_back({visual.visualid, visual.c_class == TrueColor, visual.depth});
    }
    ids = visualsToTry(offers, defaultDepth);
  }
  for (const unsigned long id : ids) {
    for (const XVisualInfo& visual : visuals) {
      if (visual.visualid != id) continue;
      const std::optional<PixelFormat> format = paintedFormat(x.display, visual);
      if (!format) continue;
      x.visual = visual.visual;
      x.depth = visual.depth;
      x.format = *format;
      x.colormap = visual.visual == defaultVisual ? DefaultColormap(x.display, x.screen)
                                                  : XCreateColormap(x.display, x.root, visual.visual, AllocNone);
      return true;
    }
  }
  return false;
}

}  // namespace

OpenedDisplay openX11Display() {
  OpenedDisplay opened;
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return opened;
  X11Display x;
  x.display = display;
  x.screen = DefaultScreen(display);
  x.root = RootWindow(display, x.screen);
  if (!internAtoms(display, x.atoms)) {
    XCloseDisplay(display);
    return opened;
  }
  if (!chooseVisual(x)) {
    opened.unusableDepth = DefaultDepth(display, x.screen);
    XCloseDisplay(display);
    return opened;
  }
  x.manager.runs = !longsOf(display, x.root, x.atoms.netSupportingWmCheck, XA_WINDOW, 1).empty();
  if (x.manager.runs) {
    for (const long atom : longsOf(display, x.root, x.atoms.netSupported, XA_ATOM, 4096)) {
      x.manager.protocols.push_back(static_cast<Atom>(atom));
    }
  }
  opened.x = x;
  return opened;
}

bool WindowManagerSupport::supports(Atom protocol) const {
  return std::find(protocols.begin(), protocols.end(), protocol) != protocols.end();
}

ScreenRect screenArea(const X11Display& x) {
  return {0, 0, DisplayWidth(x.display, x.screen), DisplayHeight(x.display, x.screen)};
}

ScreenRect usableArea(const X11Display& x) {
  const std::vector<long> areas = longsOf(x.display, x.root, x.atoms.netWorkarea, XA_CARDINAL, 4096);
  if (areas.size() < 4) return screenArea(x);
  // Which desktop is current matters only where there are several areas:
  // asking costs the start a round trip.
  std::size_t desktop = 0;
  if (areas.size() >= 8) {
    const std::vector<long> current = longsOf(x.display, x.root, x.atoms.netCurrentDesktop, XA_CARDINAL, 1);
    if (!current.empty()) desktop = static_cast<std::size_t>(current[0]);
  }
  if (4 * desktop + 4 > areas.size()) desktop = 0;
  const long* area = &areas[4 * desktop];
  return {static_cast<int>(area[0]), static_cast<int>(area[1]), static_cast<int>(area[2]), static_cast<int>(area[3])};
}

std::optional<FrameExtents> frameExtents(const X11Display& x, Window window) {
  const std::vector<long> sides = longsOf(x.display, window, x.atoms.netFrameExtents, XA_CARDINAL, 4);
  if (sides.size() != 4) return std::nullopt;
  // Left, right, top, bottom.
  return FrameExtents{static_cast<int>(sides[0]), static_cast<int>(sides[1]), static_cast<int>(sides[2]),
                      static_cast<int>(sides[3])};
}

std::optional<ScreenRect> insideOf(const X11Display& x, Window window) {
  Window root = 0;
  int ignored = 0;
  unsigned width = 0, height = 0, border = 0, depth = 0;
  if (XGetGeometry(x.display, window, &root, &ignored, &ignored, &width, &height, &border, &depth) == 0) {
    return std::nullopt;
  }
  ScreenRect inside{0, 0, static_cast<int>(width), static_cast<int>(height)};
  Window child = 0;
  if (XTranslateCoordinates(x.display, window, x.root, 0, 0, &inside.x, &inside.y, &child) == 0) return std::nullopt;
  return inside;
}

bool hasWmState(const X11Display& x, Window window, std::initializer_list<Atom> states) {
  for (const long atom : longsOf(x.display, window, x.atoms.netWmState, XA_ATOM, 64)) {
    if (std::find(states.begin(), states.end(), static_cast<Atom>(atom)) != states.end()) return true;
  }
  return false;
}

// SPDX-License-Identifier: MIT
#include "window_capture.h"

#include <X11/Xutil.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstdio>
#include <cstring>

bool hasShm(Display* display) {
  int major = 0;
  int minor = 0;
  Bool pixmaps = False;
  // The version and pixmap answers go unused; only the return value tells whether the extension is
  // there.
  return XShmQueryVersion(display, &major, &minor, &pixmaps) != 0;
}

std::optional<Window> largestViewableWindow(Display* display) {
  Window rootReturn = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(display, DefaultRootWindow(display), &rootReturn, &parent, &children, &count) == 0) {
    return std::nullopt;
  }
  std::optional<Window> best;
  long bestArea = 0;
  for (unsigned int i = 0; i < count; ++i) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, children[i], &attributes) == 0) continue;
    // An InputOnly window can be mapped and large but has no pixels to capture.
    if (attributes.map_state != IsViewable || attributes.c_class != InputOutput) continue;
    const long area = static_cast<long>(attributes.width) * attributes.height;
    // The strict comparison keeps the first of several windows of equal area, and a best area
    // starting at 0 leaves the result empty when no window qualifies.
    if (area > bestArea) {
      bestArea = area;
      best = children[i];
    }
  }
  if (children != nullptr) XFree(children);
  return best;
}

// Builds the image first, since its line length decides the size of the segment. The window is
// recorded only once everything has succeeded, so a failed attempt leaves nothing for grab to
// reuse.
bool WindowCapture::attach(Window window) {
  detach();
  XWindowAttributes attributes;
  if (XGetWindowAttributes(display_, window, &attributes) == 0 || attributes.map_state != IsViewable) return false;
  // With null data this only works out the layout; the memory comes later. The image keeps a
  // pointer to segment_, which therefore has to stay at the same address as long as the image
  // lives.
  image_ =
      XShmCreateImage(display_, attributes.visual, static_cast<unsigned>(attributes.depth), ZPixmap, nullptr, &segment_,
                      static_cast<unsigned>(attributes.width), static_cast<unsigned>(attributes.height));
  if (image_ == nullptr) return false;
  // grab copies each pixel as one 32-bit value and Frame promises 0xRRGGBB, so other layouts are
  // refused here instead of being converted.
  if (image_->bits_per_pixel != 32 || image_->red_mask != 0xFF0000 || image_->green_mask != 0xFF00 ||
      image_->blue_mask != 0xFF) {
    std::fprintf(stderr, "window_probe: the display must be 24-bit TrueColor (32 bits a pixel)\n");
    detach();
    return false;
  }
  segment_.shmid =
      shmget(IPC_PRIVATE, static_cast<std::size_t>(image_->bytes_per_line) * image_->height, IPC_CREAT | 0600);
  if (segment_.shmid < 0) {
    detach();
    return false;
  }
  // shmat reports failure as -1, not null, hence the comparison below and the one in detach.
  segment_.shmaddr = image_->data = static_cast<char*>(shmat(segment_.shmid, nullptr, 0));
  segment_.readOnly = False;
  const bool attached = segment_.shmaddr != reinterpret_cast<char*>(-1) && XShmAttach(display_, &segment_) != 0;
  // Waits until the server has handled the attach request before the segment is marked for
  // removal. After that the memory lasts until the last side detaches.
  XSync(display_, False);
  // Marked for removal now, so that it goes with this process however it ends.
  shmctl(segment_.shmid, IPC_RMID, nullptr);
  if (!attached) {
    detach();
    return false;
  }
  window_ = window;
  return true;
}

void WindowCapture::detach() {
  if (image_ == nullptr) return;
  // The window is set only after a complete attach, so a half-finished one skips the server's part
  // and frees just what exists.
  if (window_ != 0) {
    XShmDetach(display_, &segment_);
    XSync(display_, False);
  }
  if (segment_.shmaddr != nullptr && segment_.shmaddr != reinterpret_cast<char*>(-1)) shmdt(segment_.shmaddr);
  image_->data = nullptr;
  XDestroyImage(image_);
  image_ = nullptr;
  // Clearing the address matters for the next attach: if that fails early, detach must not unmap
  // the old address again.
  segment_ = {};
  window_ = 0;
}

bool WindowCapture::grab(Window window, Frame& frame) {
  if (window != window_ && !attach(window)) return false;
  if (XShmGetImage(display_, window, image_, 0, 0, AllPlanes) == 0) {
    // The window changed size (or went): try once more at its present size.
    if (!attach(window) || XShmGetImage(display_, window, image_, 0, 0, AllPlanes) == 0) return false;
  }
  // The frame is touched only after a successful capture, so on false the caller still has its
  // earlier contents.
  frame.width = image_->width;
  frame.height = image_->height;
  frame.pixels.resize(static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height));
  for (int y = 0; y < frame.height; ++y) {
    const char* row = image_->data + static_cast<std::ptrdiff_t>(y) * image_->bytes_per_line;
    auto* out = frame.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.width);
    std::memcpy(out, row, static_cast<std::size_t>(frame.width) * sizeof(std::uint32_t));
    // The top byte of a 24-bit pixel carries no colour and may hold anything; clearing it lets two
    // frames compare equal whenever their colours do.
    for (int x = 0; x < frame.width; ++x) out[x] &= 0xFFFFFFu;
  }
  return true;
}

bool saveXwd(const Frame& frame, const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const auto width = static_cast<std::uint32_t>(frame.width);
  const auto height = static_cast<std::uint32_t>(frame.height);
  // Header fields: header size, version, ZPixmap, depth, width, height, x
  // offset, LSBFirst byte order, unit, bit order, pad, bits a pixel, bytes a
  // line, TrueColor, the three masks, bits a colour, colour map entries,
  // colours, window width and height, window x and y, border.
  const std::uint32_t header[25] = {100, 7,        2,      24,   width, height, 0, 0,     32,     0, 32, 32, width * 4,
                                    4,   0xFF0000, 0xFF00, 0xFF, 8,     0,      0, width, height, 0, 0,  0};
  bool written = true;
  for (const std::uint32_t field : header) {
    // Header fields go out high byte first, whatever the byte order of the host.
    const unsigned char bigEndian[4] = {static_cast<unsigned char>(field >> 24),
                                        static_cast<unsigned char>(field >> 16), static_cast<unsigned char>(field >> 8),
                                        static_cast<unsigned char>(field)};
    written = written && std::fwrite(bigEndian, 1, 4, file) == 4;
  }
  for (const std::uint32_t pixel : frame.pixels) {
    // Pixels go out low byte first, as the header declares: 0x112233 becomes 33 22 11 00.
    const unsigned char littleEndian[4] = {static_cast<unsigned char>(pixel), static_cast<unsigned char>(pixel >> 8),
                                           static_cast<unsigned char>(pixel >> 16), 0};
    written = written && std::fwrite(littleEndian, 1, 4, file) == 4;
  }
  // fclose comes first in the condition so that the file is closed even after a failed write, and
  // so that an error in flushing the last buffered bytes also gives false.
  return std::fclose(file) == 0 && written;
}

// SPDX-License-Identifier: MIT
#include "window/x11_surface_put.h"

#include <X11/Xutil.h>

#include <optional>

#include "window/x11_window.h"

// The GC goes with the X connection, which ends with the process; freeing it
// here would touch a connection that may already be closed. The image is the
// program's own memory.
X11SurfacePut::~X11SurfacePut() { dropImage(); }

bool X11SurfacePut::start() {
  if (started_) return usable_;
  started_ = true;
  const std::optional<X11Window> x11 = x11WindowOf(window_);
  // With a renderer on the window, SDL shows its surface as a texture: the
  // window's pixels are the renderer's, not images of the surface.
  if (!x11 || SDL_GetRenderer(window_) != nullptr) return false;
  XWindowAttributes attributes;
  if (XGetWindowAttributes(x11->display, x11->window, &attributes) == 0) return false;
  display_ = x11->display;
  xWindow_ = x11->window;
  visual_ = attributes.visual;
  depth_ = attributes.depth;
  gc_ = XCreateGC(x11->display, x11->window, 0, nullptr);
  usable_ = true;
  return true;
}

bool X11SurfacePut::imageOver(SDL_Surface* surface) {
  if (imageMade_ && surface->pixels == imagePixels_ && surface->w == imageWidth_ && surface->h == imageHeight_ &&
      surface->pitch == imagePitch_ && surface->format->format == imageFormat_) {
    return image_ != nullptr;
  }
  dropImage();
  imageMade_ = true;
  imagePixels_ = surface->pixels;
  imageWidth_ = surface->w;
  imageHeight_ = surface->h;
  imagePitch_ = surface->pitch;
  imageFormat_ = surface->format->format;

  // SDL makes the window's surface in the format of the window's visual.
  // Should the two ever differ, the surface's bytes would not mean to the X
  // server what they mean to SDL: its own update shows them then.
  const auto* visual = static_cast<const Visual*>(visual_);
  const SDL_PixelFormat& format = *surface->format;
  if ((visual->c_class != TrueColor && visual->c_class != DirectColor) || format.Rmask != visual->red_mask ||
      format.Gmask != visual->green_mask || format.Bmask != visual->blue_mask) {
    return false;
  }
  // Over the surface's own rows, pitch and all. Its bytes are read in the X
  // server's byte order, as those of SDL's own image are.
  XImage* image =
      XCreateImage(static_cast<Display*>(display_), static_cast<Visual*>(visual_), static_cast<unsigned int>(depth_),
                   ZPixmap, 0, static_cast<char*>(surface->pixels), static_cast<unsigned int>(surface->w),
                   static_cast<unsigned int>(surface->h), 32, surface->pitch);
  if (image == nullptr) return false;
  image_ = image;
  // The depth's pixel size on this server, which SDL also took for the
  // surface (24 bits of colour are 32-bit pixels on most servers).
  if (image->bits_per_pixel != 8 * format.BytesPerPixel) dropImage();
  return image_ != nullptr;
}

void X11SurfacePut::dropImage() {
  if (image_ == nullptr) return;
  auto* image = static_cast<XImage*>(image_);
  // The pixels are SDL's: XDestroyImage would free them too.
  image->data = nullptr;
  XDestroyImage(image);
  image_ = nullptr;
}

bool X11SurfacePut::put(SDL_Surface* surface, const SDL_Rect* rects, int count) {
  long bytes = 0;
  for (int i = 0; i < count; ++i) bytes += static_cast<long>(rects[i].w) * rects[i].h * surface->format->BytesPerPixel;
  if (bytes > MostBytes || !start() || !imageOver(surface)) return false;
  auto* display = static_cast<Display*>(display_);
  auto* image = static_cast<XImage*>(image_);
  for (int i = 0; i < count; ++i) {
    const SDL_Rect& rect = rects[i];
    XPutImage(display, xWindow_, static_cast<GC>(gc_), image, rect.x, rect.y, rect.x, rect.y,
              static_cast<unsigned int>(rect.w), static_cast<unsigned int>(rect.h));
  }
  // Sent now, so that the change shows at once; no reply is awaited, and an
  // error comes later to the program's handler (x11_errors.h).
  XFlush(display);
  return true;
}

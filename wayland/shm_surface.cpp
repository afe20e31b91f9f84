// SPDX-License-Identifier: MIT
#include "wayland/shm_surface.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>

namespace {

// Painters draw into frame_ through memory_, and show() carries the result to the compositor: it
// notes the area put, picks a buffer from ring_, copies the rows that buffer lacks and commits.
// Two events let a held-back frame go on: a buffer's release, which returns it to the ring, and
// the frame callback, which clears frameCallback_. Neither draws by itself, so show() has to be
// called again afterwards. Nothing can be painted or shown before the first resize().
constexpr int BytesPerPixel = 4;

}  // namespace

ShmSurface::ShmSurface(const WaylandDisplay& display, wl_surface* surface) : display_(display), surface_(surface) {}

ShmSurface::~ShmSurface() {
  dropBuffers();
  if (frameCallback_ != nullptr) wl_callback_destroy(frameCallback_);
}

void ShmSurface::resize(int width, int height) {
  dropBuffers();
  width_ = width;
  height_ = height;
  frame_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * BytesPerPixel, 0);
  // Made anew after assign(), which may have moved the storage the old target pointed into.
  memory_.emplace(frame_.data(), width, height, PixelFormat{});
  ring_.reset(width, height);
  memory_->clear();
}

// Before the first size there is no frame, and nothing to paint.
PixelBuffer ShmSurface::strip(int left, int top, int width, int height) {
  return memory_ ? memory_->strip(left, top, width, height) : PixelBuffer{};
}

void ShmSurface::put() {
  if (memory_) memory_->put();
}

void ShmSurface::clear() {
  if (memory_) memory_->clear();
}

void ShmSurface::released(void* data, wl_buffer*) {
  auto* buffer = static_cast<Buffer*>(data);
  buffer->owner->ring_.released(buffer->index);
}

void ShmSurface::frameDone(void* data, wl_callback* callback, uint32_t) {
  auto* surface = static_cast<ShmSurface*>(data);
  wl_callback_destroy(callback);
  surface->frameCallback_ = nullptr;
}

// Makes shared memory for one frame and wraps it in a wl_buffer. The ring counts the buffer only
// at the end, so a failure on the way leaves the count as it was.
bool ShmSurface::makeBuffer(int index) {
  Buffer& made = buffers_[static_cast<std::size_t>(index)];
  const int stride = width_ * BytesPerPixel;
  made.size = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height_);
  const int fd = memfd_create("perpetual-calendar", MFD_CLOEXEC);
  if (fd < 0) return false;
  if (ftruncate(fd, static_cast<off_t>(made.size)) != 0) {
    close(fd);
    return false;
  }
  void* pixels = mmap(nullptr, made.size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (pixels == MAP_FAILED) {
    close(fd);
    return false;
  }
  wl_shm_pool* pool = wl_shm_create_pool(display_.shm, fd, static_cast<int32_t>(made.size));
  made.buffer = wl_shm_pool_create_buffer(pool, 0, width_, height_, stride, WL_SHM_FORMAT_XRGB8888);
  // The buffer keeps the pool's memory alive, and the mapping outlasts the descriptor, so both can
  // go now.
  wl_shm_pool_destroy(pool);
  close(fd);
  made.owner = this;
  made.index = index;
  made.pixels = static_cast<unsigned char*>(pixels);
  static const wl_buffer_listener listener{released};
  // The listener keeps the address of this entry, which stays put because buffers_ is a fixed
  // array and the surface can't be copied.
  wl_buffer_add_listener(made.buffer, &listener, &made);
  ring_.made();
  return true;
}

void ShmSurface::dropBuffers() {
  // Runs before the ring's reset, which sets the count back to 0.
  for (int i = 0; i < ring_.count(); ++i) {
    Buffer& buffer = buffers_[static_cast<std::size_t>(i)];
    // One the compositor still holds keeps what it shows: the compositor
    // has the memory mapped on its side until it lets the buffer go.
    wl_buffer_destroy(buffer.buffer);
    munmap(buffer.pixels, buffer.size);
    buffer = Buffer{};
  }
  ring_.reset(width_, height_);
}

bool ShmSurface::show(int bufferScale, bool force) {
  if (!memory_) return false;
  // Taken before any early return, so that what was painted while a frame waits is still owed to
  // the buffers and to the screen.
  const PixelArea put = memory_->takePut();
  ring_.changed(put);
  unshown_ = unite(unshown_, put);
  forced_ = forced_ || force || bufferScale != shownScale_;
  if (!waiting() || frameCallback_ != nullptr) return false;
  const std::optional<int> index = ring_.pick();
  if (!index) return false;
  // An index equal to the count is a buffer not made yet. If making it fails, unshown_ and forced_
  // stay, and a later call tries again.
  if (*index == ring_.count() && !makeBuffer(*index)) return false;
  const Buffer& buffer = buffers_[static_cast<std::size_t>(*index)];
  const PixelArea stale = ring_.takeStale(*index);
  const std::size_t pitch = static_cast<std::size_t>(width_) * BytesPerPixel;
  for (int y = stale.y; y < stale.y + stale.height; ++y) {
    // In a frame 640 wide, the pixel at (8, 16) lies at 16 * 2560 + 8 * 4 = 40992 bytes.
    const std::size_t offset = static_cast<std::size_t>(y) * pitch + static_cast<std::size_t>(stale.x) * BytesPerPixel;
    std::memcpy(buffer.pixels + offset, frame_.data() + offset, static_cast<std::size_t>(stale.width) * BytesPerPixel);
  }
  wl_surface_attach(surface_, buffer.buffer, 0, 0);
  if (bufferScale != shownScale_) wl_surface_set_buffer_scale(surface_, bufferScale);
  // A frame shown though nothing changed (the first, at a new scale) is
  // damaged whole.
  const PixelArea damaged =
      unshown_.width > 0 && bufferScale == shownScale_ ? unshown_ : PixelArea{0, 0, width_, height_};
  wl_surface_damage_buffer(surface_, damaged.x, damaged.y, damaged.width, damaged.height);
  shownScale_ = bufferScale;
  const auto now = std::chrono::steady_clock::now();
  if (now - lastShown_ < FrameInterval) {
    // The callback belongs to the next commit, so it is asked for before that one.
    frameCallback_ = wl_surface_frame(surface_);
    static const wl_callback_listener frameListener{frameDone};
    wl_callback_add_listener(frameCallback_, &frameListener, this);
  }
  lastShown_ = now;
  wl_surface_commit(surface_);
  unshown_ = {};
  forced_ = false;
  return true;
}

// SPDX-License-Identifier: MIT
// One key's echo painted into a window's pixels in memory, as the window's
// loop paints it (desktop/screen_painter.h): a digit typed and then erased
// at the end of "year? ", the cursor lit after it. At a whole scale each
// glyph pixel is a block copied in place; filled between whole scales the
// cells go through the frame of the screen's own pixels and are reduced by
// area. Each iteration is one key, painted and put; the X server's part is
// not in it (scripts/bench.sh times the whole key in the window).

#include <benchmark/benchmark.h>

#include <vector>

#include "desktop/memory_target.h"
#include "desktop/screen_painter.h"

namespace {

void KeyPaintedAt(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  constexpr PixelFormat Format{4, 0xFF0000, 0x00FF00, 0x0000FF};
  std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4);
  MemoryTarget target(pixels.data(), width, height, Format);
  target.clear();
  ScreenPainter painter(target, width, height);
  TextScreen screen;
  writeText(screen, "year? ");
  painter.paint(screen, true);
  TextScreen typed = screen;
  writeText(typed, "2");
  bool digit = false;
  for (auto _ : state) {
    digit = !digit;
    painter.paint(digit ? typed : screen, true);
    benchmark::DoNotOptimize(target.takePut());
  }
  state.SetLabel(painter.scale() > 0 ? "whole scale" : "filled");
  state.SetItemsProcessed(state.iterations());
}
// Scale 2; filled at 1.9 (1216x760) and at 1.92 (a 1366x768 display,
// fullscreen); scale 1.
BENCHMARK(KeyPaintedAt)
    ->Args({1280, 800})
    ->Args({1216, 760})
    ->Args({1366, 768})
    ->Args({640, 400})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

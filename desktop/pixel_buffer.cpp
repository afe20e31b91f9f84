// SPDX-License-Identifier: MIT
#include "desktop/pixel_buffer.h"

#include <bit>
#include <cstring>

namespace {

// The channel of 8 bits scaled into `mask`, and back.
std::uint32_t intoMask(std::uint32_t channel, std::uint32_t mask) {
  // A zero mask has no lowest bit: countr_zero would give 32, and shifting a 32-bit value by that
  // is undefined.
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const std::uint32_t most = mask >> shift;
  // Adding 127 before dividing by 255 rounds to nearest. With mask 0xF800, shift is 11 and most is
  // 31, so channel 128 gives (3968 + 127) / 255 = 16.
  return ((channel * most + 127) / 255) << shift;
}

std::uint32_t outOfMask(std::uint32_t pixel, std::uint32_t mask) {
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const std::uint32_t most = mask >> shift;
  // Half of the divisor rounds to nearest here too. A narrow mask loses detail: 128 stored as 16
  // of 31 comes back as 4095 / 31 = 132.
  return (((pixel & mask) >> shift) * 255 + most / 2) / most;
}

}  // namespace

std::uint32_t pixelOf(const PixelFormat& format, std::uint32_t rgb) {
  return intoMask((rgb >> 16) & 0xFF, format.redMask) | intoMask((rgb >> 8) & 0xFF, format.greenMask) |
         intoMask(rgb & 0xFF, format.blueMask) | format.alphaMask;
}

std::uint32_t rgbOf(const PixelFormat& format, std::uint32_t pixel) {
  return (outOfMask(pixel, format.redMask) << 16) | (outOfMask(pixel, format.greenMask) << 8) |
         outOfMask(pixel, format.blueMask);
}

void putPixel(unsigned char* at, int bytesPerPixel, std::uint32_t pixel) {
  if (bytesPerPixel == 4) {
    std::memcpy(at, &pixel, 4);
  } else if (bytesPerPixel == 2) {
    // Narrowing by value keeps the low 16 bits on either byte order; copying two bytes straight
    // from the 32-bit value would take the high half on a big-endian machine.
    const auto narrow = static_cast<std::uint16_t>(pixel);
    std::memcpy(at, &narrow, 2);
  } else {
    // Three bytes in the machine's byte order.
    for (int byte = 0; byte < bytesPerPixel; ++byte) {
      const int shift = std::endian::native == std::endian::little ? 8 * byte : 8 * (bytesPerPixel - 1 - byte);
      at[byte] = static_cast<unsigned char>(pixel >> shift);
    }
  }
}

std::uint32_t pixelStoredAt(const unsigned char* at, int bytesPerPixel) {
  std::uint32_t pixel = 0;
  for (int byte = 0; byte < bytesPerPixel; ++byte) {
    // The shifts must stay the same as in putPixel, or a stored pixel would not read back.
    const int shift = std::endian::native == std::endian::little ? 8 * byte : 8 * (bytesPerPixel - 1 - byte);
    pixel |= static_cast<std::uint32_t>(at[byte]) << shift;
  }
  return pixel;
}

// SPDX-License-Identifier: MIT
#pragma once
// Windows' virtual-key codes that the window names, as Windows documents
// them (winuser.h's VK_ values), for the units that are tested without
// Windows' headers.

#include <cstdint>

namespace vk {
constexpr std::uint32_t Cancel = 0x03;  // Ctrl+Break
constexpr std::uint32_t Back = 0x08;
constexpr std::uint32_t Tab = 0x09;
constexpr std::uint32_t Clear = 0x0C;  // the keypad's 5 without NumLock
constexpr std::uint32_t Return = 0x0D;
constexpr std::uint32_t Shift = 0x10;
constexpr std::uint32_t Control = 0x11;
constexpr std::uint32_t Menu = 0x12;  // Alt
constexpr std::uint32_t Pause = 0x13;
constexpr std::uint32_t Escape = 0x1B;
constexpr std::uint32_t Space = 0x20;
constexpr std::uint32_t Prior = 0x21;  // Page Up
constexpr std::uint32_t Next = 0x22;   // Page Down
constexpr std::uint32_t End = 0x23;
constexpr std::uint32_t Home = 0x24;
constexpr std::uint32_t Left = 0x25;
constexpr std::uint32_t Up = 0x26;
constexpr std::uint32_t Right = 0x27;
constexpr std::uint32_t Down = 0x28;
constexpr std::uint32_t Insert = 0x2D;
constexpr std::uint32_t Delete = 0x2E;
constexpr std::uint32_t Key0 = 0x30;  // '0' to '9' and 'A' to 'Z' are their characters
constexpr std::uint32_t KeyA = 0x41;
constexpr std::uint32_t Numpad0 = 0x60;  // to Numpad9, 0x69
constexpr std::uint32_t Multiply = 0x6A;
constexpr std::uint32_t Add = 0x6B;
constexpr std::uint32_t Subtract = 0x6D;
constexpr std::uint32_t Decimal = 0x6E;
constexpr std::uint32_t Divide = 0x6F;
constexpr std::uint32_t F1 = 0x70;  // to F12, 0x7B
constexpr std::uint32_t F12 = 0x7B;
}  // namespace vk

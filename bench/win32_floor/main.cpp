// SPDX-License-Identifier: MIT
// The least a Win32 program can do for a key, as the floor that
// scripts/bench-windows.sh times the Windows calendar beside under wine, as
// bench/floor_client is on X: one window with a 640x400 client area (the
// calendar's 80x25 cells of 8x16) that, for each WM_KEYDOWN, puts one 16x16
// block of pixels with SetDIBitsToDevice, as the calendar puts its cells.
// The block is ink and paper by turns, so that every key changes what the
// window shows. Nothing else happens: no text, no cursor, no timer. It runs
// until it is closed or ended.
#include <windows.h>

#include <array>
#include <cstdint>

namespace {

constexpr int Cell = 16;
std::array<std::array<std::uint32_t, Cell * Cell>, 2> blocks{};  // ink, paper
int shown = 0;

void putBlock(HDC context) {
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof format.bmiHeader;
  format.bmiHeader.biWidth = Cell;
  format.bmiHeader.biHeight = -Cell;  // top-down rows
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  SetDIBitsToDevice(context, 0, 0, Cell, Cell, 0, 0, 0, Cell, blocks[static_cast<std::size_t>(shown)].data(),
                    &format, DIB_RGB_COLORS);
}

LRESULT CALLBACK answer(HWND window, UINT message, WPARAM word, LPARAM value) {
  switch (message) {
    case WM_KEYDOWN: {
      shown = 1 - shown;
      HDC context = GetDC(window);
      putBlock(context);
      ReleaseDC(window, context);
      return 0;
    }
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC context = BeginPaint(window, &paint);
      putBlock(context);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, word, value);
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  blocks[0].fill(0x00ffffff);
  blocks[1].fill(0x00000000);
  WNDCLASSW kind{};
  kind.lpfnWndProc = answer;
  kind.hInstance = instance;
  kind.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  kind.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  kind.lpszClassName = L"floor";
  RegisterClassW(&kind);
  RECT frame{0, 0, 640, 400};
  AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, FALSE);
  HWND window = CreateWindowW(L"floor", L"floor", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                              frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
  ShowWindow(window, show);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}

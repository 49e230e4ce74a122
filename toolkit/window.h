// Save-under windows: a light grey panel with a raised frame and a blue title bar. Opening one
// keeps the screen under it in a heap block; closing it puts that back. Windows that overlap
// are closed in the reverse order of their opening.
#pragma once

#include <cstdint>
#include <string>

#include "support/screen_object.h"

// Covers (X, Y)-(X + Width, Y + Height), both corners included. Height comes before Width,
// while WindowOpen takes the width first. X, Y, Width and Height must not change while the
// window is open: closing it computes the saved block's size from them again.
struct Window : ScreenObject {
  std::uint16_t Height = 0;
  std::uint16_t Width = 0;
  std::string Title;           // at most 35 characters
  void* SavedImage = nullptr;  // the screen under the window; empty when the opening failed
};

constexpr std::size_t kWindowTitleLength = 35;

// Fills the record, saves the screen under it and draws the empty window with its title in
// the current font. A title wider than the window widens it. Without memory for the saved
// image (or when the image would need 64 KB or more) it shows "Malo pameti pro otevreni
// okna" and draws nothing. Leaves the pointer hidden, the colour white and the fill solid
// blue.
void WindowOpen(std::int16_t x, std::int16_t y, std::uint16_t width, std::uint16_t height,
                const std::string& title, Window& window);

// Puts the saved screen back and releases the block; a window whose opening failed restores
// and releases nothing. The pointer is shown afterwards.
void WindowClose(Window& window);

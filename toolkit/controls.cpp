/*
 * Draws the push button and the check box and turns mouse presses on them, or on an invisible hot
 * area, into button codes. An init fills the caller's struct, which the matching poll later tests
 * against the current mouse state. A poll with no press inside returns 0 at once; otherwise it
 * blocks until release, so one press is reported once however long it is held.
 */
#include "toolkit/controls.h"

#include "platform/graphics.h"
#include "toolkit/frame.h"
#include "toolkit/mouse.h"

namespace {

constexpr std::size_t kLabelLength = 70;

void DrawButtonFrame(const PushButton& button, Bevel bevel) {
  DrawFrame(button.X, button.Y, button.X + button.Width, button.Y + button.Height, bevel);
}

}  // namespace

void ButtonInit(std::int16_t x, std::int16_t y, const std::string& caption, std::uint8_t margin,
                PushButton& button) {
  SetPosition(button, x, y);
  button.Caption = caption;
  button.Margin = margin;
  // Text 8 pixels high with margin 2 gives 8 + 6 + 4 = 18, and ButtonDraw starts the caption at Y
  // + 5. The size is stored, so a later redraw needs the same font to fit.
  button.Height = static_cast<std::uint16_t>(gfx::TextHeight(caption) + 6 + 2 * margin);
  button.Width = static_cast<std::uint16_t>(gfx::TextWidth(caption) + 6);
  ButtonDraw(button);
}

void ButtonDraw(const PushButton& button) {
  gfx::SetFillStyle(gfx::kSolidFill, 7);
  gfx::Bar(button.X, button.Y, button.X + button.Width, button.Y + button.Height);
  gfx::SetColor(0);
  gfx::OutTextXY(button.X + 3, button.Y + 3 + button.Margin, button.Caption);
  DrawButtonFrame(button, kRaised);
}

std::uint8_t ButtonPoll(const PushButton& button) {
  // Right and middle presses also show the pressed look; callers compare the code to pick out the
  // left one.
  if (!MouseButtonDown() ||
      !MouseInRect(button.X, button.Y, button.X + button.Width, button.Y + button.Height)) {
    return 0;
  }
  const std::uint8_t code = mouseButton;
  // Pressed: the bevel's colours change places while the pointer stays visible.
  DrawButtonFrame(button, kPressed);
  WaitForRelease();
  DrawButtonFrame(button, kRaised);
  return code;
}

void HotAreaInit(std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom,
                 HotArea& area) {
  area.Left = left;
  area.Top = top;
  area.Right = right;
  area.Bottom = bottom;
}

std::uint8_t HotAreaPoll(const HotArea& area) {
  if (!MouseButtonDown() || !MouseInRect(area.Left, area.Top, area.Right, area.Bottom)) {
    return 0;
  }
  const std::uint8_t code = mouseButton;
  WaitForRelease();
  return code;
}

void CheckBoxInit(std::int16_t x, std::int16_t y, const std::string& label, bool ticked,
                  CheckBox& box) {
  SetPosition(box, x, y);
  box.Label = label.substr(0, kLabelLength);
  box.Ticked = ticked;
  CheckBoxDraw(box);
}

void CheckBoxDraw(const CheckBox& box) {
  // A pointer that was hidden on entry stays hidden afterwards.
  const bool wasShown = pointerShown;
  if (wasShown) MouseHide();
  const int x = box.X;
  const int y = box.Y;
  gfx::SetFillStyle(gfx::kSolidFill, 15);
  gfx::Bar(x, y, x + 10, y + 10);
  DrawInsetFrame(x, y, x + 10, y + 10, kSunkenBox);
  gfx::SetColor(0);
  if (box.Ticked) {
    gfx::MoveTo(x + 2, y + 5);
    gfx::LineTo(x + 4, y + 8);
    gfx::LineTo(x + 8, y + 2);
  }
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizontalDir, 1);
  gfx::OutTextXY(x + 14, y + 1, box.Label);
  if (wasShown) MouseShow();
}

std::uint8_t CheckBoxPoll(CheckBox& box) {
  // Only the 11×11 box takes clicks, not its label.
  if (!MouseButtonDown() || !MouseInRect(box.X, box.Y, box.X + 10, box.Y + 10)) return 0;
  const std::uint8_t code = mouseButton;
  if (code == kLeftButton) {
    // Flipped and redrawn before the wait, so the new tick shows while the button is still down.
    box.Ticked = !box.Ticked;
    MouseHide();
    CheckBoxDraw(box);
    MouseShow();
  }
  WaitForRelease();
  return code;
}

// The graphics kernel of the 640×480, 16-colour screen: the operations the game draws with.
// Coordinates are screen pixels, x to the right, y downwards; everything drawn outside the
// screen is clipped. Colours are palette indices 0..15.
#pragma once

#include <cstdint>
#include <string_view>

namespace gfx {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kMaxX = kWidth - 1;
constexpr int kMaxY = kHeight - 1;

// Detection and start-up codes.
constexpr int kDetect = 0;
constexpr int kDriverVga = 9;
constexpr int kModeVgaHi = 2;  // 640×480, 16 colours
constexpr int kGrOk = 0;
constexpr int kGrNotDetected = -2;
constexpr int kGrFileNotFound = -3;
constexpr int kGrInvalidDriver = -4;

// Fill patterns (8×8, aligned to the screen).
constexpr int kEmptyFill = 0;        // the background colour
constexpr int kSolidFill = 1;
constexpr int kLightBackslashFill = 6;
constexpr int kInterleaveFill = 9;

// Fonts.
constexpr int kDefaultFont = 0;      // 8×8 bitmap
constexpr int kSansFont = 3;         // single-stroke sans-serif
constexpr int kBoldFont = 10;        // bold outline letters

constexpr int kHorizontalDir = 0;

// Text justification.
constexpr int kLeftText = 0;
constexpr int kCenterText = 1;
constexpr int kRightText = 2;
constexpr int kBottomText = 0;
constexpr int kTopText = 2;

constexpr int kCopyPut = 0;

// The driver file, our own small description of the VGA driver: InitGraph finds
// "EGAVGA.BGI" (without regard to case) and checks that it begins with the signature.
constexpr std::string_view kDriverFileName = "EGAVGA.BGI";
constexpr std::string_view kDriverFileSignature = "KELVO EGAVGA 640x480x16\r\n";

struct Point {
  int x, y;
};

// Reports the driver and mode of the installed display (VGA: 9 and 2).
void DetectGraph(int& driver, int& mode);
// Switches to graphics mode with the driver file "EGAVGA.BGI" looked for in `driverDir`
// ("" = the current directory). Sets GraphResult; on failure the screen stays in text mode.
void InitGraph(int& driver, int& mode, std::string_view driverDir);
// The result of the last InitGraph (kGrOk or a negative error code).
int GraphResult();
// Back to the text screen.
void CloseGraph();
bool InGraphicsMode();

int GetMaxX();
int GetMaxY();

void SetColor(int colour);
int GetColor();
// Everything drawn in colour 0 shows in `colour`; GetPixel still reports 0.
void SetBkColor(int colour);
int GetBkColor();
void SetFillStyle(int pattern, int colour);

void Bar(int x1, int y1, int x2, int y2);
void Line(int x1, int y1, int x2, int y2);
void MoveTo(int x, int y);
void LineTo(int x, int y);
int GetX();
int GetY();
void Circle(int x, int y, int radius);
void PutPixel(int x, int y, int colour);
int GetPixel(int x, int y);
// Filled with the fill style and outlined in the current colour. The outline is closed from
// the last point back to the first.
void FillPoly(int count, const Point* points);
// Fills the area around (x, y) that is bounded by `border` with the fill style.
void FloodFill(int x, int y, int border);

void SetTextStyle(int font, int direction, int size);
void SetTextJustify(int horizontal, int vertical);
void OutTextXY(int x, int y, std::string_view text);
// Draws at the current position and, with left justification, advances it by the text width.
void OutText(std::string_view text);
int TextWidth(std::string_view text);
int TextHeight(std::string_view text);

// Bytes of the image block of the rectangle; 0 when that reaches 65,536.
unsigned ImageSize(int x1, int y1, int x2, int y2);
// Bytes of the image block of a w×h rectangle, without the 16-bit limit.
std::uint32_t ImageBytes(int width, int height);
void GetImage(int x1, int y1, int x2, int y2, void* block);
void PutImage(int x, int y, const void* block, int mode);

// Whole screen in the background colour (palette index 0); the current position goes to 0,0.
void ClearDevice();

}  // namespace gfx

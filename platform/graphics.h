// The graphics kernel of the 640×480, 16-colour screen: the operations the game draws with.
// Coordinates are screen pixels, x to the right, y downwards; everything drawn outside the
// screen is clipped. Colours are palette indices 0..15.
#pragma once

#include <cstdint>
#include <string_view>

namespace gfx {

// The standard palette, also the text console's colours.
enum Colour : int {
  kBlack, kBlue, kGreen, kCyan, kRed, kMagenta, kBrown, kLightGrey,
  kDarkGrey, kLightBlue, kLightGreen, kLightCyan, kLightRed, kLightMagenta, kYellow, kWhite,
};

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kMaxX = kWidth - 1;
constexpr int kMaxY = kHeight - 1;

// Detection and start-up codes. Only the VGA's 640×480 mode can be started; the other
// adapters are told apart so that detection reports them plausibly.
constexpr int kDetect = 0;
constexpr int kDriverCga = 1;
constexpr int kModeCgaHi = 4;       // 640×200, 2 colours
constexpr int kDriverMcga = 2;
constexpr int kModeMcgaHi = 5;      // 640×480, 2 colours
constexpr int kDriverEga = 3;
constexpr int kModeEgaHi = 1;       // 640×350, 16 colours
constexpr int kDriverHercules = 7;
constexpr int kModeHercules = 0;    // 720×348, 2 colours
constexpr int kDriverVga = 9;
constexpr int kModeVgaHi = 2;       // 640×480, 16 colours
constexpr int kGrOk = 0;
constexpr int kGrNotDetected = -2;
constexpr int kGrFileNotFound = -3;
constexpr int kGrInvalidDriver = -4;
constexpr int kGrInvalidMode = -10;

// Fill patterns: 8×8, aligned to the screen (pixel x, y takes bit x mod 8 of row y mod 8); a
// 0 bit paints colour 0, which shows in the background colour.
constexpr int kEmptyFill = 0;          // all colour 0
constexpr int kSolidFill = 1;
constexpr int kLightBackslashFill = 6; // back-slash hatch: lines two pixels wide, eight apart
constexpr int kInterleaveFill = 9;     // 2×1 bricks, every other row shifted by two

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

// Reports the driver and mode of the run's display (from its display combination code):
// VGA 9 and 2, EGA 3 and 1, CGA 1 and 4, Hercules 7 and 0, MCGA 2 and 5, else
// kGrNotDetected and 0.
void DetectGraph(int& driver, int& mode);
// Switches to graphics mode with the driver file "EGAVGA.BGI" looked for in `driverDir`
// ("" = the current directory). kDetect in `driver` detects first and fills in both codes.
// Only driver 9, mode 2 starts (else kGrInvalidDriver, kGrInvalidMode, or kGrNotDetected);
// the file must exist (kGrFileNotFound) and begin with kDriverFileSignature (kGrInvalidDriver).
// On success: the screen cleared to colour 0, background 0, colour 15, solid fill in 15, the
// default font at size 1, left/top text, position 0,0. On failure `driver` holds the error code
// and the screen stays in text mode. Sets GraphResult.
void InitGraph(int& driver, int& mode, std::string_view driverDir);
// The result of the last InitGraph (kGrOk or a negative error code); reading it changes nothing.
int GraphResult();
// Back to the text screen; the graphics screen keeps its pixels.
void CloseGraph();
bool InGraphicsMode();

int GetMaxX();
int GetMaxY();

void SetColor(int colour);
int GetColor();
// Everything drawn in colour 0 shows in `colour`; GetPixel still reports 0.
void SetBkColor(int colour);
int GetBkColor();
// A pattern other than the four above is refused and the previous fill style stays.
void SetFillStyle(int pattern, int colour);

// The rectangle with both corners (in any order) in the fill style, without an outline.
void Bar(int x1, int y1, int x2, int y2);
// One-pixel lines in the current colour, both ends included; a line covers the same pixels
// whichever end it is drawn from. Line leaves the current position alone, LineTo moves it.
void Line(int x1, int y1, int x2, int y2);
void MoveTo(int x, int y);
void LineTo(int x, int y);
int GetX();
int GetY();
// One-pixel circle in the current colour (round on the 640×480 screen); radius 0 is a single
// pixel, a negative radius draws nothing.
void Circle(int x, int y, int radius);
void PutPixel(int x, int y, int colour);
// 0 for a pixel outside the screen.
int GetPixel(int x, int y);
// Filled with the fill style (pixel centres inside, even-odd rule) and then outlined in the
// current colour. The outline is closed from the last point back to the first.
void FillPoly(int count, const Point* points);
// Fills the area around (x, y) that is bounded by `border` with the fill style: every pixel
// reachable from (x, y) through its four neighbours without crossing `border`, whatever its
// colour. Each pixel is filled once, so a pattern containing `border` still ends. Nothing
// happens when (x, y) is off the screen or has the border colour.
void FloodFill(int x, int y, int border);

// Text is always horizontal; sizes below 1 count as 1, above 10 as 10. Fonts without built-in
// strokes (see stroke_fonts.h) draw in the default font: 8 × size pixels per character, each
// font pixel a size × size block in the current colour, the background left as it is.
void SetTextStyle(int font, int direction, int size);
// Where (x, y) lies on the text: left edge, centre (x − width / 2) or right (the text ends at
// x − 1); top edge, centre (y − height / 2) or bottom (the text ends at y − 1).
void SetTextJustify(int horizontal, int vertical);
void OutTextXY(int x, int y, std::string_view text);
// Draws at the current position and, with left justification, advances it by the text width.
void OutText(std::string_view text);
int TextWidth(std::string_view text);
// The font's height, whatever the text.
int TextHeight(std::string_view text);

// Image blocks. Layout: word width − 1, word height − 1 (16 bits, little-endian), then for each
// row four bit planes of ⌈width/8⌉ bytes (plane k holds bit k of each colour, the leftmost
// pixel in the high bit, unused low bits 0), then two spare bytes (0).
// Bytes of the image block of the rectangle with both corners; 0 when that reaches 65,536.
unsigned ImageSize(int x1, int y1, int x2, int y2);
// Bytes of the image block of a w×h rectangle, without the 16-bit limit.
std::uint32_t ImageBytes(int width, int height);
// Copies the rectangle (both corners, in any order) into `block` (ImageBytes long); pixels off
// the screen read as 0.
void GetImage(int x1, int y1, int x2, int y2, void* block);
// Draws the block with its top-left corner at (x, y). Draws nothing when the image would cross
// the left or right edge or its top lies above the screen; rows below the bottom are cut off.
// Only kCopyPut is drawn; a null block or another mode draws nothing.
void PutImage(int x, int y, const void* block, int mode);

// Whole screen in the background colour (palette index 0); the current position goes to 0,0.
void ClearDevice();

}  // namespace gfx

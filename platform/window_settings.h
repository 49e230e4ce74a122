// How the player left the game's window: its size, fullscreen and the scaling, kept between
// runs in a small file of its own beside the progress file (window.ini), so that kelvo.cfg
// stays as every edition of the game reads it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// How the 640×480 picture fills a window of another size. Sharp: drawn at the next whole
// multiple at or above the window's size, nearest-neighbour, then smoothly down to it, so that
// every pixel of the game comes out the same size to within a fraction of a window pixel.
// Integer: whole multiples only, with black borders around.
enum class Scaling { kSharp, kInteger };

// "sharp" or "integer", as the command line and the file write it.
std::string_view ScalingName(Scaling scaling);
std::optional<Scaling> ScalingNamed(std::string_view name);

struct WindowSettings {
  int width = 0, height = 0;  // the window's size out of fullscreen; 0: none remembered
  bool fullscreen = false;
  Scaling scaling = Scaling::kSharp;
  bool operator==(const WindowSettings&) const = default;
};

// The settings file's name in the configuration folder.
constexpr const char* kWindowSettingsFileName = "window.ini";
// The largest window side the file takes.
constexpr int kLargestRememberedSide = 16384;

// The file's text, and back. A text with any line that is not one of the file's own, a value out
// of range, or a size without its other half reads as none: the game then starts as without it.
std::string WindowSettingsText(const WindowSettings& settings);
std::optional<WindowSettings> ParseWindowSettings(std::string_view text);

// Reads the file at `path`; none when it is missing, damaged, or no regular file.
std::optional<WindowSettings> ReadWindowSettings(const std::string& path);
// Writes the file at `path` as the game's saves are written: a new file beside it, its data on
// the disk, then renamed over the old one, so no failure leaves a torn file. Returns the fault,
// empty when all went well.
std::string WriteWindowSettings(const std::string& path, const WindowSettings& settings);

}  // namespace platform

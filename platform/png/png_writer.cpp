/*
 * Packs a frame's pixels into RGB bytes and gives libpng a table of pointers to the rows. Both
 * WritePng forms check the frame first. The path form opens the file, leaves the writing to the
 * other form and closes it, so a failure in libpng or stdio comes back as false.
 */
#include "platform/png/png_writer.h"

#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace platform {

namespace {

// Kept apart from the C++ objects of WritePng: libpng reports a failed write (a full disk) by
// jumping back to the setjmp here.
bool WriteRgbRows(std::FILE* file, int width, int height, png_bytep* rows) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  // A null info skips setjmp. After an error in the calls below, setjmp returns a second time,
  // nonzero, and the structures are freed here.
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_rows(png, info, rows);
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

bool WellFormed(const Frame& frame) {
  return frame.width > 0 && frame.height > 0 &&
         frame.rgb.size() == static_cast<std::size_t>(frame.width) * frame.height;
}

}  // namespace

bool WritePng(const Frame& frame, std::FILE* file) {
  if (!WellFormed(frame)) return false;
  std::vector<png_byte> bytes(frame.rgb.size() * 3);
  for (std::size_t i = 0; i < frame.rgb.size(); ++i) {
    // 0x123456 becomes the bytes 0x12, 0x34, 0x56; the cast drops the higher bits.
    bytes[3 * i] = static_cast<png_byte>(frame.rgb[i] >> 16);
    bytes[3 * i + 1] = static_cast<png_byte>(frame.rgb[i] >> 8);
    bytes[3 * i + 2] = static_cast<png_byte>(frame.rgb[i]);
  }
  std::vector<png_bytep> rows(static_cast<std::size_t>(frame.height));
  for (int y = 0; y < frame.height; ++y) {
    rows[y] = &bytes[static_cast<std::size_t>(y) * frame.width * 3];
  }
  // Flushing makes a full disk show now, while the caller still holds the file open.
  return WriteRgbRows(file, frame.width, frame.height, rows.data()) && std::fflush(file) == 0;
}

bool WritePng(const Frame& frame, const std::string& path) {
  if (!WellFormed(frame)) return false;  // and no empty file left behind
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = WritePng(frame, file);
  // Closed even after a failed write, hence the separate variable.
  const bool closed = std::fclose(file) == 0;
  return written && closed;
}

}  // namespace platform

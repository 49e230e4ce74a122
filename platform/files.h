// DOS-style files. No operation stops the program: each leaves a result code (0 success, DOS
// error numbers, 2 file not found) that IOResult returns and clears. Names are looked up in the
// current directory without regard to case; an absolute path is taken as it is, with the same
// rule for its last component.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace dos {

constexpr int kOk = 0;
constexpr int kFileNotFound = 2;
constexpr int kPathNotFound = 3;
constexpr int kAccessDenied = 5;
constexpr int kInvalidHandle = 6;
constexpr int kReadFault = 100;   // read past the end of a file
constexpr int kWriteFault = 101;  // disk full
constexpr int kNotOpen = 103;

// The result of the last file operation; clears it.
int IOResult();

// A text file of integers, one per line, lines ending in CR LF.
struct TextFile {
  std::FILE* handle = nullptr;
  bool writing = false;
};
void Rewrite(TextFile& file, std::string_view name);  // create or replace, for writing
void Reset(TextFile& file, std::string_view name);    // open for reading
void WriteIntLine(TextFile& file, long value);        // decimal, then CR LF
// Reads the first integer of the current line and skips to the next line; a line without a
// number (or the end of the file) reads as 0.
long ReadIntLine(TextFile& file);
void Close(TextFile& file);

// A file of whole records of a fixed size.
struct RecordFile {
  std::FILE* handle = nullptr;
  std::uint32_t recordSize = 0;
};
void Reset(RecordFile& file, std::string_view name, std::uint32_t recordSize);
void Rewrite(RecordFile& file, std::string_view name, std::uint32_t recordSize);
// Reads one record; a short record leaves the rest of `record` untouched and sets kReadFault.
void ReadRecord(RecordFile& file, void* record);
void WriteRecord(RecordFile& file, const void* record);
void Close(RecordFile& file);

void Erase(std::string_view name);

// The host path a DOS name stands for: the existing entry whose name matches without regard to
// case, else the name as given.
std::string ResolvePath(std::string_view name);

}  // namespace dos

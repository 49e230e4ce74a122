// DOS-style files. No operation stops the program: each leaves a result code (0 success, DOS
// error numbers, 2 file not found) that IOResult returns and clears. Names are looked up in the
// current directory without regard to case; an absolute path is taken as it is, with the same
// rule for its last component. A file without its owner's write permission stands for DOS's
// read-only attribute: it opens for reading, but Rewrite and Erase refuse it (kAccessDenied),
// whoever runs the program. Only regular files are read (anything else counts as a file that
// cannot be opened, kAccessDenied), and a file being written replaces the old one only when it
// is closed with every write done: until then, and whatever fails, the old file stays whole.
// Files still open when a new run starts are closed by it, their writes thrown away.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace dos {

constexpr int kOk = 0;
constexpr int kFileNotFound = 2;
constexpr int kPathNotFound = 3;
constexpr int kTooManyOpenFiles = 4;
constexpr int kAccessDenied = 5;
constexpr int kReadFault = 100;   // read past the end of a file
constexpr int kWriteFault = 101;  // disk full
constexpr int kNotOpen = 103;
constexpr int kNotOpenForInput = 104;
constexpr int kNotOpenForOutput = 105;

// The result of the last file operation (every operation sets it, 0 on success); clears it.
int IOResult();

// A text file of integers, one per line, lines ending in CR LF.
struct TextFile {
  std::FILE* handle = nullptr;
  bool writing = false;
};
// Creates a file for writing; it takes the name, replacing any file there, on Close. A file
// that is read-only or is no regular file is refused (kAccessDenied).
void Rewrite(TextFile& file, std::string_view name);
void Reset(TextFile& file, std::string_view name);    // open for reading
void WriteIntLine(TextFile& file, long value);        // decimal, then CR LF
// Reads the integer at the start of the current line (after blanks, with an optional sign)
// and skips to the next line; a line ends in LF, CR LF or CR. A line without a number, and the
// end of the file (also a Ctrl+Z), read as 0 without an error. Digits beyond the range wrap,
// so the low bits of the number are always right. Only the first 64 KiB of a file are read;
// past them it reads as ended.
long ReadIntLine(TextFile& file);
// Closes the file. A written file then takes its name; if any write failed, or the data or
// the name cannot be put on the disk, it is thrown away and the result is kWriteFault (or the
// rename's error), the old file kept.
void Close(TextFile& file);

// A file of whole records of a fixed size.
struct RecordFile {
  std::FILE* handle = nullptr;
  std::uint32_t recordSize = 0;
  bool writing = false;
};
void Reset(RecordFile& file, std::string_view name, std::uint32_t recordSize);
void Rewrite(RecordFile& file, std::string_view name, std::uint32_t recordSize);
// Reads one record; a short record leaves the rest of `record` untouched and sets kReadFault
// (as does reading a file opened by Rewrite: it stands at its end).
void ReadRecord(RecordFile& file, void* record);
// Writing a file opened by Reset gives kAccessDenied.
void WriteRecord(RecordFile& file, const void* record);
void Close(RecordFile& file);

// Deletes a file; a missing one gives kFileNotFound, a directory or a read-only file
// kAccessDenied.
void Erase(std::string_view name);

// The host path a DOS name stands for: the name itself when it exists, else the entry of its
// directory whose name matches without regard to case (the first in byte order when several
// do), else the name as given. In a folder that may be searched but not listed, the name in
// capitals and in small letters are tried instead of the listing.
std::string ResolvePath(std::string_view name);

// Removes from `folder` the files that saves of a process now gone were being written under
// (a game killed half-way through a save leaves one). Called at a program's start, before it
// saves anything itself: a file named for this process's own number is left from an earlier
// process that had the number. Files of a process still running (another game saving) stay.
void RemoveLeftoverSaves(std::string_view folder);

}  // namespace dos

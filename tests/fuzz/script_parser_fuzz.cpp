// The replay script parser on any text: every line is taken or reported with its number and
// shown without control bytes, a good script's commands come in the order of their times, and
// the files it writes are named inside its out folder.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "replay_script/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const replay::ParsedScript parsed =
      replay::ParseScript(text, std::filesystem::temp_directory_path());
  std::size_t lines = 1;
  for (char c : text) lines += c == '\n';
  for (const replay::ScriptError& error : parsed.errors) {
    if (error.line < 1 || static_cast<std::size_t>(error.line) > lines) std::abort();
    for (char c : error.ToString())
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) std::abort();
  }
  if (!parsed.errors.empty()) return 0;
  // Times restart after each `until FIELD=VALUE`; within a segment they only move forward.
  int segment = 0;
  std::uint64_t lastMs = 0;
  for (const replay::Command& command : parsed.script.commands) {
    if (command.segment < segment ||
        static_cast<std::size_t>(command.segment) > parsed.script.untils.size())
      std::abort();
    if (command.segment > segment) lastMs = 0;
    if (command.atMs < lastMs) std::abort();
    if (command.Observes() && command.kind != replay::CommandKind::Call) {
      if (command.path.empty() || command.path.is_absolute()) std::abort();
      for (const std::filesystem::path& step : command.path)
        if (step == "..") std::abort();
    }
    segment = command.segment;
    lastMs = command.atMs;
  }
  return 0;
}

/*
 * Turns the bytes of a recorded session into timed input for the page host, and sets up the files
 * that session starts from. ReadPageRecording checks in stages, from size through parsing, program
 * and start files to the commands, and stops at the first stage that fails. Schedule translates
 * the commands into PlayedInput entries. A caller must look at the fault before using the
 * recording, since a refusal can leave it half filled. PutStartFiles has to run before the game
 * starts, so that the game finds those files.
 */
#include "app/recording_playback.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/virtual/virtual_host.h"
#include "shell/hall_of_fame.h"
#include "support/progress_file.h"

namespace {

using platform::PlayedInput;

std::string AtLine(int line, const std::string& message) {
  return replay::ScriptError{line, message}.ToString();
}

// What the page plays of a command: the input a person gives. The parser has refused every
// line that writes a file already, as the recording names no out folder.
std::string Schedule(const replay::Command& command, std::vector<PlayedInput>& input) {
  // The returned reference points into the vector and holds only until the next add, because
  // emplace_back may move the elements. Each case therefore finishes filling one entry before it
  // adds another.
  const auto add = [&input](PlayedInput::Kind kind, std::uint64_t atMs) -> PlayedInput& {
    PlayedInput& played = input.emplace_back();
    played.kind = kind;
    played.atMs = atMs;
    return played;
  };
  switch (command.kind) {
    case replay::CommandKind::Key:
      add(PlayedInput::Kind::kKey, command.atMs).key = command.keys.front();
      break;
    case replay::CommandKind::Type:
      // Three keys fall at atMs, atMs + kTypeIntervalMs and atMs + 2 * kTypeIntervalMs. Entries
      // keep the order of the commands; nothing here sorts them by time.
      for (std::size_t k = 0; k < command.keys.size(); ++k)
        add(PlayedInput::Kind::kKey, command.atMs + k * replay::kTypeIntervalMs).key =
            command.keys[k];
      break;
    case replay::CommandKind::Mouse: {
      PlayedInput& move = add(PlayedInput::Kind::kMove, command.atMs);
      move.x = command.x;
      move.y = command.y;
      break;
    }
    case replay::CommandKind::Click:
      // The move carries the same time as the press, so only its earlier place in the vector puts
      // it first.
      if (command.moves) {
        PlayedInput& move = add(PlayedInput::Kind::kMove, command.atMs);
        move.x = command.x;
        move.y = command.y;
      }
      add(PlayedInput::Kind::kPress, command.atMs).button = command.button;
      add(PlayedInput::Kind::kRelease, command.atMs + replay::kClickHoldMs).button = command.button;
      break;
    case replay::CommandKind::Press:
    case replay::CommandKind::Release:
      add(command.kind == replay::CommandKind::Press ? PlayedInput::Kind::kPress
                                                     : PlayedInput::Kind::kRelease,
          command.atMs)
          .button = command.button;
      break;
    case replay::CommandKind::Close:
      add(PlayedInput::Kind::kClose, command.atMs);
      break;
    case replay::CommandKind::Bot:
      return AtLine(command.line,
                    "bot is kelvo-replay's own player; the page plays only the input a "
                    "recording holds");
    case replay::CommandKind::Shot:
    case replay::CommandKind::Text:
    case replay::CommandKind::State:
    case replay::CommandKind::Call:
      return AtLine(command.line, "the page plays input only");
  }
  return {};
}

// The game's own start files, the ones its recordings start from.
bool GameStartFile(const replay::StartFile& file) {
  // The name must match exactly and in its own folder: the progress file listed under the game
  // folder is refused. PutStartFiles relies on this, as it joins the name to a folder without a
  // check of its own.
  return file.inConfig ? file.name == kProgressFileName : file.name == kHiscoreFileName;
}

}  // namespace

ReadRecording ReadPageRecording(std::string_view bytes) {
  ReadRecording read;
  // Tested before parsing, so an oversized input costs no parsing work. The shift by 20 turns
  // bytes into whole MiB for the message.
  if (bytes.size() > replay::kLargestScriptBytes) {
    read.fault = "it is larger than " + std::to_string(replay::kLargestScriptBytes >> 20) +
                 " MiB, too much for a recording";
    return read;
  }
  const replay::ParsedScript parsed = replay::ParseScript(bytes, {});
  if (!parsed.errors.empty()) {
    read.fault = parsed.errors.front().ToString();
    // The first error is shown in full and the others only counted: three errors give the first
    // and "(and 2 more)".
    if (parsed.errors.size() > 1)
      read.fault += " (and " + std::to_string(parsed.errors.size() - 1) + " more)";
    return read;
  }
  const replay::Script& script = parsed.script;
  PageRecording& recording = read.recording;
  if (script.program == "uninstall") {
    read.fault = "it is a session of the uninstaller, which the page does not run";
    return read;
  }
  // As kelvo-replay plays a script that names neither: the first edition, at noon.
  recording.program = script.program.empty() ? "kelvo" : script.program;
  recording.edition = EditionOfProgram(recording.program).value_or(Edition::Kelvo);
  recording.clockMs = script.clockMs.value_or(platform::VirtualHost::kNoon);
  if (!script.untils.empty()) {
    read.fault = AtLine(script.untils.front().line,
                        "until waits on the game's state, which only kelvo-replay reads");
    return read;
  }
  for (const replay::StartFile& file : script.files) {
    if (!GameStartFile(file)) {
      read.fault =
          AtLine(file.line, std::string("a recording starts from config ") + kProgressFileName +
                                " and game " + kHiscoreFileName + " only, not " +
                                (file.inConfig ? "config " : "game ") + file.name);
      return read;
    }
    recording.files.push_back(file);
  }
  for (const replay::Command& command : script.commands) {
    // What follows `until exit` happens once the game has ended: no input reaches it.
    if (command.afterExit) continue;
    // Input scheduled from earlier commands stays in the vector when a later one is refused; the
    // fault is what tells the caller not to play it.
    read.fault = Schedule(command, recording.playback.input);
    if (!read.fault.empty()) return read;
  }
  recording.playback.endMs = script.endMs;
  return read;
}

std::string PutStartFiles(const PageRecording& recording, const std::string& gameDir,
                          const std::string& configDir) {
  namespace fs = std::filesystem;
  for (const replay::StartFile& file : recording.files) {
    const fs::path folder = file.inConfig ? configDir : gameDir;
    const fs::path path = folder / file.name;
    std::error_code ec;
    fs::create_directories(folder, ec);
    // Bytes that are present but empty still write an empty file; only absent bytes mean that the
    // session starts without the file. Removing a file that is not there sets no error, so that
    // counts as done.
    if (file.bytes) {
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      out << *file.bytes;
      // Buffered output may fail only when it is flushed, so the flush comes before the stream is
      // tested.
      out.flush();
      if (!out) return "cannot write " + path.string();
    } else if (fs::remove(path, ec); ec) {
      return "cannot remove " + path.string();
    }
  }
  return {};
}

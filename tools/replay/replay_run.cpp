/*
 * Plays one script against one program on a virtual host and gathers what the run showed.
 * RunReplay prepares the folders and the machine, then a Player turns the script's first segment
 * into timed actions of the host. While the program runs, the poll hook steps the bot and tests
 * the current `until`; once that holds, the next segment is scheduled from that moment. Warnings
 * and lost looks collect in one ReplayResult, which the Player holds by reference. The start files
 * must be in place before the program starts, and the remaining looks run after it while the host
 * still exists.
 */
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/entry_paths.h"
#include "platform/interrupts.h"
#include "platform/keyboard.h"
#include "platform/program_end.h"
#include "tools/replay/bot.h"
#include "tools/replay/observations.h"
#include "tools/replay/out_folder.h"
#include "tools/replay/replay.h"
#include "tools/replay/run_folders.h"

namespace replay {

namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kUsPerMs = 1000;

// Rounds down: 1999 us gives "1".
std::string WholeMs(std::uint64_t us) { return std::to_string(us / kUsPerMs); }

// The program makes the game directory current; the runner's own directory comes back after.
class CurrentDirGuard {
 public:
  CurrentDirGuard() : dir_(fs::current_path()) {}
  ~CurrentDirGuard() {
    // The error code keeps this from throwing, since the destructor may run while another
    // exception is unwinding.
    std::error_code ignored;
    fs::current_path(dir_, ignored);
  }
  CurrentDirGuard(const CurrentDirGuard&) = delete;
  CurrentDirGuard& operator=(const CurrentDirGuard&) = delete;

 private:
  fs::path dir_;
};

// `line` is one of the report's lines.
bool HasLine(const std::string& report, const std::string& line) {
  // Compares whole lines, so "lives=1" is not found in a report that has only "lives=10". The last
  // line needs no newline, and an empty report has no lines at all, not even an empty one.
  std::size_t start = 0;
  while (start < report.size()) {
    std::size_t end = report.find('\n', start);
    if (end == std::string::npos) end = report.size();
    if (report.compare(start, end - start, line) == 0) return true;
    start = end + 1;
  }
  return false;
}

// RunReplay adds the line with the count itself, past the limit, so the list can end one longer
// than kWarningLimit.
void AddWarning(ReplayResult& result, std::string warning) {
  if (result.warnings.size() < kWarningLimit)
    result.warnings.push_back(std::move(warning));
  else
    ++result.warningsLeftOut;
}

// Carries out the script's commands on the machine: as timed actions of the host while the
// program runs, segment after segment as their `until` conditions hold, with the built-in
// player's hand on the mouse between them; and the looks not reached once it is over.
class Player final : public BotHands {
 public:
  Player(const Script& script, const Program& program, const OutFolder& out,
         platform::VirtualHost& host, ReplayResult& result)
      : script_(script),
        program_(program),
        out_(out),
        host_(host),
        result_(result),
        done_(script.commands.size(), false) {}

  // The hook and the scheduled actions hold `this`, so the player must stay in place as long as
  // the program runs.
  void Start() {
    host_.SetPollHook([this] { OnPoll(); });
    Schedule(0, 0);
  }

  // Goes in script order over the looks Schedule passed by, those for after the exit, and those
  // whose time or segment never came.
  void ObserveRest() {
    for (std::size_t i = 0; i < script_.commands.size(); ++i)
      if (!done_[i] && script_.commands[i].Observes()) Run(i);
  }

  void MoveTo(int x, int y) override {
    x_ = x;
    y_ = y;
    placed_ = true;
    platform::SetHostPointer(x_, y_, buttons_);
  }

  // Bit 0 is the left button; the others stay as they are. With buttons_ at 3, letting go leaves
  // 2.
  void Left(bool down) override { Buttons(down ? buttons_ | 1 : buttons_ & ~1); }

 private:
  // How often a waiting `until` looks at the state.
  static constexpr std::uint64_t kUntilCheckUs = 10 * kUsPerMs;

  // The segment's commands at their times from `startUs`, and its `until` after them.
  void Schedule(int segment, std::uint64_t startUs) {
    for (std::size_t i = 0; i < script_.commands.size(); ++i) {
      const Command& command = script_.commands[i];
      if (command.afterExit || command.segment != segment) continue;
      // Times count from the segment's start: 500 ms in a segment begun at 2,000,000 us falls at
      // 2,500,000 us.
      const std::uint64_t atUs = startUs + command.atMs * kUsPerMs;
      switch (command.kind) {
        case CommandKind::Type:
          // Each key is an action of its own, one interval after the last. The actions refer to
          // the command inside the script, so its command list must not change during the run.
          for (std::size_t k = 0; k < command.keys.size(); ++k)
            host_.At(atUs + k * kTypeIntervalMs * kUsPerMs,
                     [this, &command, k] { Push(command, command.keys[k]); });
          break;
        case CommandKind::Click:
          host_.At(atUs, [this, &command] {
            // The move comes first so that the press lands on the new spot; a click without
            // coordinates acts where the pointer already is.
            if (command.moves) MoveTo(command.x, command.y);
            Buttons(buttons_ | command.button);
          });
          // The mask is read when the release happens, so another button pressed meanwhile stays
          // down.
          host_.At(atUs + kClickHoldMs * kUsPerMs,
                   [this, &command] { Buttons(buttons_ & ~command.button); });
          break;
        default:
          host_.At(
              atUs, [this, i] { Run(i); },
              command.Observes() ? platform::VirtualHost::ActionKind::kLook
                                 : platform::VirtualHost::ActionKind::kInput);
          break;
      }
    }
    // There is one segment more than there are `until` conditions, so the last one has nothing to
    // wait for. The condition is armed only when its own time comes, and the next poll then checks
    // it at once.
    if (segment < static_cast<int>(script_.untils.size())) {
      host_.At(startUs + script_.untils[segment].atMs * kUsPerMs, [this, segment] {
        waiting_ = segment;
        nextCheckUs_ = host_.NowUs();
      });
    }
  }

  void OnPoll() {
    if (bot_.On() && program_.sight) {
      bot_.Step(host_.NowUs(), program_.sight(), *this);
      host_.HookGaveInput();
    }
    if (waiting_ < 0 || host_.NowUs() < nextCheckUs_) return;
    // Counted from now and not from the time that was due, so a long gap between polls leads to
    // one check, not a burst of them.
    nextCheckUs_ = host_.NowUs() + kUntilCheckUs;
    // Without a state report no `until` can hold, and the later segments are never scheduled.
    if (!program_.state) return;
    const std::string report = program_.state();
    // One matching line is enough: the lines are alternatives.
    for (const std::string& line : script_.untils[waiting_].lines) {
      if (HasLine(report, line)) {
        const int next = waiting_ + 1;
        // Turns the checks off until the next segment's own `until` is armed by its timed action.
        waiting_ = -1;
        Schedule(next, host_.NowUs());
        return;
      }
    }
  }

  void Run(std::size_t i) {
    // Marked before it is carried out, so a look that fails is not tried again by ObserveRest.
    done_[i] = true;
    const Command& command = script_.commands[i];
    switch (command.kind) {
      case CommandKind::Key:
        Push(command, command.keys.front());
        break;
      case CommandKind::Mouse:
        MoveTo(command.x, command.y);
        break;
      case CommandKind::Press:
        Buttons(buttons_ | command.button);
        break;
      case CommandKind::Release:
        Buttons(buttons_ & ~command.button);
        break;
      case CommandKind::Close:
        host_.Close();
        break;
      case CommandKind::Shot:
        if (!WriteScreenshot(out_, command.path)) CannotWrite(command);
        break;
      case CommandKind::Text:
        if (!out_.Write(command.path, TextScreen())) CannotWrite(command);
        break;
      case CommandKind::State:
        if (!out_.Write(command.path, program_.state ? program_.state() : std::string()))
          CannotWrite(command);
        break;
      case CommandKind::Call:
        command.call();
        break;
      case CommandKind::Bot:
        bot_.SetOn(command.on, command.spareTanks, *this);
        break;
      case CommandKind::Type:
      case CommandKind::Click:
        break;  // scheduled as their single steps
    }
  }

  void Push(const Command& command, const kbd::Keystroke& key) {
    // A lost key is only reported; the script goes on with the next one.
    if (!kbd::PushKey(key))
      Warn(command,
           "a key was lost at " + WholeMs(host_.NowUs()) + " ms: the keyboard buffer is full");
  }

  // A button before any move acts where the driver's pointer is.
  void Buttons(int buttons) {
    buttons_ = buttons;
    // Without this a first press would throw the pointer to 0,0, the initial values of x_ and y_.
    if (!placed_) {
      const platform::PointerView pointer = platform::DriverPointer();
      x_ = pointer.x;
      y_ = pointer.y;
      placed_ = true;
    }
    platform::SetHostPointer(x_, y_, buttons_);
  }

  void CannotWrite(const Command& command) {
    // Set apart from the warning, so the exit status shows the loss even when the warning is past
    // the limit.
    result_.lostLook = true;
    Warn(command, "cannot write " + (script_.outDir / command.path).string());
  }

  void Warn(const Command& command, const std::string& message) {
    AddWarning(result_, ScriptError{command.line, message}.ToString());
  }

  const Script& script_;
  const Program& program_;
  const OutFolder& out_;
  platform::VirtualHost& host_;
  ReplayResult& result_;
  std::vector<bool> done_;
  Bot bot_;
  int waiting_ = -1;  // the segment whose `until` is being waited for
  std::uint64_t nextCheckUs_ = 0;
  // The pointer state last sent to the host, shared by the script and the bot; the position means
  // nothing until placed_ is true.
  int x_ = 0, y_ = 0, buttons_ = 0;
  bool placed_ = false;
};

std::string Log(const ReplayOptions& options, const ReplayResult& result) {
  std::string log;
  if (options.trace) {
    for (const platform::VirtualHost::ToneChange& tone : result.tones)
      log += WholeMs(tone.atUs) +
             (tone.hz == 0 ? " ms silence\n" : " ms tone " + std::to_string(tone.hz) + "\n");
    if (result.tonesLeftOut > 0)
      log += std::to_string(result.tonesLeftOut) + " more speaker changes are not logged\n";
    // With trace, an ended run names its exit code twice: here in the trace's form, and again in
    // the closing line.
    if (result.ended)
      log += WholeMs(result.endUs) + " ms exit " + std::to_string(result.exitCode) + "\n";
  }
  if (result.ended)
    log += "exit " + std::to_string(result.exitCode) + " at " + WholeMs(result.endUs) + " ms\n";
  else
    log += "stopped at " + WholeMs(result.endUs) + " ms\n";
  return log;
}

// The script's start files, in the folders made fresh for the run; a folder given on the
// command line is used as it is.
void PutStartFiles(const ReplayOptions& options, const Script& script, const RunFolders& folders,
                   ReplayResult& result) {
  for (const StartFile& file : script.files) {
    const bool given = file.inConfig ? !options.configDir.empty() : !options.gameDir.empty();
    const std::filesystem::path path =
        (file.inConfig ? folders.ConfigDir() : folders.GameDir()) / file.name;
    std::string fault;
    // A folder the caller gave is never changed, neither written to nor cleared of a file; the
    // start file only becomes a warning.
    if (given) {
      fault = path.parent_path().string() + " is used as it is, without this " + file.name;
    } else if (file.bytes) {
      if (!WriteWholeFile(path, *file.bytes)) fault = "cannot write " + path.string();
    } else {
      std::error_code ec;
      // Removing a file that is not there is no error, so this gives no warning.
      std::filesystem::remove(path, ec);
      if (ec) fault = "cannot remove " + path.string();
    }
    if (!fault.empty()) AddWarning(result, ScriptError{file.line, fault}.ToString());
  }
}

}  // namespace

ReplayResult RunReplay(const ReplayOptions& options, const Script& script) {
  if (!options.program.body) throw std::invalid_argument("the replay has no program to run");
  RunFolders folders(options.gameDir, options.configDir, DataDirFor(platform::ExecutableDir()));
  // Opened before the program makes its game folder current.
  const OutFolder out(script.outDir);
  ReplayResult result;
  PutStartFiles(options, script, folders, result);
  // Declared after the folders and so destroyed before them: the process leaves the game folder
  // before a temporary one is deleted.
  CurrentDirGuard currentDir;
  platform::VirtualHost host(options.clockMs);
  host.SetTimeLimitUs(options.maxTimeMs * kUsPerMs);

  platform::MachineConfig config;
  config.host = &host;
  config.gameDir = folders.GameDir().string();
  config.configDir = folders.ConfigDir().string();
  config.heapBytes = options.heapBytes;
  config.mousePresent = options.mouse;
  config.displayCode = options.adapter;
  // Tells a chosen seed of 0 from no seed at all, as both put 0 in randomSeed.
  config.seedFixed = options.seed.has_value();
  config.randomSeed = options.seed.value_or(0);
  config.heapFullFrom = options.heapFullFrom;
  config.fileFault = options.fileFault;
  platform::StartRun(config);

  Player player(script, options.program, out, host, result);
  player.Start();
  try {
    // Only a normal return sets `ended`. A RunStopped leaves it false, so Status gives 3; other
    // exceptions pass on to the caller.
    result.exitCode = platform::RunProgram(options.program.body);
    result.ended = true;
    result.endUs = host.EndedAtUs();
  } catch (const platform::RunStopped& stop) {
    result.endUs = stop.atUs;
  }
  player.ObserveRest();
  // Counted only after ObserveRest, which can still add warnings.
  if (result.warningsLeftOut > 0)
    result.warnings.push_back(std::to_string(result.warningsLeftOut) + " more warnings");
  result.tones = host.Tones();
  result.tonesLeftOut = host.TonesLeftOut();
  result.log = Log(options, result);
  return result;
}

}  // namespace replay

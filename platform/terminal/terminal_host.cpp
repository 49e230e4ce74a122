#include "platform/terminal/terminal_host.h"

#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "platform/clock.h"
#include "platform/host/screen.h"
#include "platform/keyboard.h"
#include "platform/local_time.h"
#include "platform/program_end.h"
#include "platform/terminal/ansi_screen.h"
#include "platform/terminal/key_decoder.h"

namespace platform {

namespace {

// Bytes of an escape sequence arrive together; an Esc alone for this long is the Esc key.
constexpr std::uint64_t kEscapeWaitUs = 30000;
// Once the input has ended, a program still polling for this long without a keystroke gets
// an Esc, so that a wait for a key ends instead of hanging.
constexpr std::uint64_t kEndOfInputKeyUs = 100000;
// How often the terminal's size is looked at while nothing is drawn.
constexpr std::uint64_t kSizeCheckUs = 250000;
constexpr int kIdlePollsBeforeSleep = 2;

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr std::string_view kSignalReset = "\x1b[0m\r\n";

// The terminal's mode as the shell left it. Global because a signal handler must be able to
// put it back.
struct SavedTerminal {
  bool saved = false;
  termios mode{};
  struct sigaction previous[std::size(kEndingSignals)]{};
  struct sigaction previousPipe{};
};
SavedTerminal savedTerminal;

void RestoreMode() {
  if (savedTerminal.saved) tcsetattr(STDIN_FILENO, TCSANOW, &savedTerminal.mode);
}

// Ends the program as the signal would have, after putting the terminal back.
void OnEndingSignal(int signal) {
  RestoreMode();
  [[maybe_unused]] const ssize_t written =
      write(STDOUT_FILENO, kSignalReset.data(), kSignalReset.size());
  ::signal(signal, SIG_DFL);
  raise(signal);
}

void WriteAll(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // the output is gone; nothing more can be shown
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

class TerminalHost final : public Host {
 public:
  TerminalHost() : start_(std::chrono::steady_clock::now()), startTimeOfDayMs_(LocalTimeOfDayMs()) {}
  ~TerminalHost() override { Finish(); }
  TerminalHost(const TerminalHost&) = delete;
  TerminalHost& operator=(const TerminalHost&) = delete;

  // Takes the terminal over: raw keys without echo when the input is a terminal, and signal
  // handlers that give it back. The first present clears it to mirror the text screen on.
  void Start() {
    struct sigaction ignore{};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &savedTerminal.previousPipe);
    struct sigaction ending{};
    ending.sa_handler = &OnEndingSignal;
    sigemptyset(&ending.sa_mask);
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
      sigaction(kEndingSignals[i], &ending, &savedTerminal.previous[i]);
    }
    if (isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &savedTerminal.mode) == 0) {
      termios raw = savedTerminal.mode;
      // Ctrl+C and Ctrl+Z are keys like any other, as they were to the DOS program.
      raw.c_iflag &= ~tcflag_t(BRKINT | ICRNL | INLCR | IGNCR | ISTRIP | IXON);
      raw.c_lflag &= ~tcflag_t(ECHO | ICANON | ISIG | IEXTEN);
      raw.c_cc[VMIN] = 1;
      raw.c_cc[VTIME] = 0;
      savedTerminal.saved = tcsetattr(STDIN_FILENO, TCSANOW, &raw) == 0;
    }
    started_ = true;
  }

  // Shows the last state of the text screen, leaves the cursor on a fresh line below it and
  // gives the terminal back.
  void Finish() {
    if (!started_) return;
    started_ = false;
    Present(true);
    WriteAll(screen_.Finish(CurrentDisplay(), rows_));
    RestoreMode();
    savedTerminal.saved = false;
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
      sigaction(kEndingSignals[i], &savedTerminal.previous[i], nullptr);
    }
    sigaction(SIGPIPE, &savedTerminal.previousPipe, nullptr);
  }

  std::uint64_t NowUs() override {
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(
                                          std::chrono::steady_clock::now() - start_)
                                          .count());
  }
  std::uint32_t StartTimeOfDayMs() override { return startTimeOfDayMs_; }

  void Poll() override {
    bool active = ReadInput(0);
    active = DeliverKeys() || active;
    active = Present(false) || active;
    if (eof_ && decoder_.Empty() && !pending_ && NowUs() - lastKeyUs_ >= kEndOfInputKeyUs) {
      kbd::PushChar(kbd::kEsc);
      lastKeyUs_ = NowUs();
      active = true;
    }
    if (active) {
      idlePolls_ = 0;
    } else if (++idlePolls_ >= kIdlePollsBeforeSleep) {
      ReadInput(IdleWaitUs());
      DeliverKeys();
    }
  }

  void Delay(std::uint32_t ms) override {
    const std::uint64_t endUs = NowUs() + std::uint64_t{ms} * 1000;
    Present(false);
    for (std::uint64_t now = NowUs(); now < endUs; now = NowUs()) {
      ReadInput(std::min<std::uint64_t>(endUs - now, 1000));
      DeliverKeys();
      Present(false);
    }
    idlePolls_ = 0;
  }

  // The terminal has no speaker of its own worth the name; the uninstaller makes no sound.
  void SpeakerChanged(int) override {}

 private:
  // How long a poll that found nothing may wait for input: until the clock's next step (what a
  // program waiting on the clock can see), a lone Esc's time, the Esc at the end of input or
  // the next look at the terminal's size, whichever comes first.
  std::uint64_t IdleWaitUs() {
    const std::uint64_t now = NowUs();
    std::uint64_t until =
        std::min(dos::NextTickUs(startTimeOfDayMs_, now), sizeCheckUs_ + kSizeCheckUs);
    if (!decoder_.Empty()) until = std::min(until, lastByteUs_ + kEscapeWaitUs);
    if (eof_) until = std::min(until, lastKeyUs_ + kEndOfInputKeyUs);
    return until > now ? until - now : 0;
  }

  // Waits up to `waitUs` for input and takes what came. True when bytes arrived.
  bool ReadInput(std::uint64_t waitUs) {
    if (eof_ || pending_) {
      if (waitUs > 0) std::this_thread::sleep_for(std::chrono::microseconds(waitUs));
      return false;
    }
    pollfd input{STDIN_FILENO, POLLIN, 0};
    const timespec timeout{static_cast<time_t>(waitUs / 1000000),
                           static_cast<long>(waitUs % 1000000 * 1000)};
    if (ppoll(&input, 1, &timeout, nullptr) <= 0) return false;
    char bytes[256];
    const ssize_t n = read(STDIN_FILENO, bytes, sizeof bytes);
    if (n > 0) {
      decoder_.Feed(std::string_view(bytes, static_cast<std::size_t>(n)));
      lastByteUs_ = NowUs();
      return true;
    }
    if (n == 0 || (errno != EINTR && errno != EAGAIN)) eof_ = true;
    return false;
  }

  // Moves decoded keystrokes into the keyboard buffer. One that does not fit waits for the
  // next poll instead of being lost, and no more input is read until it went in.
  bool DeliverKeys() {
    bool delivered = false;
    for (;;) {
      if (!pending_) {
        kbd::Keystroke key;
        const bool complete = eof_ || NowUs() - lastByteUs_ >= kEscapeWaitUs;
        if (!decoder_.Next(key, complete)) break;
        pending_ = key;
      }
      if (!kbd::PushKey(*pending_)) break;
      pending_.reset();
      lastKeyUs_ = NowUs();
      delivered = true;
    }
    return delivered;
  }

  // Sends what changed on the text screen, or everything after the terminal's size changed.
  // True when anything was sent.
  bool Present(bool force) {
    const std::uint64_t now = NowUs();
    const std::uint64_t version = CurrentDisplay().version;
    if (!force && version == shownVersion_ && now - sizeCheckUs_ < kSizeCheckUs) return false;
    sizeCheckUs_ = now;
    int columns = kTextColumns, rows = kTextRows;
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0) {
      columns = size.ws_col;
      rows = size.ws_row;
    }
    if (!force && version == shownVersion_ && columns == columns_ && rows == rows_) return false;
    columns_ = columns;
    rows_ = rows;
    shownVersion_ = version;
    const std::string bytes = screen_.Update(CurrentDisplay(), columns, rows);
    WriteAll(bytes);
    return !bytes.empty();
  }

  std::chrono::steady_clock::time_point start_;
  std::uint32_t startTimeOfDayMs_;
  bool started_ = false;
  terminal::AnsiScreen screen_;
  terminal::KeyDecoder decoder_;
  std::optional<kbd::Keystroke> pending_;
  bool eof_ = false;
  std::uint64_t lastByteUs_ = 0;
  std::uint64_t lastKeyUs_ = 0;
  std::uint64_t shownVersion_ = ~std::uint64_t{0};
  std::uint64_t sizeCheckUs_ = 0;
  int columns_ = 0, rows_ = kTextRows;
  int idlePolls_ = 0;
};

}  // namespace

int RunOnTerminal(MachineConfig config, const std::function<void()>& program) {
  TerminalHost host;
  config.host = &host;
  host.Start();
  StartRun(config);
  const int code = RunProgram(program);
  host.Finish();
  return code;
}

}  // namespace platform

// The speaker as a player hears it through a sound server: from the game switching a tone on
// (snd::Sound) to the sound at the server's sink, and what the game and the server cost while
// tones play. The bench starts a PulseAudio server of its own (a private runtime folder, a null
// sink at a desktop's usual 44.1 kHz 16-bit stereo, the modules a desktop's server runs for
// each new stream), the game's window on an X server, and plays the speaker into it both ways:
// through SDL's PulseAudio driver, and straight through libpulse. The sound is read back from
// the sink's monitor by parec. Without pulseaudio and parec it says so and skips.
//
// A sample's time at the sink comes from the monitor's own pace: it delivers the sink's samples
// in real time, so the earliest arrival of every chunk, less its samples, marks the sink's
// sample clock on the bench's.
//
// A battle's sound is checked tone by tone against what the game switched: how late each tone
// is heard, how long it sounds and whether it breaks off inside (what a stream running dry
// sounds like), and the server's own log says when the speaker's stream ran dry.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <limits>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "bench/own_xvfb.h"
#include "bench/scratch_game.h"
#include "platform/machine.h"
#include "platform/sdl/sdl_host.h"
#include "platform/sdl/sdl_window_host.h"
#include "platform/sdl/square_wave.h"
#include "platform/sound.h"
#include "shell/main_line.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kSinkRate = 44100;
constexpr int kSinkChannels = 2;
// Of 16-bit full scale: the game's tone is 12 % of it, its first fading-in samples far less.
constexpr int kHeardLevel = 300;
// Half a tone's full level: a tone's fades cross it at their middles, so the time between the
// crossings is the time between the switches, whatever the fades' length.
constexpr int kHalfLevel = static_cast<int>(platform::sdl::SquareWave::kAmplitude * 32767 / 2);
// A silence this long inside a tone is a gap: far longer than a square wave's edge.
constexpr double kGapSeconds = 0.001;
// A tone is off by more than these from the run's median latency or from its switched length.
constexpr double kLatencyOffMs = 3;
constexpr double kLengthOffMs = 1.5;
constexpr int kRounds = 25;
constexpr int kBattleSeconds = 10;
// When the game's own logo screen plays its tune, from the game's start.
constexpr auto kLogoFrom = std::chrono::milliseconds(700);
constexpr auto kLogoFor = std::chrono::seconds(3);

double Seconds(Clock::time_point t) {
  return std::chrono::duration<double>(t.time_since_epoch()).count();
}

// Starts `argv` with its standard output on a pipe (read end returned through `out`, unless
// null), standard error thrown away, and `env` added to its environment.
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env, int* out) {
  int pipeFds[2] = {-1, -1};
  if (out != nullptr && pipe(pipeFds) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    dup2(out != nullptr ? pipeFds[1] : null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
  }
  if (out != nullptr) {
    close(pipeFds[1]);
    *out = pipeFds[0];
  }
  return pid;
}

void Stop(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
}

// A PulseAudio server of the bench's own, with one null sink, reachable at PULSE_SERVER while
// it lives; Failed() says why there is none.
class OwnSoundServer {
 public:
  OwnSoundServer() {
    std::string pattern = (fs::temp_directory_path() / "kelvo-sound-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
      failed_ = "no temporary folder";
      return;
    }
    dir_ = pattern;
    socket_ = dir_ / "native";
    log_ = dir_ / "server.log";
    // At debug level the server logs each time a playback stream runs dry, with its seconds
    // since it started.
    started_ = Seconds(Clock::now());
    pid_ = Spawn({"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                  "--log-level=debug", "--log-target=file:" + log_.string(), "--log-time=1",
                  "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket_.string(),
                  "--load=module-null-sink sink_name=kelvo_bench format=s16le rate=" +
                      std::to_string(kSinkRate) + " channels=" + std::to_string(kSinkChannels),
                  // What a desktop's server does with every new stream.
                  "--load=module-stream-restore", "--load=module-device-restore",
                  "--load=module-intended-roles", "--load=module-role-cork",
                  "--load=module-filter-heuristics", "--load=module-filter-apply",
                  "--load=module-suspend-on-idle"},
                 {"XDG_RUNTIME_DIR=" + dir_.string(), "HOME=" + dir_.string()}, nullptr);
    for (int i = 0; i < 300 && pid_ > 0 && !fs::exists(socket_); ++i) {
      if (waitpid(pid_, nullptr, WNOHANG) == pid_) pid_ = -1;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (pid_ <= 0 || !fs::exists(socket_)) {
      failed_ = "no PulseAudio server could be started (apt-get install pulseaudio)";
      return;
    }
    setenv("PULSE_SERVER", ("unix:" + socket_.string()).c_str(), 1);
  }
  ~OwnSoundServer() {
    Stop(pid_);
    unsetenv("PULSE_SERVER");
    std::error_code ignored;
    if (!dir_.empty()) fs::remove_all(dir_, ignored);
  }
  OwnSoundServer(const OwnSoundServer&) = delete;
  OwnSoundServer& operator=(const OwnSoundServer&) = delete;

  const std::string& Failed() const { return failed_; }
  pid_t Pid() const { return pid_; }
  std::string Server() const { return "unix:" + socket_.string(); }
  // The bench's time the server started: the time its log counts from.
  double Started() const { return started_; }

  // Where the server's log has come to: a mark for UnderrunsLogged.
  std::uintmax_t LogMark() const {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(log_, error);
    return error ? 0 : size;
  }

  // The times a playback stream ran dry between two marks, each line also on standard error: the
  // server logs "Implicit underrun of 'NAME'" (or "Actual", when the client asked) once as a
  // stream's queue empties, and not again until it has been refilled. Its drains say "drain" in
  // that place.
  int UnderrunsLogged(std::uintmax_t from, std::uintmax_t to) const {
    std::ifstream log(log_, std::ios::binary);
    log.seekg(static_cast<std::streamoff>(from));
    std::string span(static_cast<std::size_t>(to - from), '\0');
    log.read(span.data(), static_cast<std::streamsize>(span.size()));
    span.resize(static_cast<std::size_t>(log.gcount()));
    std::istringstream lines(span);
    int underruns = 0;
    for (std::string line; std::getline(lines, line);)
      if (line.find(" underrun of '") != std::string::npos) {
        ++underruns;
        std::fprintf(stderr, "The server: %s\n", line.c_str());
      }
    return underruns;
  }

 private:
  fs::path dir_;
  fs::path socket_;
  fs::path log_;
  pid_t pid_ = -1;
  double started_ = 0;
  std::string failed_;
};

// The sink's monitor, read by parec on a thread of the bench's: every frame's level with the
// bench's time it was at the sink. Two bytes a frame: ten minutes take 53 MB.
class MonitorRecorder {
 public:
  // `seconds`: about how long it will record, so that the levels are never copied to grow.
  // `latencyMs`: how often parec is sent the monitor's samples; below the sink's block it makes
  // the sink play in smaller blocks, and the server and the speaker's stream wake more often.
  explicit MonitorRecorder(const OwnSoundServer& server, int seconds = 60, int latencyMs = 2) {
    levels_.reserve(static_cast<std::size_t>(seconds) * kSinkRate);
    pid_ = Spawn(
        {"parec", "--server=" + server.Server(), "--device=kelvo_bench.monitor", "--format=s16le",
         "--rate=" + std::to_string(kSinkRate), "--channels=" + std::to_string(kSinkChannels),
         "--latency-msec=" + std::to_string(latencyMs), "--raw"},
        {}, &fd_);
    if (pid_ > 0)
      reader_ = std::thread([this] {
        readerId_.store(gettid());
        Read();
      });
  }
  ~MonitorRecorder() { Finish(); }
  MonitorRecorder(const MonitorRecorder&) = delete;
  MonitorRecorder& operator=(const MonitorRecorder&) = delete;

  // Waits until the monitor delivers; false when parec never does.
  bool Started() {
    for (int i = 0; i < 300; ++i) {
      if (Frames() > static_cast<std::size_t>(kSinkRate) / 10) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  // The time of the first sounding sample at or after `from`, waiting up to `patience` for it.
  std::optional<double> FirstSoundAfter(double from, Clock::duration patience) {
    const Clock::time_point until = Clock::now() + patience;
    while (Clock::now() < until) {
      {
        std::lock_guard<std::mutex> lock(mutex_);
        const double rate = kSinkRate;
        const auto start = static_cast<std::size_t>(std::max(0.0, (from - zero_) * rate));
        for (std::size_t i = start; i < levels_.size(); ++i) {
          if (levels_[i] >= kHeardLevel) return zero_ + static_cast<double>(i) / rate;
        }
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return std::nullopt;
  }

  // Stops recording; from then on the levels and their times hold still.
  void Finish() {
    Stop(pid_);
    pid_ = -1;
    if (reader_.joinable()) reader_.join();
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
  }

  // The frames between the two calls are timed by their own seconds only: the sink plays ahead
  // of its clock by up to a block, and its blocks change as streams come and go.
  void TimeFromNow() {
    std::lock_guard<std::mutex> lock(mutex_);
    timedFrom_ = levels_.size() / kSinkRate + 1;
  }
  void TimeUntilNow() {
    std::lock_guard<std::mutex> lock(mutex_);
    timedUntil_ = std::max(timedFrom_, levels_.size() / kSinkRate - 1);
  }

  // After Finish: each frame's loudest channel.
  const std::vector<std::uint16_t>& Levels() const { return levels_; }

  // The thread reading parec, once Started: the bench's, not the game's, in the costs.
  std::string Reader() const { return std::to_string(readerId_.load()); }

  // After Finish: the bench's time of `frame`. The null sink keeps its own time by its blocks,
  // and its samples run off the bench's clock by as much as 0.4 ms a second, so each second of
  // frames is marked by its own earliest arrivals, and a frame's time lies on the line between
  // the marks of the seconds around it.
  double TimeOf(double frame) const { return frame / kSinkRate + Offset(frame); }

  // After Finish, once anything was recorded: the first frame at or after the bench's time
  // `t`, within the recording.
  std::size_t FrameAt(double t) const {
    double frame = (t - secondZeros_.back()) * kSinkRate;
    for (int i = 0; i < 3; ++i) frame = (t - Offset(frame)) * kSinkRate;
    return static_cast<std::size_t>(
        std::clamp(std::ceil(frame), 0.0, static_cast<double>(levels_.size())));
  }

 private:
  std::size_t Frames() {
    std::lock_guard<std::mutex> lock(mutex_);
    return levels_.size();
  }

  void Read() {
    std::vector<std::int16_t> chunk(4096);
    std::size_t carry = 0;  // bytes of a frame cut by the previous read
    for (;;) {
      const ssize_t got = read(fd_, reinterpret_cast<char*>(chunk.data()) + carry,
                               chunk.size() * sizeof(std::int16_t) - carry);
      if (got <= 0) return;
      const double arrived = Seconds(Clock::now());
      const std::size_t bytes = carry + static_cast<std::size_t>(got);
      const std::size_t frameBytes = sizeof(std::int16_t) * kSinkChannels;
      const std::size_t frames = bytes / frameBytes;
      std::lock_guard<std::mutex> lock(mutex_);
      for (std::size_t f = 0; f < frames; ++f) {
        int level = 0;
        for (int c = 0; c < kSinkChannels; ++c)
          level = std::max(level, std::abs(static_cast<int>(chunk[f * kSinkChannels + c])));
        levels_.push_back(static_cast<std::uint16_t>(level));
      }
      const double zero = arrived - static_cast<double>(levels_.size()) / kSinkRate;
      zero_ = std::min(zero_, zero);
      const std::size_t second = (levels_.size() - 1) / kSinkRate;
      if (secondZeros_.size() <= second) secondZeros_.resize(second + 1, zero);
      secondZeros_[second] = std::min(secondZeros_[second], zero);
      carry = bytes - frames * frameBytes;
      std::copy_n(reinterpret_cast<char*>(chunk.data()) + frames * frameBytes, carry,
                  reinterpret_cast<char*>(chunk.data()));
    }
  }

  pid_t pid_ = -1;
  int fd_ = -1;
  std::thread reader_;
  std::atomic<pid_t> readerId_{0};
  std::mutex mutex_;
  std::vector<std::uint16_t> levels_;                 // each frame's loudest channel
  double zero_ = std::numeric_limits<double>::max();  // the bench's time of the first frame
  std::vector<double> secondZeros_;  // the same, by the earliest arrivals of each second
  std::size_t timedFrom_ = 0;        // the first and the last second whose marks TimeOf takes
  std::size_t timedUntil_ = std::numeric_limits<std::size_t>::max();

  // The time of frame 0 by the marks of the seconds around `frame`, each at its second's middle.
  double Offset(double frame) const {
    const std::size_t last = std::min(timedUntil_, secondZeros_.size() - 1);
    const double at = std::clamp(frame / kSinkRate - 0.5, static_cast<double>(timedFrom_),
                                 static_cast<double>(last));
    const auto before = static_cast<std::size_t>(at);
    const std::size_t after = std::min(before + 1, last);
    const double within = at - static_cast<double>(before);
    return secondZeros_[before] * (1 - within) + secondZeros_[after] * within;
  }
};

// Nanoseconds on a CPU and context switches of the threads of process `pid`, but `skip`.
struct Usage {
  double cpuSeconds = 0;
  long switches = 0;

  static Usage Of(const std::string& pid, const std::string& skip = "") {
    Usage u;
    std::error_code error;
    for (const auto& task : fs::directory_iterator("/proc/" + pid + "/task", error)) {
      if (task.path().filename() == skip) continue;
      std::ifstream schedstat(task.path() / "schedstat");
      double ns = 0;
      schedstat >> ns;
      u.cpuSeconds += ns * 1e-9;
      std::ifstream status(task.path() / "status");
      std::string line;
      while (std::getline(status, line)) {
        if (line.rfind("voluntary_ctxt_switches:", 0) == 0 ||
            line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
          u.switches += std::stol(line.substr(line.find(':') + 1));
      }
    }
    return u;
  }
};

// What the game (this process, but a watcher thread `skip` of the bench's) and the server cost
// over a stretch.
class CostMeter {
 public:
  CostMeter(const OwnSoundServer& server, std::string skip)
      : server_(std::to_string(server.Pid())),
        self_(std::move(skip)),
        game_(Usage::Of("self", self_)),
        sound_(Usage::Of(server_)),
        start_(Clock::now()) {}

  void Report(benchmark::State& state) const {
    const Usage game = Usage::Of("self", self_), sound = Usage::Of(server_);
    const double wall = std::chrono::duration<double>(Clock::now() - start_).count();
    const double gameCpu = (game.cpuSeconds - game_.cpuSeconds) / wall * 100;
    const double soundCpu = (sound.cpuSeconds - sound_.cpuSeconds) / wall * 100;
    state.counters["game_cpu_pct"] = gameCpu;
    state.counters["server_cpu_pct"] = soundCpu;
    state.counters["both_cpu_pct"] = gameCpu + soundCpu;
    state.counters["game_wakeups_per_s"] = (game.switches - game_.switches) / wall;
    state.counters["server_wakeups_per_s"] = (sound.switches - sound_.switches) / wall;
  }

 private:
  std::string server_, self_;
  Usage game_, sound_;
  Clock::time_point start_;
};

// The game in a window on the caller's display, else on an Xvfb of the bench's own (SDL's
// dummy video driver has no way to wait for events and would wake the game every
// millisecond). The speaker plays either way into the server: through SDL's PulseAudio driver
// (named, so the game leaves the server to SDL) or straight through libpulse (none named).
enum Way { kThroughSdl, kStraight };
const char* kWayNames[] = {"through SDL", "straight to the server"};

void UseOwnServer(int way) {
  if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr)
    setenv("SDL_VIDEODRIVER", "dummy", 1);
  if (way == kThroughSdl) {
    setenv("SDL_AUDIODRIVER", "pulseaudio", 1);
  } else {
    unsetenv("SDL_AUDIODRIVER");
  }
}

void RunOnHost(const std::function<void(platform::sdl::SdlHost&)>& body) {
  platform::MachineConfig config;
  config.heapBytes = 4096;
  platform::RunOnSdl({}, config,
                     [&] { body(dynamic_cast<platform::sdl::SdlHost&>(platform::CurrentHost())); });
}

void Percentiles(benchmark::State& state, std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  state.counters["min_ms"] = ms.front();
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["max_ms"] = ms.back();
}

// From the switch to the first sound at the sink, for tones 60 ms apart (the gaps of the
// logo's tune), a few tenths of a second apart (a battle's shots), and after a silence of two
// seconds and more.
void BM_SwitchToSink(benchmark::State& state) {
  const int spacing = static_cast<int>(state.range(0));
  const int way = static_cast<int>(state.range(1));
  const char* labels[] = {"tones 60 ms apart", "tones 150-350 ms apart", "after 2.2 s of silence"};
  const OwnXvfb xvfb;
  UseOwnServer(way);
  OwnSoundServer server;
  if (!server.Failed().empty()) return state.SkipWithError(server.Failed().c_str());
  MonitorRecorder monitor(server);
  if (!monitor.Started()) return state.SkipWithError("parec delivers nothing from the monitor");
  std::vector<double> latencies;
  std::string failure;
  for (auto _ : state) {
    RunOnHost([&](platform::sdl::SdlHost& host) {
      if (!host.HasAudio()) {
        failure = "SDL opens no audio device on the server";
        return;
      }
      if (host.AudioOnServer() != (way == kStraight)) {
        failure = "the speaker plays the other way";
        return;
      }
      std::mt19937 random(5);
      // The first tone's start-up out of the way.
      snd::Sound(440);
      snd::Delay(100);
      snd::NoSound();
      const int rounds = spacing == 2 ? 4 : kRounds;
      for (int i = 0; i < rounds; ++i) {
        const std::uint32_t gaps[] = {60, 150 + static_cast<std::uint32_t>(random() % 200), 2200};
        snd::Delay(gaps[spacing]);
        const double from = Seconds(Clock::now());
        snd::Sound(880);
        snd::Delay(60);
        snd::NoSound();
        const auto heard = monitor.FirstSoundAfter(from, std::chrono::seconds(1));
        if (!heard) {
          failure = "a tone never reached the sink";
          return;
        }
        latencies.push_back((*heard - from) * 1000);
      }
    });
  }
  if (!failure.empty()) return state.SkipWithError(failure.c_str());
  Percentiles(state, latencies);
  state.SetLabel(std::string(labels[spacing]) + ", " + kWayNames[way]);
}
BENCHMARK(BM_SwitchToSink)
    ->ArgsProduct({{0, 1, 2}, {kThroughSdl, kStraight}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// A tone as the game played it: its switches on and off on the bench's clock, and how long its
// steps were meant to last (the game's delays may run over on a busy machine).
struct PlayedTone {
  double On = 0;
  double Off = 0;
  double ProgrammedMs = 0;
};

// Plays `steps` (frequency, milliseconds) as one sound, then switches the speaker off.
PlayedTone Play(std::initializer_list<std::pair<int, std::uint32_t>> steps) {
  PlayedTone tone;
  tone.On = Seconds(Clock::now());
  for (const auto& [hz, ms] : steps) {
    snd::Sound(hz);
    snd::Delay(ms);
    tone.ProgrammedMs += ms;
  }
  tone.Off = Seconds(Clock::now());
  snd::NoSound();
  return tone;
}

// `next` switched on the moment `tone` switched off: the sink plays them as one sound.
PlayedTone Joined(const PlayedTone& tone, const PlayedTone& next) {
  return {tone.On, next.Off, tone.ProgrammedMs + next.ProgrammedMs};
}

// What the sink played of a tone.
struct HeardTone {
  bool Heard = false;
  double LatencyMs = 0;  // switch to the first sounding sample
  double LengthMs = 0;   // between the middles of its fades in and out
  int Gaps = 0;          // silences of kGapSeconds and more between its first and last sound
};

// The sound at the sink from `tone`'s switch until `until` (the next tone's switch, before
// which the next tone cannot sound): a square wave this low holds its full level for whole
// half periods and only crosses zero at its edges, so every silent sample between the first
// and the last sounding one is a hole in the stream.
HeardTone Hear(const MonitorRecorder& monitor, const PlayedTone& tone, double until) {
  const std::vector<std::uint16_t>& levels = monitor.Levels();
  const std::size_t from = monitor.FrameAt(tone.On), to = monitor.FrameAt(until);
  const auto sounds = [&](std::size_t i) { return levels[i] >= kHeardLevel; };
  std::size_t first = from;
  while (first < to && !sounds(first)) ++first;
  HeardTone heard;
  if (first == to) return heard;
  std::size_t last = to - 1;
  while (!sounds(last)) --last;
  heard.Heard = true;
  heard.LatencyMs = (monitor.TimeOf(static_cast<double>(first)) - tone.On) * 1000;
  std::size_t silent = 0;
  for (std::size_t i = first; i <= last; ++i) {
    silent = sounds(i) ? 0 : silent + 1;
    if (static_cast<double>(silent) == std::ceil(kGapSeconds * kSinkRate)) ++heard.Gaps;
  }
  std::size_t rise = first, fall = last;
  while (rise < last && levels[rise] < kHalfLevel) ++rise;
  while (fall > rise && levels[fall] < kHalfLevel) --fall;
  heard.LengthMs = static_cast<double>(fall - rise) * 1000 / kSinkRate;
  return heard;
}

// Each tone heard against what the game switched: how many are off (never heard, heard more
// than kLatencyOffMs from the run's median latency, sounding more than kLengthOffMs longer or
// shorter than switched, or broken by a gap), each of those on standard error with its time
// from `origin`, and the spread of the latencies and lengths.
void ReportTones(benchmark::State& state, const std::vector<PlayedTone>& played,
                 const MonitorRecorder& monitor, double origin) {
  std::vector<HeardTone> heard;
  std::vector<double> latencies;
  for (std::size_t i = 0; i < played.size(); ++i) {
    const double until =
        i + 1 < played.size() ? played[i + 1].On : std::numeric_limits<double>::max();
    heard.push_back(Hear(monitor, played[i], until));
    if (heard.back().Heard) latencies.push_back(heard.back().LatencyMs);
  }
  std::sort(latencies.begin(), latencies.end());
  const double median = latencies.empty() ? 0 : latencies[latencies.size() / 2];
  int off = 0, gaps = 0;
  double lengthError = 0, overran = 0;
  for (std::size_t i = 0; i < played.size(); ++i) {
    const double switchedMs = (played[i].Off - played[i].On) * 1000;
    overran = std::max(overran, switchedMs - played[i].ProgrammedMs);
    const HeardTone& tone = heard[i];
    gaps += tone.Gaps;
    const double error = std::fabs(tone.LengthMs - switchedMs);
    if (tone.Heard) lengthError = std::max(lengthError, error);
    if (tone.Heard && std::fabs(tone.LatencyMs - median) <= kLatencyOffMs &&
        error <= kLengthOffMs && tone.Gaps == 0)
      continue;
    ++off;
    std::fprintf(stderr, "Tone %zu at %.3f s, switched %.2f ms: ", i, played[i].On - origin,
                 switchedMs);
    if (tone.Heard) {
      std::fprintf(stderr, "heard after %.2f ms for %.2f ms, %d gaps\n", tone.LatencyMs,
                   tone.LengthMs, tone.Gaps);
    } else {
      std::fprintf(stderr, "never heard\n");
    }
  }
  state.counters["tones"] = static_cast<double>(played.size());
  state.counters["tones_off"] = off;
  state.counters["tones_unheard"] = static_cast<double>(played.size() - latencies.size());
  state.counters["gaps"] = gaps;
  state.counters["latency_min_ms"] = latencies.empty() ? 0 : latencies.front();
  state.counters["latency_median_ms"] = median;
  state.counters["latency_max_ms"] = latencies.empty() ? 0 : latencies.back();
  state.counters["length_error_max_ms"] = lengthError;
  // How far the game's own delays ran over the tones' programme: the lengths are held to the
  // switches, which is what the speaker is given.
  state.counters["switch_overrun_max_ms"] = overran;
}

// How long the battle plays: KELVO_SOUND_SECONDS when set (600 for a ten-minute battle), else
// kBattleSeconds; none when it is set to anything but a whole number of seconds up to a day.
std::optional<int> BattleSeconds() {
  const char* text = std::getenv("KELVO_SOUND_SECONDS");
  if (text == nullptr) return kBattleSeconds;
  char* end = nullptr;
  errno = 0;
  const long seconds = std::strtol(text, &end, 10);
  if (errno != 0 || end == text || *end != '\0' || seconds < 1 || seconds > 86400)
    return std::nullopt;
  return static_cast<int>(seconds);
}

// A battle's sound, ten seconds unless BattleSeconds says otherwise: a shot (60 Hz for 10 ms)
// every few tenths of a second, and every third one followed at once by a tank's fall (30 Hz,
// then 20 Hz, 70 ms each), the game's thread otherwise waiting on its clock. The game's and
// the server's CPU and wake-ups meanwhile (the server's include feeding the monitor), each
// tone as the sink played it, and the speaker's stream running dry as the server saw it.
void BM_BattleSound(benchmark::State& state) {
  const int way = static_cast<int>(state.range(0));
  const std::optional<int> seconds = BattleSeconds();
  if (!seconds)
    return state.SkipWithError("KELVO_SOUND_SECONDS is not a whole number of seconds up to 86400");
  const OwnXvfb xvfb;
  UseOwnServer(way);
  OwnSoundServer server;
  if (!server.Failed().empty()) return state.SkipWithError(server.Failed().c_str());
  // The monitor in blocks longer than the speaker's, so that the sink plays as for the game
  // alone.
  MonitorRecorder monitor(server, *seconds + 5, 20);
  if (!monitor.Started()) return state.SkipWithError("parec delivers nothing from the monitor");
  std::vector<PlayedTone> played;
  std::uintmax_t logFrom = 0, logTo = 0;
  bool audio = false;
  for (auto _ : state) {
    RunOnHost([&](platform::sdl::SdlHost& host) {
      audio = host.HasAudio();
      std::mt19937 random(3);
      // The stream's opening out of the measured span.
      Play({{60, 10}});
      snd::Delay(500);
      monitor.TimeFromNow();
      const CostMeter meter(server, monitor.Reader());
      logFrom = server.LogMark();
      const Clock::time_point until = Clock::now() + std::chrono::seconds(*seconds);
      for (int shot = 0; Clock::now() < until; ++shot) {
        PlayedTone tone = Play({{60, 10}});
        if (shot % 3 == 2) tone = Joined(tone, Play({{30, 70}, {20, 70}}));
        played.push_back(tone);
        snd::Delay(150 + static_cast<std::uint32_t>(random() % 300));
      }
      meter.Report(state);
      // The last tone on its way to the sink, and a whole second to time it by.
      snd::Delay(1500);
      monitor.TimeUntilNow();
      logTo = server.LogMark();
    });
  }
  monitor.Finish();
  if (!audio) return state.SkipWithError("no audio device");
  ReportTones(state, played, monitor, server.Started());
  state.counters["underruns"] = server.UnderrunsLogged(logFrom, logTo);
  state.SetLabel(kWayNames[way]);
}
BENCHMARK(BM_BattleSound)
    ->Arg(kThroughSdl)
    ->Arg(kStraight)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// The game itself on its logo screen, whose tune climbs in 100 ms tones: the game's and the
// server's cost while it plays, read by a watcher thread.
void BM_LogoSound(benchmark::State& state) {
  const int way = static_cast<int>(state.range(0));
  // Without its files the game plays no logo tune, and the figures would be of a silent game.
  std::error_code error;
  if (fs::is_empty(KELVO_GAME_DIR, error) || error)
    return state.SkipWithError("the game's files are not built (cmake --build build)");
  const OwnXvfb xvfb;
  UseOwnServer(way);
  OwnSoundServer server;
  if (!server.Failed().empty()) return state.SkipWithError(server.Failed().c_str());
  for (auto _ : state) {
    const ScratchGame folders(KELVO_GAME_DIR);
    platform::MachineConfig config;
    config.gameDir = (folders.root / "game").string();
    config.configDir = (folders.root / "config").string();
    std::atomic<bool> started{false};
    std::thread watcher([&] {
      while (!started.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      const Clock::time_point start = Clock::now();
      std::this_thread::sleep_until(start + kLogoFrom);
      const CostMeter meter(server, std::to_string(gettid()));
      std::this_thread::sleep_for(kLogoFor);
      meter.Report(state);
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    });
    platform::RunOnSdl({}, config, [&] {
      started.store(true);
      KelvoMain(Edition::Kelvo);
    });
    watcher.join();
  }
  state.SetLabel(kWayNames[way]);
}
BENCHMARK(BM_LogoSound)->Arg(kThroughSdl)->Arg(kStraight)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

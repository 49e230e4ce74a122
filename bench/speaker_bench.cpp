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
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench/own_xvfb.h"
#include "bench/scratch_game.h"
#include "platform/machine.h"
#include "platform/sdl/sdl_host.h"
#include "platform/sdl/sdl_window_host.h"
#include "platform/sound.h"
#include "shell/main_line.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kSinkRate = 44100;
constexpr int kSinkChannels = 2;
// Of 16-bit full scale: the game's tone is 12 % of it, its first fading-in samples far less.
constexpr int kHeardLevel = 300;
constexpr int kRounds = 25;
constexpr auto kTonesFor = std::chrono::seconds(10);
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
    pid_ = Spawn({"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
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

 private:
  fs::path dir_;
  fs::path socket_;
  pid_t pid_ = -1;
  std::string failed_;
};

// The sink's monitor, read by parec on a thread of the bench's: every sample with the bench's
// time it was at the sink.
class MonitorRecorder {
 public:
  explicit MonitorRecorder(const OwnSoundServer& server) {
    pid_ = Spawn({"parec", "--server=" + server.Server(), "--device=kelvo_bench.monitor",
                  "--format=s16le", "--rate=" + std::to_string(kSinkRate),
                  "--channels=" + std::to_string(kSinkChannels), "--latency-msec=2", "--raw"},
                 {}, &fd_);
    if (pid_ > 0) reader_ = std::thread([this] { Read(); });
  }
  ~MonitorRecorder() {
    Stop(pid_);
    if (reader_.joinable()) reader_.join();
    if (fd_ >= 0) close(fd_);
  }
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
        levels_.push_back(level);
      }
      zero_ = std::min(zero_, arrived - static_cast<double>(levels_.size()) / kSinkRate);
      carry = bytes - frames * frameBytes;
      std::copy_n(reinterpret_cast<char*>(chunk.data()) + frames * frameBytes, carry,
                  reinterpret_cast<char*>(chunk.data()));
    }
  }

  pid_t pid_ = -1;
  int fd_ = -1;
  std::thread reader_;
  std::mutex mutex_;
  std::vector<int> levels_;                           // each frame's loudest channel
  double zero_ = std::numeric_limits<double>::max();  // the bench's time of the first frame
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

// A battle's sound for ten seconds: a shot (60 Hz for 10 ms) every few tenths of a second, and
// every third one a tank's fall (30 Hz, then 20 Hz, 70 ms each), the game's thread otherwise
// waiting on its clock; the game's and the server's CPU and wake-ups meanwhile.
void BM_BattleSound(benchmark::State& state) {
  const int way = static_cast<int>(state.range(0));
  const OwnXvfb xvfb;
  UseOwnServer(way);
  OwnSoundServer server;
  if (!server.Failed().empty()) return state.SkipWithError(server.Failed().c_str());
  for (auto _ : state) {
    RunOnHost([&](platform::sdl::SdlHost& host) {
      std::mt19937 random(3);
      snd::Sound(60);
      snd::Delay(10);
      snd::NoSound();
      snd::Delay(500);
      const CostMeter meter(server, "");
      const Clock::time_point until = Clock::now() + kTonesFor;
      for (int shot = 0; Clock::now() < until; ++shot) {
        snd::Sound(60);
        snd::Delay(10);
        snd::NoSound();
        if (shot % 3 == 2) {
          snd::Sound(30);
          snd::Delay(70);
          snd::Sound(20);
          snd::Delay(70);
          snd::NoSound();
        }
        snd::Delay(150 + static_cast<std::uint32_t>(random() % 300));
      }
      meter.Report(state);
      state.SetLabel(!host.HasAudio() ? "no audio device" : kWayNames[way]);
    });
  }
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

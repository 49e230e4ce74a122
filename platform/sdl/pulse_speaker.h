// The speaker played straight into a PulseAudio server, with the stream's buffer chosen here:
// SDL's backend asks for a buffer of one callback and lets the server refill it in quarters,
// which wakes the server some thirteen times a callback. This stream is heard as soon, and
// refilled in a few large steps. The server's own thread asks for samples (the write callback);
// each request is a callback of the SpeakerTimeline, so a tone keeps its length exactly. The game's
// thread calls it; the mainloop's lock is all it shares with the server's thread.
#pragma once

#include <pulse/pulseaudio.h>

#include <cstdint>
#include <memory>

#include "platform/sdl/speaker_timeline.h"
#include "platform/sdl/square_wave.h"

namespace platform::sdl {

class PulseSpeaker {
 public:
  // The samples queued at the server: a switch is heard about this much later. The sink
  // takes the queue less twice the smallest refill in each of its blocks, and the server and
  // this process wake about once a block, so the smallest refill is kept small: a larger one
  // (3 ms) shortened the sink's blocks and woke the server twice as often.
  static constexpr std::uint32_t kQueueUs = 10'500;
  static constexpr std::uint32_t kRefillUs = 1'000;
  // The stream plays at the default sink's rate, so the server need not resample; this one
  // until the server says.
  static constexpr std::uint32_t kSampleRate = 48000;

  PulseSpeaker() = default;
  ~PulseSpeaker();
  PulseSpeaker(const PulseSpeaker&) = delete;
  PulseSpeaker& operator=(const PulseSpeaker&) = delete;

  // Connects to the server the environment names (never starting one); false when none
  // answers.
  bool Connect();
  // Opens the stream, at once ready to play; false when the server refuses it.
  bool OpenStream();
  // The speaker was set to `hz` (0: off) at `atUs` of the clock SetClock gave.
  void Change(std::uint64_t atUs, int hz);
  // No change is waiting and the wave has died away.
  bool Silent();
  void CloseStream();
  bool StreamOpen() const { return stream_ != nullptr; }

  // The clock of the changes and of the server's requests (any thread).
  using Clock = std::uint64_t (*)();
  void SetClock(Clock clock) { clock_ = clock; }

 private:
  static void OnContextState(pa_context* context, void* self);
  static void OnSinkInfo(pa_context* context, const pa_sink_info* info, int last, void* self);
  static void OnStreamState(pa_stream* stream, void* self);
  static void OnWrite(pa_stream* stream, std::size_t bytes, void* self);
  void Disconnect();

  Clock clock_ = nullptr;
  std::uint32_t rate_ = kSampleRate;
  pa_threaded_mainloop* mainloop_ = nullptr;
  pa_context* context_ = nullptr;
  pa_stream* stream_ = nullptr;
  // Made once the stream is ready and its rate known; only the server's thread renders.
  std::unique_ptr<SquareWave> wave_;
  std::unique_ptr<SpeakerTimeline> timeline_;
};

}  // namespace platform::sdl

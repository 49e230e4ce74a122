/*
 * Plays the speaker's tones on a PulseAudio stream whose callbacks run on the mainloop's own
 * thread. Connect and OpenStream start a request, then sleep until a callback signals that the
 * state has moved. Change puts a switch on the timeline and OnWrite renders from it, both under
 * the mainloop's lock. SetClock and Connect come before OpenStream, and Change and Silent need an
 * open stream, as they use the timeline unchecked.
 */
#include "platform/sdl/pulse_speaker.h"

namespace platform::sdl {

PulseSpeaker::~PulseSpeaker() { Disconnect(); }

void PulseSpeaker::OnContextState(pa_context*, void* self) {
  pa_threaded_mainloop_signal(static_cast<PulseSpeaker*>(self)->mainloop_, 0);
}

bool PulseSpeaker::Connect() {
  mainloop_ = pa_threaded_mainloop_new();
  if (mainloop_ == nullptr) return false;
  context_ = pa_context_new(pa_threaded_mainloop_get_api(mainloop_), "Kelvo");
  if (context_ == nullptr) {
    Disconnect();
    return false;
  }
  pa_context_set_state_callback(context_, &PulseSpeaker::OnContextState, this);
  // The mainloop's thread starts only here, so the calls above need no lock.
  if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 ||
      pa_threaded_mainloop_start(mainloop_) < 0) {
    Disconnect();
    return false;
  }
  pa_threaded_mainloop_lock(mainloop_);
  pa_context_state_t state = pa_context_get_state(context_);
  // The wait gives up the lock while it sleeps and wakes for any signal, so the state is read
  // again each time; a failed or ended context leaves the loop too.
  while (state != PA_CONTEXT_READY && PA_CONTEXT_IS_GOOD(state)) {
    pa_threaded_mainloop_wait(mainloop_);
    state = pa_context_get_state(context_);
  }
  if (state == PA_CONTEXT_READY) {
    pa_operation* asking = pa_context_get_sink_info_by_name(context_, "@DEFAULT_SINK@",
                                                            &PulseSpeaker::OnSinkInfo, this);
    while (asking != nullptr && pa_operation_get_state(asking) == PA_OPERATION_RUNNING)
      pa_threaded_mainloop_wait(mainloop_);
    if (asking != nullptr) pa_operation_unref(asking);
  }
  // Released before Disconnect, which joins the mainloop's thread: that thread needs the lock to
  // finish.
  pa_threaded_mainloop_unlock(mainloop_);
  if (state != PA_CONTEXT_READY) {
    Disconnect();
    return false;
  }
  return true;
}

// Called with `last` 0 for the sink found, then once more, without info, to end the list; a failed
// query keeps the rate as it was.
void PulseSpeaker::OnSinkInfo(pa_context*, const pa_sink_info* info, int last, void* self) {
  auto& speaker = *static_cast<PulseSpeaker*>(self);
  if (last == 0 && info != nullptr) speaker.rate_ = info->sample_spec.rate;
  pa_threaded_mainloop_signal(speaker.mainloop_, 0);
}

// Also clears up after a Connect that failed half way, hence the null checks. The thread is
// stopped before the context goes, so no callback can run meanwhile, and the mainloop is freed
// last because the context works through it. The lock must not be held.
void PulseSpeaker::Disconnect() {
  CloseStream();
  if (mainloop_ != nullptr) pa_threaded_mainloop_stop(mainloop_);
  if (context_ != nullptr) {
    pa_context_disconnect(context_);
    pa_context_unref(context_);
    context_ = nullptr;
  }
  if (mainloop_ != nullptr) {
    pa_threaded_mainloop_free(mainloop_);
    mainloop_ = nullptr;
  }
}

// Runs on the server's thread with the lock held: the wave and the timeline take the rate the
// stream ended up with before its first request.
void PulseSpeaker::OnStreamState(pa_stream* stream, void* self) {
  auto& speaker = *static_cast<PulseSpeaker*>(self);
  // CloseStream empties the timeline, so each stream builds its own pair once.
  if (pa_stream_get_state(stream) == PA_STREAM_READY && speaker.timeline_ == nullptr) {
    const int rate = static_cast<int>(pa_stream_get_sample_spec(stream)->rate);
    speaker.wave_ = std::make_unique<SquareWave>(rate);
    speaker.timeline_ = std::make_unique<SpeakerTimeline>(rate, 1);
  }
  pa_threaded_mainloop_signal(speaker.mainloop_, 0);
}

bool PulseSpeaker::OpenStream() {
  const pa_sample_spec format{PA_SAMPLE_FLOAT32NE, rate_, 1};
  pa_threaded_mainloop_lock(mainloop_);
  stream_ = pa_stream_new(context_, "Speaker", &format, nullptr);
  if (stream_ == nullptr) {
    pa_threaded_mainloop_unlock(mainloop_);
    return false;
  }
  pa_stream_set_state_callback(stream_, &PulseSpeaker::OnStreamState, this);
  pa_stream_set_write_callback(stream_, &PulseSpeaker::OnWrite, this);
  // The first request fills the whole queue and the stream plays from it at once.
  pa_buffer_attr attr{};
  attr.maxlength = static_cast<std::uint32_t>(-1);
  // At 48000 Hz the queue is 504 samples, 2016 bytes, and a refill 48 samples, 192 bytes; the
  // sink's share is 10.5 - 2 × 1 = 8.5 ms.
  attr.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(kQueueUs, &format));
  // Playback starts once this much is queued, not the whole queue.
  attr.prebuf = static_cast<std::uint32_t>(pa_usec_to_bytes(kRefillUs, &format));
  attr.minreq = static_cast<std::uint32_t>(pa_usec_to_bytes(kRefillUs, &format));
  attr.fragsize = static_cast<std::uint32_t>(-1);
  // Without PA_STREAM_ADJUST_LATENCY the queue is what is asked for, and the sink takes the
  // rest of it, tlength less twice minreq, in each of its blocks.
  const auto flags = PA_STREAM_FIX_RATE;
  // Stays so when the connect call itself is refused, which then takes the same way out as a
  // stream that fails later.
  pa_stream_state_t state = PA_STREAM_FAILED;
  if (pa_stream_connect_playback(stream_, nullptr, &attr, flags, nullptr, nullptr) == 0) {
    state = pa_stream_get_state(stream_);
    while (state != PA_STREAM_READY && PA_STREAM_IS_GOOD(state)) {
      pa_threaded_mainloop_wait(mainloop_);
      state = pa_stream_get_state(stream_);
    }
  }
  pa_threaded_mainloop_unlock(mainloop_);
  if (state != PA_STREAM_READY) {
    CloseStream();
    return false;
  }
  return true;
}

void PulseSpeaker::Change(std::uint64_t atUs, int hz) {
  pa_threaded_mainloop_lock(mainloop_);
  timeline_->Change(atUs, hz);
  pa_threaded_mainloop_unlock(mainloop_);
}

bool PulseSpeaker::Silent() {
  pa_threaded_mainloop_lock(mainloop_);
  const bool silent = timeline_->Silent(*wave_);
  pa_threaded_mainloop_unlock(mainloop_);
  return silent;
}

// Without a stream it returns before touching the mainloop, which may not exist. The connection
// stays up, so OpenStream can follow again.
void PulseSpeaker::CloseStream() {
  if (stream_ == nullptr) return;
  pa_threaded_mainloop_lock(mainloop_);
  // The callbacks are taken off first, so that disconnecting cannot call back into an object whose
  // wave and timeline are going.
  pa_stream_set_state_callback(stream_, nullptr, nullptr);
  pa_stream_set_write_callback(stream_, nullptr, nullptr);
  pa_stream_disconnect(stream_);
  pa_stream_unref(stream_);
  stream_ = nullptr;
  timeline_.reset();
  wave_.reset();
  pa_threaded_mainloop_unlock(mainloop_);
}

// The server asks for `bytes` now: one callback of the timeline, at the stream's own pace.
void PulseSpeaker::OnWrite(pa_stream* stream, std::size_t bytes, void* self) {
  auto& speaker = *static_cast<PulseSpeaker*>(self);
  if (speaker.timeline_ == nullptr) return;
  // The server may hand out less than it asks for at once.
  while (bytes >= sizeof(float)) {
    void* data = nullptr;
    // Goes in as the size wanted and comes back as the size granted: of 2016 bytes asked, a grant
    // of 1000 gives 250 samples and leaves 1016 for the next round.
    std::size_t size = bytes;
    if (pa_stream_begin_write(stream, &data, &size) < 0 || data == nullptr) return;
    const int count = static_cast<int>(size / sizeof(float));
    // A grant smaller than one sample would never bring `bytes` down, and the loop would not end.
    if (count == 0) return;
    speaker.timeline_->Render(*speaker.wave_, static_cast<float*>(data), count, speaker.clock_());
    const std::size_t written = static_cast<std::size_t>(count) * sizeof(float);
    // No free function is passed, as the memory came from pa_stream_begin_write.
    if (pa_stream_write(stream, data, written, nullptr, 0, PA_SEEK_RELATIVE) < 0) return;
    bytes -= written;
  }
}

}  // namespace platform::sdl

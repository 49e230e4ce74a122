/*
 * Sends each speaker change to the output Start picked: the sound server's stream, or SDL's
 * device. The first tone opens that output, and CloseWhenSilent, called regularly, shuts it after
 * a long silence. An output that fails to open clears available_, so later tones return early
 * instead of trying again.
 */
#include "platform/sdl/sdl_speaker.h"

#include <cstdio>
#include <cstdlib>

namespace platform::sdl {

bool SdlSpeaker::Start() {
  pulse_.SetClock(&SdlSpeaker::NowUs);
  // The variable is tested first: naming an SDL driver keeps the server from being asked at all.
  onServer_ = std::getenv("SDL_AUDIODRIVER") == nullptr && pulse_.Connect();
  available_ = onServer_;
  if (available_) return true;
  available_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!available_) PlaySilent();
  return available_;
}

void SdlSpeaker::PlaySilent() {
  std::fprintf(stderr, "Kelvo: no sound device (%s); the game plays silent\n", SDL_GetError());
}

std::uint64_t SdlSpeaker::NowUs() {
  const std::uint64_t ticks = SDL_GetPerformanceCounter();
  const std::uint64_t frequency = SDL_GetPerformanceFrequency();
  // Whole seconds and the remainder are scaled apart, since ticks * 1000000 would overflow 64 bits
  // after some five hours at 1 GHz. There, 2,500,000,000 ticks give 2,000,000 + 500,000 µs.
  return ticks / frequency * 1000000 + ticks % frequency * 1000000 / frequency;
}

// The wave starts from silence and fades in, so opening the device never clicks.
bool SdlSpeaker::OpenDevice() {
  SDL_AudioSpec want{};
  want.freq = kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = kBufferSamples;
  want.callback = &SdlSpeaker::Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) {
    available_ = false;
    PlaySilent();
    return false;
  }
  wave_ = std::make_unique<SquareWave>(have.freq);
  timeline_ = std::make_unique<SpeakerTimeline>(have.freq);
  // SDL opens a device paused; it is let go only now that the callback has a wave and a timeline
  // to use.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

bool SdlSpeaker::OpenPulse() {
  if (pulse_.OpenStream()) return true;
  available_ = false;
  std::fprintf(stderr, "Kelvo: the sound server refuses the speaker; the game plays silent\n");
  return false;
}

void SdlSpeaker::Changed(int hz) {
  hz_ = hz;
  if (hz == 0) silentSinceUs_ = NowUs();
  if (onServer_) {
    // Switching off a closed output changes nothing, so only a tone opens it.
    if (!pulse_.StreamOpen() && (hz == 0 || !available_ || !OpenPulse())) return;
    pulse_.Change(NowUs(), hz);
    return;
  }
  if (device_ == 0 && (hz == 0 || !available_ || !OpenDevice())) return;
  SDL_LockAudioDevice(device_);
  timeline_->Change(NowUs(), hz);
  SDL_UnlockAudioDevice(device_);
}

void SdlSpeaker::CloseWhenSilent() {
  if (onServer_) {
    // The test that takes the lock comes last, after the cheap ones.
    if (pulse_.StreamOpen() && hz_ == 0 && NowUs() - silentSinceUs_ >= kIdleUs && pulse_.Silent())
      pulse_.CloseStream();
    return;
  }
  if (device_ == 0 || hz_ != 0 || NowUs() - silentSinceUs_ < kIdleUs) return;
  SDL_LockAudioDevice(device_);
  const bool silent = timeline_->Silent(*wave_);
  // Let go before Close, which waits for the audio thread to end.
  SDL_UnlockAudioDevice(device_);
  if (silent) Close();
}

void SdlSpeaker::Close() {
  pulse_.CloseStream();
  if (device_ == 0) return;
  // Closed before the wave and timeline are freed, because the callback uses both unchecked.
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  timeline_.reset();
  wave_.reset();
}

// SDL holds the device's lock around this call, which keeps Changed out while it renders.
void SdlSpeaker::Callback(void* self, Uint8* stream, int bytes) {
  auto& speaker = *static_cast<SdlSpeaker*>(self);
  speaker.timeline_->Render(*speaker.wave_, reinterpret_cast<float*>(stream),
                            bytes / static_cast<int>(sizeof(float)), NowUs());
}

}  // namespace platform::sdl

// A session played in the window, recorded as the game's --record records it, plays again
// headless to the same screen and state: SDL's dummy drivers stand in for the display, and a
// player thread puts keys, text, pointer moves, clicks and the close into SDL's event queue
// at moments of the real clock, as a person would.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/host/rendered_frame.h"
#include "platform/machine.h"
#include "platform/sdl/sdl_host.h"
#include "replay_script/script.h"
#include "replay_script/session_recording.h"
#include "shell/game_state_report.h"
#include "shell/main_line.h"
#include "tests/replay/replay_test_support.h"
#include "tools/replay/programs.h"
#include "tools/replay/replay.h"

namespace {

namespace fs = std::filesystem;
using replay::testing::ReadWholeFile;
using replay::testing::ScratchFolder;

struct Step {
  int atMs;  // of the real clock, from the window's opening
  std::function<void()> act;
};

void Push(SDL_Event event) { SDL_PushEvent(&event); }

void Text(const char* utf8) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  SDL_strlcpy(event.text.text, utf8, sizeof event.text.text);
  Push(event);
}

void KeyDown(SDL_Keycode sym, SDL_Scancode scancode) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.keysym.sym = sym;
  event.key.keysym.scancode = scancode;
  Push(event);
}

void Motion(int x, int y) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = x;
  event.motion.y = y;
  Push(event);
}

void Button(bool down, int x, int y) {
  SDL_Event event{};
  event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.button.timestamp = SDL_GetTicks();
  event.button.x = x;
  event.button.y = y;
  Push(event);
}

void Quit() {
  SDL_Event event{};
  event.type = SDL_QUIT;
  Push(event);
}

struct Outcome {
  int exitCode = -1;
  std::vector<std::uint32_t> screen;
  std::string state;
};

Outcome LastScreenAndState(int exitCode) {
  platform::Frame frame;
  platform::RenderFrame(frame, false);
  return {exitCode, frame.rgb, GameStateReport()};
}

TEST(SessionReplay, ARecordedSessionPlaysAgainToTheSameScreenAndState) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ScratchFolder scratch;
  fs::copy(KELVO_GAME_DIR, scratch / "game", fs::copy_options::recursive);
  fs::create_directories(scratch / "config");
  // A player further on than a fresh game: a red crosshair and every mission open.
  replay::testing::WriteWholeFile(scratch / "config" / "kelvo.cfg", "12\r\n1\r\n2\r\n");
  const fs::path file = scratch / "session.txt";

  // A key skips the logo, another the rest of the title; in the menu the player opens the
  // manual, leaves it with a key and moves on, and closes the game's window.
  const std::vector<Step> steps = {
      {200, [] { Text("ř"); }},
      {700, [] { Text("x"); }},
      {2000, [] { Motion(40, 245); }},
      {2100, [] { Button(true, 40, 248); }},
      {2180, [] { Button(false, 40, 248); }},
      {2500, [] { Motion(300, 300); }},
      {2600, [] { KeyDown(SDLK_F1, SDL_SCANCODE_F1); }},
      {2900, [] { Quit(); }},
  };

  Outcome played;
  {
    replay::SessionRecording recording(file.string());
    ASSERT_EQ(recording.Fault(), "");
    platform::SdlOptions options;
    options.startTimeOfDayMs = platform::SessionStartTimeOfDayMs();
    recording.Start("kelvo", *options.startTimeOfDayMs,
                    {{true, "kelvo.cfg", (scratch / "config" / "kelvo.cfg").string()},
                     {false, "Hiscores.dat", (scratch / "game" / "Hiscores.dat").string()}});
    options.journal = &recording;
    platform::MachineConfig config;
    config.gameDir = (scratch / "game").string();
    config.configDir = (scratch / "config").string();
    std::atomic<bool> started{false};
    std::thread player([&] {
      while (!started) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      const auto start = std::chrono::steady_clock::now();
      for (const Step& step : steps) {
        std::this_thread::sleep_until(start + std::chrono::milliseconds(step.atMs));
        step.act();
      }
    });
    const int code = platform::RunOnSdl(options, config, [&] {
      started = true;
      KelvoMain(Edition::Kelvo);
    });
    player.join();
    played = LastScreenAndState(code);
  }
  ASSERT_EQ(played.exitCode, 0);

  const std::string script = ReadWholeFile(file);
  EXPECT_EQ(script.rfind("version 1\n", 0), 0u) << script;
  for (const char* line :
       {"\nprogram kelvo\n", "\nclock ", "\nkey x\n", "\nmouse 40 245\n", "\npress left\n",
        "\nrelease left\n", "\nkey F1\n", "\nkey ř\n", "\nclose\n"})
    EXPECT_NE(script.find(line), std::string::npos) << line << " in\n" << script;

  const replay::ParsedScript parsed = replay::ParseScript(script, scratch.Path());
  ASSERT_TRUE(parsed.errors.empty()) << parsed.errors[0].ToString();
  replay::ReplayOptions options;
  options.program = *replay::FindProgram(parsed.script.program);
  options.clockMs = *parsed.script.clockMs;
  options.maxTimeMs = 60'000;
  const replay::ReplayResult result = replay::RunReplay(options, parsed.script);
  ASSERT_TRUE(result.ended);
  // The window's close ends both runs at the game time it was given at.
  EXPECT_EQ(result.endUs / 1000, parsed.script.endMs);
  const Outcome replayed = LastScreenAndState(result.exitCode);
  EXPECT_EQ(replayed.exitCode, 0);
  EXPECT_EQ(replayed.state, played.state);
  EXPECT_NE(played.state.find("\ncrosshairColour=12\n"), std::string::npos) << played.state;
  EXPECT_TRUE(replayed.screen == played.screen) << "the last screens differ";
}

}  // namespace

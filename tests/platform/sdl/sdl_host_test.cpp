// The SDL host under SDL's dummy video and audio drivers: a run starts and ends with its exit
// code, drawing is presented, a delay lasts, and window events reach the game.
#include "platform/sdl/sdl_host.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/host/game_pacer.h"
#include "platform/host/host.h"
#include "platform/host/present_pacer.h"
#include "platform/host/screen.h"
#include "platform/interrupts.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/program_end.h"
#include "platform/sdl/sdl_window_host.h"
#include "platform/sound.h"

namespace platform::sdl {
namespace {

class SdlHostTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }

  static int Run(const std::function<void()>& body) {
    MachineConfig config;
    config.heapBytes = 4096;
    return RunOnSdl({}, config, body);
  }

  static SdlHost& Host() { return dynamic_cast<SdlHost&>(CurrentHost()); }

  static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }
  static void PushKey(SDL_Keycode sym, SDL_Scancode scancode, std::uint16_t mod = KMOD_NONE) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = sym;
    event.key.keysym.scancode = scancode;
    event.key.keysym.mod = mod;
    Push(event);
  }
  static void PushText(const char* utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    SDL_strlcpy(event.text.text, utf8, sizeof event.text.text);
    Push(event);
  }
  static void PushWindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = id;
    Push(event);
  }
};

TEST_F(SdlHostTest, RunEndsWithTheProgramsExitCode) {
  EXPECT_EQ(Run([] { Halt(7); }), 7);
  EXPECT_EQ(Run([] {}), 0);
}

TEST_F(SdlHostTest, DrawingIsPresentedAndADelayLasts) {
  const auto body = [] {
    SdlHost& host = Host();
    con::Write("Kelvo");
    const std::uint64_t presents = host.Presents();
    const std::uint64_t start = host.NowUs();
    snd::Delay(30);
    EXPECT_GE(host.NowUs() - start, 30'000u);
    EXPECT_GT(host.Presents(), presents) << "a delay presents what was drawn first";
    const std::uint64_t after = host.Presents();
    snd::Delay(5);
    EXPECT_EQ(host.Presents(), after) << "nothing new, nothing to present";
    Display& display = CurrentDisplay();
    display.graphics = true;
    display.pixels.fill(4);
    Touch();
    snd::Delay(1);
    EXPECT_GT(host.Presents(), after);
    snd::Sound(440);
    snd::Delay(20);
    snd::NoSound();
  };
  EXPECT_EQ(Run(body), 0);
}

// A change held back because the last present was too recent goes out a frame later, also
// in a long wait: the text cursor's blink just after a present is neither skipped nor late.
TEST_F(SdlHostTest, AChangeJustAfterAPresentIsShownAFrameLater) {
  const auto body = [] {
    SdlHost& host = Host();
    constexpr std::uint64_t half = PresentPacer::kCursorHalfPeriodUs;
    snd::Delay(100);  // the window's own first events
    con::Write("Kelvo");
    const std::uint64_t presents = host.Presents();
    // The delay starts 6 to 10 ms before the cursor next changes, and lasts over three
    // changes.
    for (std::uint64_t phase = host.WallUs() % half; phase < half - 10000 || phase > half - 6000;
         phase = host.WallUs() % half) {
    }
    snd::Delay(240);
    EXPECT_EQ(host.Presents() - presents, 4u)
        << "the drawing, then each of the cursor's three changes";
  };
  EXPECT_EQ(Run(body), 0);
}

// A game waiting for a key polls many times for each step of the clock; SDL's events are
// taken after each wake and before each wait, not in every one of those polls.
TEST_F(SdlHostTest, AWaitingGameTakesTheEventsOncePerWakeNotPerPoll) {
  const auto body = [] {
    SdlHost& host = Host();
    snd::Delay(100);  // the window's own first events
    const std::uint64_t pumps = host.Pumps();
    const std::uint64_t wakeups = host.Wakeups();
    const std::uint32_t startMs = host.StartTimeOfDayMs();
    std::uint64_t step = dos::NextTickUs(startMs, host.NowUs());
    int steps = 0, polls = 0;
    while (steps < 10) {
      EXPECT_FALSE(kbd::KeyPressed());
      ++polls;
      if (host.NowUs() >= step) {
        ++steps;
        step = dos::NextTickUs(startMs, host.NowUs());
      }
    }
    // Many polls for each look at the events; a loaded machine, late at a step, may reach the
    // next one in fewer than the idle row.
    EXPECT_GE(polls, steps * kIdlePollsBeforeJump / 2);
    EXPECT_GE(host.Wakeups() - wakeups, 10u);
    EXPECT_LE(host.Pumps() - pumps, host.Wakeups() - wakeups + 10)
        << "at most one look at the events after each wake and one before each wait";
  };
  EXPECT_EQ(Run(body), 0);
}

// A closed window ends the run with exit code 0 from the poll or delay that gives the game
// the close, even deep in a wait.
TEST_F(SdlHostTest, ClosingTheWindowEndsTheRun) {
  bool carriedOn = false;
  const auto body = [&] {
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    while (!kbd::KeyPressed()) {
    }
    carriedOn = true;
  };
  EXPECT_EQ(Run(body), 0);
  EXPECT_FALSE(carriedOn);

  // A quit (as from Ctrl+C in the shell) ends a long delay early in real time; game time
  // still passes the whole delay, as a replay of the session has it.
  bool endedInDelay = false;
  std::uint64_t endedAfterUs = 0;
  const auto inDelay = [&] {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    const std::uint64_t start = Host().WallUs();
    try {
      snd::Delay(5000);
    } catch (const ProgramEnd&) {
      endedInDelay = true;
      endedAfterUs = Host().WallUs() - start;
      throw;
    }
    carriedOn = true;
  };
  EXPECT_EQ(Run(inDelay), 0);
  EXPECT_TRUE(endedInDelay);
  EXPECT_LT(endedAfterUs, 1'000'000u);
  EXPECT_FALSE(carriedOn);
}

// Window managers take Alt+F4 and ask the window to close instead: with Alt down (or just
// let go) that is the game's Alt+F4; the same keystroke seen by the window as well comes only
// once.
TEST_F(SdlHostTest, CloseRequestWithAltDownIsAltF4) {
  const auto body = [] {
    PushKey(SDLK_LALT, SDL_SCANCODE_LALT, KMOD_LALT);
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    EXPECT_EQ(kbd::ReadKey(), 0);
    EXPECT_EQ(kbd::ReadKey(), kbd::kAltF4);
    SDL_Event altUp{};
    altUp.type = SDL_KEYUP;
    altUp.key.keysym.sym = SDLK_LALT;
    altUp.key.keysym.scancode = SDL_SCANCODE_LALT;
    Push(altUp);
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    EXPECT_EQ(kbd::ReadKey(), 0);
    EXPECT_EQ(kbd::ReadKey(), kbd::kAltF4);
    PushKey(SDLK_LALT, SDL_SCANCODE_LALT, KMOD_LALT);
    PushKey(SDLK_F4, SDL_SCANCODE_F4, KMOD_LALT);
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    EXPECT_EQ(kbd::ReadKey(), 0);
    EXPECT_EQ(kbd::ReadKey(), kbd::kAltF4);
    snd::Delay(2);
    EXPECT_FALSE(kbd::KeyPressed());
    Halt(3);
  };
  EXPECT_EQ(Run(body), 3);
}

TEST_F(SdlHostTest, KeysAndTextArriveAsKeystrokes) {
  const auto body = [] {
    PushKey(SDLK_F1, SDL_SCANCODE_F1);
    PushText("č");
    PushKey(SDLK_k, SDL_SCANCODE_K, KMOD_LCTRL);
    PushText("k");  // the text of Ctrl+K, if any, is not typed as well
    PushKey(SDLK_j, SDL_SCANCODE_J, KMOD_LALT);
    PushText("j");
    PushKey(SDLK_x, SDL_SCANCODE_X);
    PushText("x€Ž");  // no code for the euro sign
    PushKey(SDLK_RETURN, SDL_SCANCODE_RETURN);
    const std::uint8_t expected[] = {0,          kbd::kF1, 0x9F, kbd::kCtrlK, 0,
                                     kbd::kAltJ, 'x',      0xA6, kbd::kEnter};
    for (const std::uint8_t code : expected) EXPECT_EQ(kbd::ReadKey(), code);
    snd::Delay(2);
    EXPECT_FALSE(kbd::KeyPressed());
  };
  EXPECT_EQ(Run(body), 0);
}

// A key that comes just before a short delay reaches the game by the delay's end, however
// the delay and SDL's own waits fall.
TEST_F(SdlHostTest, AKeyJustBeforeADelayIsThereWhenItEnds) {
  const auto body = [] {
    for (int i = 0; i < 200; ++i) {
      snd::Delay(1);
      PushKey(SDLK_F1, SDL_SCANCODE_F1);
      snd::Delay(1);
      ASSERT_TRUE(kbd::KeyPressed()) << "after " << i << " delays";
      EXPECT_EQ(kbd::ReadKey(), 0);
      EXPECT_EQ(kbd::ReadKey(), kbd::kF1);
    }
  };
  EXPECT_EQ(Run(body), 0);
}

TEST_F(SdlHostTest, AltEnterTogglesFullscreen) {
  const auto body = [] {
    ASSERT_FALSE(Host().Fullscreen());
    PushKey(SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT);
    snd::Delay(2);
    EXPECT_TRUE(Host().Fullscreen());
    EXPECT_FALSE(kbd::KeyPressed());
    PushKey(SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT);
    snd::Delay(2);
    EXPECT_FALSE(Host().Fullscreen());
  };
  EXPECT_EQ(Run(body), 0);
}

// The run leaves the window described as the next run should start it: the size it had out of
// fullscreen, fullscreen as the player last switched it, the scaling.
TEST_F(SdlHostTest, TheWindowIsLeftAsThePlayerLeftIt) {
  WindowSettings left;
  SdlOptions options;
  options.windowWidth = 800;
  options.windowHeight = 600;
  options.scaling = Scaling::kInteger;
  options.leftAs = &left;
  EXPECT_EQ(RunOnSdl(options, {},
                     [] {
                       PushKey(SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT);
                       snd::Delay(2);
                     }),
            0);
  EXPECT_EQ(left, (WindowSettings{800, 600, true, Scaling::kInteger}));
}

// A scale larger than the screen (the dummy driver's is 1024×768) gives the largest window that
// fits, and says so.
TEST_F(SdlHostTest, AScaleLargerThanTheScreenIsTheLargestThatFits) {
  WindowSettings left;
  SdlOptions options;
  options.scale = 3;
  options.leftAs = &left;
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(RunOnSdl(options, {}, [] {}), 0);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(left.width, 640);
  EXPECT_EQ(left.height, 480);
  EXPECT_NE(said.find("--scale 3 does not fit the screen"), std::string::npos) << said;
  EXPECT_NE(said.find("the window is --scale 1, 640x480\n"), std::string::npos) << said;
}

// The window is 640×480 under the dummy driver, so window and screen positions agree. Input
// reaches the game at the next whole millisecond of game time, so each look first lets one
// pass.
TEST_F(SdlHostTest, PointerAndButtonsReachTheMouseDriver) {
  const auto state = [] {
    snd::Delay(1);
    Registers regs;
    regs.ax = 3;
    MouseInterrupt(regs);
    return regs;
  };
  const auto button = [](Uint32 type, Uint8 which, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = which;
    event.button.x = x;
    event.button.y = y;
    Push(event);
  };
  const auto body = [&] {
    Registers reset;
    MouseInterrupt(reset);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 100;
    motion.motion.y = 50;
    Push(motion);
    Registers regs = state();
    EXPECT_EQ(regs.bx, 0);
    EXPECT_EQ(regs.cx, 100);
    EXPECT_EQ(regs.dx, 50);

    // A tap: press and release arrive together, and the press is still seen.
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 600, 470);
    button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 600, 470);
    regs = state();
    EXPECT_EQ(regs.bx, 2);
    EXPECT_EQ(regs.cx, 600);
    EXPECT_EQ(regs.dx, 470);
    snd::Delay(GamePacer::kShortestClickUs / 1000 + 20);
    EXPECT_EQ(state().bx, 0);

    // A button held when the window loses the focus does not stay down.
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10);
    EXPECT_EQ(state().bx, 1);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_EQ(state().bx, 0);
  };
  EXPECT_EQ(Run(body), 0);
}

// A silent speaker costs nothing: the audio device closes after a while of silence (so no
// sound server streams it) and opens again with the next tone; a silence shorter than that
// keeps it.
TEST_F(SdlHostTest, TheAudioDeviceClosesInSilenceAndOpensForTheNextTone) {
  const auto body = [] {
    SdlHost& host = Host();
    if (!host.HasAudio()) GTEST_SKIP() << "no audio driver";
    EXPECT_FALSE(host.AudioOpen()) << "nothing opened before the first tone";
    snd::Sound(440);
    EXPECT_TRUE(host.AudioOpen());
    snd::NoSound();
    snd::Delay(SdlHost::kAudioIdleUs / 2000);
    EXPECT_TRUE(host.AudioOpen()) << "kept through a short silence";
    snd::Sound(440);
    snd::NoSound();
    EXPECT_TRUE(host.AudioOpen());
    snd::Delay(SdlHost::kAudioIdleUs / 1000 + 50);
    EXPECT_FALSE(host.AudioOpen());
    snd::Sound(880);
    EXPECT_TRUE(host.AudioOpen());
    snd::NoSound();
  };
  EXPECT_EQ(Run(body), 0);
}

// Without a sound device the game says so once and plays on, silent.
TEST_F(SdlHostTest, WithoutASoundDeviceTheGameSaysSoAndPlaysSilent) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  ::testing::internal::CaptureStderr();
  const int code = Run([] {
    snd::Sound(440);
    snd::Delay(10);
    snd::NoSound();
    snd::Sound(880);
    snd::NoSound();
    EXPECT_FALSE(Host().AudioOpen());
  });
  const std::string said = ::testing::internal::GetCapturedStderr();
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  EXPECT_EQ(code, 0);
  const std::string line = "the game plays silent\n";
  ASSERT_NE(said.find(line), std::string::npos) << said;
  EXPECT_EQ(said.find(line), said.rfind(line)) << "said once: " << said;
}

}  // namespace
}  // namespace platform::sdl

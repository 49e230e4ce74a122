// The page around the game: the edition choice, the canvas, input, the speaker and messages.
// Each run of the game is a fresh instance of the module (kelvo.js); the page hands it an
// object through which the module pulls input, draws frames and sounds the speaker. The module
// polls; nothing here calls into it.
"use strict";

(() => {
  const canvas = document.getElementById("screen");
  const context = canvas.getContext("2d", { alpha: false });
  const stage = document.getElementById("stage");
  const overlay = document.getElementById("overlay");
  const overlayText = document.getElementById("overlay-text");
  const messages = document.getElementById("messages");
  const choiceButtons = Array.from(document.querySelectorAll("#choice button"));
  const fullscreenButton = document.getElementById("fullscreen");

  // Event kinds, as platform/web/web_host.cpp numbers them.
  const KEY_DOWN = 1, POINTER_MOVE = 2, BUTTON_DOWN = 3, BUTTON_UP = 4, FOCUS_LOST = 5;
  // Below a millisecond a wait only gives the browser its turn; a longer one sets a timer of
  // whole milliseconds, rounded up so that it never wakes the game before it asked.
  const SHORTEST_TIMER_MS = 1;
  // Queued input beyond this is dropped, oldest first, should the game stop reading it.
  const MOST_QUEUED = 512;
  const SPEAKER_LEVEL = 0.12;

  // What a test or a curious player can read: "choosing", "loading", "running", "ended"; the
  // game time of the end and the game's state report then; and the game's word on the keys a
  // touch screen needs (see touch.js), 0 while none are.
  const status = { state: "choosing", edition: null, exitCode: null, storage: null,
                   endedAtMs: null, endState: null, keys: 0 };
  window.kelvo = status;

  function say(text) {
    const p = document.createElement("p");
    p.textContent = text;
    messages.appendChild(p);
  }

  // Tells touch.js (and a test) which keys fit what the game waits for now.
  function showKeys(row) {
    status.keys = row;
    document.dispatchEvent(new CustomEvent("kelvokeys", { detail: row }));
  }

  // ---- layout: the 4:3 picture as large as fits (sharp_scaling.js keeps it sharp at any size).
  // On a touch screen (touch.css) the stage is sized by the page and the picture fills it.
  function layout() {
    if (document.body.classList.contains("touch")) {
      const w = Math.min(stage.clientWidth, stage.clientHeight * 4 / 3);
      canvas.style.width = w + "px";
      canvas.style.height = (w * 3 / 4) + "px";
      window.kelvoScaling.laidOut();
      return;
    }
    const full = document.fullscreenElement === stage;
    const ratio = window.devicePixelRatio || 1;
    const width = full ? window.innerWidth : document.documentElement.clientWidth;
    const height = full ? window.innerHeight
                        : window.innerHeight - stage.getBoundingClientRect().top -
                              (document.querySelector("footer").offsetHeight || 0) - 8;
    // Whole device pixels; for the integer scaling whole multiples of the screen, so that the
    // pointer's box is the picture's.
    const fits = Math.min(width, height * 4 / 3) * ratio;
    const whole = Math.floor(fits / 640);
    const w = Math.max((window.kelvoScaling.integer && whole >= 1 ? whole * 640
                                                                  : Math.floor(fits / 4) * 4) / ratio,
                       320);
    canvas.style.width = w + "px";
    canvas.style.height = (w * 3 / 4) + "px";
    window.kelvoScaling.laidOut();
  }
  window.addEventListener("resize", layout);
  document.addEventListener("fullscreenchange", layout);

  function toggleFullscreen() {
    try {
      if (document.fullscreenElement) {
        document.exitFullscreen().catch(() => {});
      } else if (stage.requestFullscreen) {
        stage.requestFullscreen().catch(() => {});
      }
    } catch (e) {
      // A browser that refuses fullscreen leaves the page as it is.
    }
  }
  fullscreenButton.addEventListener("click", () => {
    fullscreenButton.blur();
    toggleFullscreen();
  });

  // ---- the speaker: a square oscillator behind a gain that is 0 while the speaker is off.
  // Browsers start audio only from a click or a key; until then, and for good when audio is
  // refused or lost, the game is silent and goes on. After a while of silence the audio
  // context is suspended, so that a quiet game costs the browser's audio nothing; the next
  // tone resumes it.
  const SILENCE_BEFORE_SUSPEND_MS = 2000;
  const speaker = { context: null, oscillator: null, gain: null, hz: 0, silence: null,
                    suspended: false };

  function suspendWhenSilent() {
    clearTimeout(speaker.silence);
    speaker.silence = null;
    const audio = speaker.context;
    if (!audio) return;
    if (speaker.hz > 0) {
      if (speaker.suspended) {
        speaker.suspended = false;
        audio.resume().catch(() => {});
      }
      return;
    }
    if (speaker.suspended) return;
    speaker.silence = setTimeout(() => {
      speaker.silence = null;
      if (speaker.hz > 0) return;
      speaker.suspended = true;
      audio.suspend().catch(() => {});
    }, SILENCE_BEFORE_SUSPEND_MS);
  }

  function applySpeaker() {
    const audio = speaker.context;
    if (!audio || audio.state !== "running") return;
    try {
      const now = audio.currentTime;
      const audible = speaker.hz > 0 && speaker.hz < audio.sampleRate / 2;
      if (audible) speaker.oscillator.frequency.setValueAtTime(speaker.hz, now);
      speaker.gain.gain.cancelScheduledValues(now);
      speaker.gain.gain.setTargetAtTime(audible ? SPEAKER_LEVEL : 0, now, 0.001);
    } catch (e) {
      // A closed context: silence.
    }
  }

  function startAudio() {
    try {
      if (!speaker.context) {
        const Audio = window.AudioContext || window.webkitAudioContext;
        if (!Audio) return;
        const audio = new Audio();
        const oscillator = audio.createOscillator();
        const gain = audio.createGain();
        oscillator.type = "square";
        gain.gain.value = 0;
        oscillator.connect(gain);
        gain.connect(audio.destination);
        oscillator.start();
        audio.onstatechange = applySpeaker;
        Object.assign(speaker, { context: audio, oscillator, gain });
      }
      if (speaker.context.state === "suspended" && !speaker.suspended) {
        speaker.context.resume().catch(() => {});
      }
      applySpeaker();
      suspendWhenSilent();
    } catch (e) {
      speaker.context = null;
    }
  }

  // ---- one run of the game
  let run = null;

  // A run plays the edition chosen, or the recording `playback` (its bytes): that one becomes
  // the page's run only once the module has taken the recording (adopt), so that a file it
  // refuses leaves the run that is playing alone.
  class Run {
    constructor(edition, playback = null) {
      this.edition = edition;
      this.playback = playback;
      this.abandoned = false;
      this.queue = [];
      this.wake = null;
      this.buttons = 0;
      this.channel = new MessageChannel();
      this.turns = [];
      this.channel.port1.onmessage = () => {
        const turn = this.turns.shift();
        if (turn && !this.abandoned) turn();
      };
    }

    // The page's run from now on, in place of the one playing.
    adopt() {
      if (run && run !== this) run.abandon();
      run = this;
      status.state = "running";
      status.edition = this.edition;
      status.exitCode = null;
      status.storage = null;
      showChoice(false);
      layout();
    }

    // Given up for another: its module is never woken again and touches nothing on the page.
    abandon() {
      this.abandoned = true;
      clearTimeout(this.timer);
      this.wake = null;
      this.turns = [];
      if (run === this) run = null;
    }

    push(event) {
      // A recording plays its own input.
      if (this.playback) return;
      const last = this.queue[this.queue.length - 1];
      if (event.type === POINTER_MOVE && last && last.type === POINTER_MOVE) {
        this.queue[this.queue.length - 1] = event;
      } else {
        this.queue.push(event);
        if (this.queue.length > MOST_QUEUED) this.queue.shift();
      }
      if (this.wake) this.wake();
    }

    // The module's side (see web_host.cpp).
    get kelvoPage() {
      const self = this;
      const side = {
        edition: self.edition,
        playback: self.playback,
        nextEvent: () => self.queue.shift() || null,
        waitForInput: (ms) => new Promise((resolve) => {
          if (self.abandoned) return;
          if (self.queue.length || !(ms >= SHORTEST_TIMER_MS)) {
            self.turns.push(resolve);
            self.channel.port2.postMessage(0);
            return;
          }
          const done = () => {
            clearTimeout(timer);
            self.wake = null;
            resolve();
          };
          const timer = setTimeout(done, Math.ceil(ms));
          self.timer = timer;
          self.wake = done;
        }),
        present: (rgba, width, height) => {
          if (self.abandoned) return;
          if (canvas.width !== width || canvas.height !== height) {
            canvas.width = width;
            canvas.height = height;
            self.image = null;
          }
          if (!self.image) self.image = context.createImageData(width, height);
          self.image.data.set(rgba);
          context.putImageData(self.image, 0, 0);
          window.kelvoScaling.drawn();
        },
        speaker: (hz) => {
          if (self.abandoned) return;
          speaker.hz = hz;
          applySpeaker();
          suspendWhenSilent();
        },
        toggleFullscreen,
        storageRefused: (why) => {
          status.storage = "refused";
          say("This browser refused the page its storage (" + why + "). The game runs, but " +
              "your progress and the hall of fame will not be kept when you leave.");
        },
        storageFailed: (why) => {
          status.storage = "failed";
          say("Saving failed (" + why + "). The game goes on, but what it saves from now on " +
              "will not be kept when you leave.");
        },
        say: (text) => {
          if (!self.abandoned) say(text);
        },
        keys: showKeys,
        ended: (code, atMs, state) => self.end(code, atMs, state),
      };
      for (const hook of runs.hooks) Object.assign(side, hook(self));
      return side;
    }

    start() {
      if (!this.playback) {
        status.state = "loading";
        status.edition = this.edition;
        status.exitCode = null;
        status.storage = null;
        document.title = { kelvobhc: "Kelvo BHC", kelvoen: "Kelvo EN" }[this.edition] || "Kelvo";
      }
      const fail = (why) => {
        if (this.abandoned) return;
        if (run !== this) {
          // A recording whose module never came to play it.
          if (this.playback) say("The recording could not be played: " + why);
          return;
        }
        if (status.state === "ended") return;
        say("The game stopped: " + why);
        this.end(null);
      };
      createKelvo({
        kelvoPage: this.kelvoPage,
        print: (text) => console.log(text),
        printErr: (text) => console.warn(text),
        onAbort: fail,
        onRuntimeInitialized: () => {
          if (run !== this) return;
          status.state = "running";
          if (status.storage === null) status.storage = "kept";
        },
      }).catch(fail);
    }

    end(code, atMs = null, state = null) {
      if (run !== this) return;
      run = null;
      speaker.hz = 0;
      applySpeaker();
      suspendWhenSilent();
      status.state = "ended";
      status.exitCode = code;
      status.endedAtMs = atMs;
      status.endState = state;
      showKeys(0);
      overlayText.textContent = this.playback ? "The recording's game has ended. Play yourself:"
                                              : "The game has ended. Play again:";
      showChoice(true);
      window.dispatchEvent(new CustomEvent("kelvo-run-ended", { detail: { run: this, code } }));
    }
  }

  function showChoice(shown) {
    overlay.hidden = !shown;
    for (const button of choiceButtons) button.disabled = !shown;
  }

  function play(edition) {
    if (run) return;
    showChoice(false);
    startAudio();
    run = new Run(edition);
    run.start();
    layout();
  }

  // How the page's other scripts (recordings.js) start runs and add to what a run's module
  // may call: each hook takes the run and gives methods for its side.
  const runs = {
    playRecording: (bytes) => {
      startAudio();
      new Run(null, bytes).start();
    },
    current: () => run,
    say,
    hooks: [],
  };
  window.kelvoPageRuns = runs;

  // ---- input, handed to the run that is playing
  const MODIFIERS = (e) => (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0) |
                           (e.getModifierState && e.getModifierState("AltGraph") ? 8 : 0);

  window.addEventListener("keydown", (e) => {
    startAudio();
    if (!run) return;
    // The browser keeps its developer tools, its own fullscreen key and the system's keys.
    if (e.metaKey || e.key === "F12" || e.key === "F11") {
      pushKey(e.code, e.key, MODIFIERS(e), e.repeat);
      return;
    }
    e.preventDefault();
    pushKey(e.code, e.key, MODIFIERS(e), e.repeat);
  });

  function pushKey(code, key, modifiers, repeat) {
    run.push({ type: KEY_DOWN, code, key, fields: [modifiers, repeat ? 1 : 0] });
  }

  // Pointer positions go to the module relative to the picture's box; the module maps them to
  // the screen and clamps what lies beside it.
  function pointerFields(x, y, button) {
    const box = canvas.getBoundingClientRect();
    return [x - box.left, y - box.top, box.width, box.height, 0, button];
  }
  // The DOM's button bits (1 left, 2 right, 4 middle) and button numbers (0, 2, 1).
  const BUTTON_BITS = [[1, 0], [2, 2], [4, 1]];

  // The pointer at (`x`, `y`) of the page with the buttons `buttons` (the DOM's bits) down.
  function pointerAt(x, y, buttons) {
    run.push({ type: POINTER_MOVE, fields: pointerFields(x, y, 0) });
    for (const [bit, number] of BUTTON_BITS) {
      if ((buttons & bit) !== (run.buttons & bit)) {
        run.push({ type: buttons & bit ? BUTTON_DOWN : BUTTON_UP,
                   fields: pointerFields(x, y, number) });
      }
    }
    run.buttons = buttons;
  }

  // A finger is left to touch.js, which tells a tap from a long touch.
  function pointerEvent(e) {
    if (!run || e.pointerType === "touch") return;
    pointerAt(e.clientX, e.clientY, e.type === "pointercancel" ? 0 : e.buttons);
  }
  stage.addEventListener("pointermove", pointerEvent);
  stage.addEventListener("pointerdown", (e) => {
    startAudio();
    if (!run || e.pointerType === "touch") return;
    e.preventDefault();
    try {
      stage.setPointerCapture(e.pointerId);
    } catch (error) {
      // Capture only keeps a drag going outside the picture.
    }
    pointerEvent(e);
  });
  stage.addEventListener("pointerup", pointerEvent);
  stage.addEventListener("pointercancel", pointerEvent);
  stage.addEventListener("contextmenu", (e) => e.preventDefault());
  window.addEventListener("blur", () => {
    if (!run) return;
    run.buttons = 0;
    run.push({ type: FOCUS_LOST, fields: [] });
  });

  // For touch.js: a finger and the keys on screen feed the run as the mouse and the keyboard do.
  // `modifiers` as MODIFIERS gives them.
  window.kelvoInput = {
    pointer: (x, y, buttons) => {
      if (run) pointerAt(x, y, buttons);
    },
    key: (code, key, modifiers, repeat) => {
      if (run) pushKey(code, key, modifiers, repeat);
    },
    startAudio,
    layout,
  };

  // ---- start
  for (const button of choiceButtons) {
    button.addEventListener("click", () => {
      button.blur();
      play(button.dataset.edition);
    });
  }
  layout();

  const wasm = typeof WebAssembly === "object" && typeof WebAssembly.instantiate === "function";
  if (!wasm) {
    status.state = "unsupported";
    overlayText.textContent = "This browser cannot run the game.";
    showChoice(true);
    for (const button of choiceButtons) button.disabled = true;
    say("This browser cannot run WebAssembly, which the game is built as. Open the page in a " +
        "current Firefox, Chrome, Edge or Safari, or switch WebAssembly back on.");
    return;
  }
  // The one-file page carries the module in itself; the served page loads it from beside.
  if (typeof createKelvo === "function") {
    showChoice(true);
    return;
  }
  for (const button of choiceButtons) button.disabled = true;
  const script = document.createElement("script");
  script.src = "kelvo.js";
  script.onload = () => {
    showChoice(true);
    window.dispatchEvent(new Event("kelvo-loaded"));
  };
  script.onerror = () => {
    for (const button of choiceButtons) button.disabled = true;
    say("The game could not be loaded from the server (kelvo.js is missing).");
  };
  document.body.appendChild(script);
})();

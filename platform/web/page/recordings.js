// Recordings in the page: "Save recording" downloads the session the player played last, as far
// as it went, in the script the desktop's --record writes and kelvo-replay plays; "Play
// recording" plays such a file in the page, from its own start files and clock, with the
// player's input ignored until the game ends. The module reads and checks the file; the page
// only hands it the bytes.
"use strict";

(() => {
  const runs = window.kelvoPageRuns;
  if (!runs) return;
  const status = window.kelvo;
  const saveButton = document.getElementById("save-recording");
  const playButton = document.getElementById("play-recording");
  const fileInput = document.getElementById("recording-file");
  const note = document.getElementById("recording-note");

  // As much as kelvo-replay reads of a script; a larger file is not even read.
  const LARGEST_BYTES = 64 * 1024 * 1024;

  // What a test or a curious player can read: the program a recording plays, the game time its
  // input was over at, the last reason a file was refused.
  Object.assign(status, { playing: null, playbackOverAtMs: null, refused: null });

  // The recording of the run the player played last: read from its module while it plays, kept
  // as bytes once the run has ended or was given up, so that the module can go.
  let session = null;

  function keepSession(run) {
    if (session && session.run === run && session.read) {
      session.bytes = session.read();
      session.read = null;
    }
  }

  function seconds(ms) {
    return (ms / 1000).toFixed(3) + " s";
  }

  runs.hooks.push((run) => ({
    recordsTo: (read) => {
      if (run.abandoned) return;
      session = { run, read, bytes: null, edition: run.edition };
      saveButton.disabled = false;
    },
    playing: (program, endMs) => {
      const current = runs.current();
      if (current) keepSession(current);
      run.edition = program;
      run.adopt();
      Object.assign(status, { playing: program, playbackOverAtMs: null, refused: null });
      document.title = (program === "kelvobhc" ? "Kelvo BHC" : "Kelvo") + " (recording)";
      note.textContent = `Playing a recording of ${program}, ${seconds(endMs)} of input; ` +
                         "your own input is ignored while it plays.";
    },
    playbackOver: (atMs) => {
      if (run.abandoned) return;
      status.playbackOverAtMs = atMs;
      note.textContent = `The recording has played all its input (${seconds(atMs)}); the ` +
                         "game goes on by itself until it ends.";
    },
    recordingRefused: (why) => {
      status.refused = why;
      runs.say("This recording cannot be played: " + why);
    },
  }));

  window.addEventListener("kelvo-run-ended", (e) => {
    const { run, code } = e.detail;
    keepSession(run);
    if (!run.playback) {
      note.textContent = "";
      status.playing = null;
      return;
    }
    note.textContent = code === null
      ? "The recording's game stopped."
      : `The recording has ended: its game ended with exit code ${code} at ` +
        `${seconds(status.endedAtMs)} of game time.`;
  });

  function stamp() {
    const now = new Date();
    const two = (n) => String(n).padStart(2, "0");
    return `${now.getFullYear()}-${two(now.getMonth() + 1)}-${two(now.getDate())}-` +
           `${two(now.getHours())}${two(now.getMinutes())}${two(now.getSeconds())}`;
  }

  saveButton.addEventListener("click", () => {
    saveButton.blur();
    if (!session) return;
    const bytes = session.bytes || session.read();
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([bytes], { type: "text/plain" }));
    link.download = `${session.edition || "kelvo"}-${stamp()}.txt`;
    document.body.appendChild(link);
    link.click();
    link.remove();
    // The browser reads the bytes for the download after the click; a minute is ample.
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  });

  playButton.addEventListener("click", () => {
    playButton.blur();
    fileInput.click();
  });

  fileInput.addEventListener("change", () => {
    const file = fileInput.files[0];
    fileInput.value = "";
    if (!file) return;
    if (file.size > LARGEST_BYTES) {
      status.refused = "too large";
      runs.say(`This recording cannot be played: ${file.name} is larger than ` +
               `${LARGEST_BYTES >> 20} MiB, too much for a recording.`);
      return;
    }
    file.arrayBuffer().then(
      (buffer) => runs.playRecording(new Uint8Array(buffer)),
      (why) => runs.say(`The recording ${file.name} could not be read (${why}).`));
  });

  // A recording can be played once the game's module is there.
  window.addEventListener("kelvo-loaded", () => {
    playButton.disabled = false;
  });
})();

// Recordings in the page, in headless Chromium: a session played on the page and saved through
// its button replays headless to the same end, and recordings from elsewhere (the desktop
// game's --record, a script held here) play on the page to the end the replay runner reaches.
//   KELVO_WEB_PAGE  the built page's folder (build-web/page)
//   KELVO_REPLAY    the desktop build's replay runner (build/bin/kelvo-replay)
//   KELVO_GAME      the desktop game (by default build/game/kelvo beside the runner's build)
"use strict";

const assert = require("node:assert/strict");
const { spawn, spawnSync } = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { describe, test } = require("node:test");

const driver = require("../../tools/web/page_driver");
const screens = require("./runner_screens");

const pageDir = path.resolve(process.env.KELVO_WEB_PAGE || "build-web/page");
const replayProgram = path.resolve(process.env.KELVO_REPLAY || "build/bin/kelvo-replay");
const gameProgram = path.resolve(process.env.KELVO_GAME ||
                                 path.join(path.dirname(replayProgram), "..", "game", "kelvo"));

// Where the recordings and the screens are left for a person to look at.
const shots = fs.mkdtempSync(path.join(os.tmpdir(), "kelvo-recordings-test-"));

// The progress file of a player who chose the light red crosshair, and the same in hex.
const LIGHT_RED_PROGRESS = "12\r\n1\r\n0\r\n";
const hex = (text) => Buffer.from(text, "latin1").toString("hex");

// Plays `recording` in the replay runner, to the game's end and a look at what it left; the
// runner's log, its exit status, the state report and the last screen.
function replayToEnd(name, recording) {
  const folder = path.join(shots, `replay-${name}`);
  fs.mkdirSync(folder, { recursive: true });
  const script = path.join(folder, "recording.txt");
  fs.writeFileSync(script, Buffer.concat([Buffer.from(recording),
                                          Buffer.from("until exit\nshot end.png\nstate end.txt\n")]));
  const run = spawnSync(replayProgram, ["--out", folder, script],
                        { cwd: folder, encoding: "utf8", stdio: ["ignore", "pipe", "pipe"] });
  return { log: run.stdout + run.stderr, status: run.status,
           screen: driver.readPng(path.join(folder, "end.png")),
           state: fs.readFileSync(path.join(folder, "end.txt"), "utf8") };
}

// What the page's run left: its exit code, the game time of the end, the state report and the
// canvas, which also goes into the shots folder.
async function pageEnd(page, name) {
  await driver.waitForState(page, "ended", 60000);
  const status = await page.evaluate("window.kelvo");
  const screen = await driver.screenPixels(page);
  driver.writePng(path.join(shots, `page-${name}-end.png`), screen);
  return { status, screen };
}

// The page's end is the runner's: the same exit at the same millisecond, the same state report
// to the last field, the same screen to the last pixel.
function assertSameEnd(name, pageSide, runner) {
  assert.equal(runner.log, `exit ${pageSide.status.exitCode} at ${pageSide.status.endedAtMs} ms\n`,
               name);
  assert.equal(pageSide.status.endState, runner.state, name);
  const { count, first } = driver.difference(pageSide.screen, runner.screen);
  assert.equal(count, 0, `${name}: ${count} pixels differ, the first at ${first} (see ${shots})`);
}

// The whole page as a person sees it, buttons and all, left as a PNG in the shots folder.
async function pagePicture(page, name) {
  const { data } = await page.send("Page.captureScreenshot", { format: "png" });
  fs.writeFileSync(path.join(shots, `${name}.png`), Buffer.from(data, "base64"));
}

// Hands `file` to the page's recording chooser, as a person picks it in the file dialog.
async function chooseRecording(page, file) {
  const { root } = await page.send("DOM.getDocument");
  const { nodeId } = await page.send("DOM.querySelector",
                                     { nodeId: root.nodeId, selector: "#recording-file" });
  await page.send("DOM.setFileInputFiles", { nodeId, files: [file] });
}

const messages = screens.messages;

async function clickButton(page, selector) {
  await page.waitFor(`document.querySelector('${selector}:not([disabled])')`, 20000,
                     `offered ${selector}`);
  const spot = await page.evaluate(`(() => {
    const r = document.querySelector('${selector}').getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  })()`);
  await page.move(spot.x, spot.y);
  await page.press(spot.x, spot.y);
  await page.release(spot.x, spot.y);
}

// Saves the session through the button and returns the file the browser downloaded.
async function saveRecording(page, name) {
  const folder = path.join(shots, `download-${name}`);
  fs.mkdirSync(folder);
  await served.browser.send("Browser.setDownloadBehavior", {
    behavior: "allow", downloadPath: folder, browserContextId: page.browserContextId,
    eventsEnabled: true });
  const done = served.browser.waitForEvent("Browser.downloadProgress", undefined, 20000,
                                    (p) => p.state === "completed" || p.state === "canceled");
  await clickButton(page, "#save-recording");
  assert.equal((await done).state, "completed", "the download");
  const files = fs.readdirSync(folder);
  assert.equal(files.length, 1, `downloaded ${files}`);
  assert.match(files[0], /^kelvo-\d{4}-\d\d-\d\d-\d{6}\.txt$/);
  return fs.readFileSync(path.join(folder, files[0]));
}

// The runner's screens on the way into the Iraq mission, each the moment to click on: the menu,
// and the two briefing pages that a click at the menu's button opens and turns.
const IRAQ_BUTTON = [360, 250];
function iraqScreens() {
  const folder = path.join(shots, "replay-iraq");
  fs.mkdirSync(folder);
  const script = path.join(folder, "script.txt");
  fs.writeFileSync(script, ["wait 11200", "shot menu.png", `click left ${IRAQ_BUTTON.join(" ")}`,
                            "wait 500", "shot first.png", "click left", "wait 500",
                            "shot second.png", "close", ""].join("\n"));
  const run = spawnSync(replayProgram, ["--out", folder, script], { encoding: "utf8" });
  assert.equal(run.status, 0, run.stdout + run.stderr);
  return ["menu", "first", "second"].map((name) => driver.readPng(path.join(folder, `${name}.png`)));
}

function showingScreen(page, expected, what) {
  return driver.waitForScreen(page, (pixels) => driver.difference(pixels, expected).count === 0,
                              30000, what);
}

// A pixel of the screen that shows which part of the run is on: the battle's sky, the title
// bar of the hall of fame's question for a name.
const SKY = [10, 10, 0x00AAAA];
const NAME_QUESTION = [235, 217, 0x0000AA];
function showing(page, [x, y, rgb], what) {
  return driver.waitForScreen(page, (pixels) => driver.rgbAt(pixels, x, y) === rgb, 30000, what);
}

const served = screens.servedPage(pageDir, shots);

describe("a session played on the page", () => {
  test("saved through the button, replays headless to the same end", { timeout: 120000 },
       async () => {
    const page = await driver.newPage(served.browser);
    await page.goto(served.server.url);
    await page.waitFor("document.querySelector('#play-recording:not([disabled])')", 20000,
                       "offered to play a recording");
    assert.equal(await page.evaluate("document.getElementById('save-recording').disabled"),
                 true, "a recording to save before anything was played");
    await pagePicture(page, "page-before");
    // The Iraq mission from the menu, its two briefing pages, shots in the battle until a key
    // breaks it off, and a name for the hall of fame: the clock's random draws, clicks, keys
    // and typing, and both of the game's files written.
    await driver.startGame(page, null);
    for (const [i, screen] of iraqScreens().entries()) {
      await showingScreen(page, screen, `the way into the mission, screen ${i + 1}`);
      await driver.click(page, ...IRAQ_BUTTON);
    }
    await showing(page, SKY, "the battle");
    for (const [x, y] of [[320, 240], [450, 230], [200, 280], [500, 300]]) {
      await driver.moveTo(page, x - 20, y - 10);
      await driver.click(page, x, y);
      await driver.sleep(300);
    }
    await driver.key(page, "x");
    await showing(page, NAME_QUESTION, "the question for a name");
    await pagePicture(page, "page-playing");
    const sofar = await saveRecording(page, "so-far");
    for (const letter of "Eva") await driver.key(page, letter);
    await driver.key(page, "Enter");
    await driver.sleep(2000);
    await driver.key(page, "x");
    const played = await pageEnd(page, "played");
    assert.equal(played.status.exitCode, 0);
    const saved = await saveRecording(page, "ended");
    await pagePicture(page, "page-ended");

    // The file is the desktop's --record script, written as the session went on.
    const text = saved.toString("latin1");
    assert.match(text, /^version 1\n# A session of kelvo[^\n]*\nprogram kelvo\n/);
    assert.match(text, /\nclock \d\d:\d\d:\d\d\.\d\d\nfile config kelvo\.cfg none\n/);
    assert.match(text, /\nfile game Hiscores\.dat none\n/);
    assert.match(text, /\nkey E\nwait \d+\nkey v\n/);
    assert.ok(saved.subarray(0, sofar.length).equals(sofar), "the session so far leads the whole");
    assert.ok(sofar.length < saved.length);

    assertSameEnd("the saved session", played, replayToEnd("saved", saved));
    assert.match(played.status.endState, /\nscore=\d+\n/);
  });
});

// A session of the desktop game, recorded as --record records it: the game runs on SDL's dummy
// drivers from folders of its own, its progress file the light red one, and ends as a closed
// window ends it (SDL takes SIGTERM for a close) while the logo still plays.
async function desktopRecording() {
  const folder = path.join(shots, "desktop");
  fs.mkdirSync(path.join(folder, "config", "kelvo"), { recursive: true });
  fs.writeFileSync(path.join(folder, "config", "kelvo", "kelvo.cfg"), LIGHT_RED_PROGRESS);
  const file = path.join(folder, "recording.txt");
  const game = spawn(gameProgram, ["--record", file], {
    stdio: "ignore",
    env: { ...process.env, SDL_VIDEODRIVER: "dummy", SDL_AUDIODRIVER: "dummy",
           XDG_CONFIG_HOME: path.join(folder, "config"),
           XDG_DATA_HOME: path.join(folder, "data") } });
  const ended = new Promise((resolve) => game.on("exit", resolve));
  await driver.sleep(4000);
  game.kill("SIGTERM");
  assert.equal(await ended, 0, "the desktop game's end");
  return file;
}

// A recording written by hand: the plain-ASCII edition at a clock of its own, from a player's
// light red progress file, every kind of input line, into the Iraq battle, then broken off, a
// name typed for the hall of fame and the game ended by a key.
const HELD = [
  "version 1", "# A session written for the page's test", "program kelvobhc",
  "clock 07:45:12.34", `file config kelvo.cfg ${hex(LIGHT_RED_PROGRESS)}`,
  "file game Hiscores.dat none",
  "wait 11000", "mouse 200 200", "wait 40", "mouse 360 250", "press left", "wait 60",
  "release left", "wait 500", "click left", "wait 300", "click left 100 100", "wait 2000",
  "click left 320 240", "wait 700", "click right 450 230", "wait 500", "press left", "wait 30",
  "release left", "wait 900", "key x", "wait 4500", "type Adam", "key Enter", "wait 2500",
  "key x",
];

describe("recordings from elsewhere play on the page", () => {
  test("to the end the replay runner reaches, the player's input ignored",
       { timeout: 120000 }, async () => {
    const held = path.join(shots, "held.txt");
    fs.writeFileSync(held, HELD.join("\n") + "\n");
    const recordings = [["desktop", await desktopRecording()], ["held", held]];
    await Promise.all(recordings.map(async ([name, file]) => {
      const page = await driver.newPage(served.browser);
      // The held one is chosen while the player plays a game of his own, which it replaces.
      if (name === "held") {
        await driver.startGame(page, served.server.url);
      } else {
        await page.goto(served.server.url);
      }
      await page.waitFor("document.querySelector('#play-recording:not([disabled])')", 20000,
                         "offered to play a recording");
      await chooseRecording(page, file);
      await page.waitFor("window.kelvo.playing", 20000, `played ${name}`);
      await driver.sleep(1500);
      await pagePicture(page, `page-playing-${name}`);
      // A key that would end the game in its menu, and clicks everywhere: none reaches it.
      for (const [x, y] of [[100, 100], [300, 250], [600, 400]]) await driver.click(page, x, y);
      await driver.key(page, "x");
      const played = await pageEnd(page, name);
      await pagePicture(page, `page-played-${name}`);
      const runner = replayToEnd(name, fs.readFileSync(file));
      assertSameEnd(name, played, runner);
      assert.match(played.status.endState, /\ncrosshairColour=12\n/, name);
      assert.match(await page.evaluate("document.getElementById('recording-note').textContent"),
                   /The recording has ended: its game ended with exit code 0 at/, name);
      assert.equal(await page.evaluate("document.getElementById('overlay').hidden"), false);
      assert.deepEqual(await messages(page), [], name);
      if (name !== "held") return;
      // The player's own game, given up for the recording, is still there to save; and the
      // recording's hall of fame, written as it played, was never kept for the player.
      const own = (await saveRecording(page, "given-up")).toString("latin1");
      assert.match(own, /^version 1\n[^\n]*\nprogram kelvo\n/);
      assert.doesNotMatch(own, /\nkey x\n/);
      await driver.startGame(page, null);
      const next = (await saveRecording(page, "after-recording")).toString("latin1");
      assert.doesNotMatch(next, new RegExp(`\nfile config kelvo\\.cfg ${hex(LIGHT_RED_PROGRESS)}\n`));
      assert.match(next, /\nfile game Hiscores\.dat none\n/);
    }));
  });
});

// Files the page does not play, each with the words its message must hold.
const HEADER = "version 1\nprogram kelvo\nclock 10:00:00.00\n";
const BAD = [
  ["a line no script has", `${HEADER}wait 100\nwait soon\n`, /line 5: wait takes the milliseconds/],
  ["a look written outside", `${HEADER}wait 100\nshot ../../outside.png\n`,
   /line 5: shot writes into the out folder, and none is given/],
  ["a start file on a path", `${HEADER}file game ../kelvo.cfg none\n`,
   /line 4: file takes a plain file name/],
  ["a start file the game does not start from", `${HEADER}file game EGAVGA.BGI 00\n`,
   /line 4: a recording starts from config kelvo\.cfg and game Hiscores\.dat only, not game EGAVGA\.BGI/],
  ["the uninstaller", "version 1\nprogram uninstall\n", /session of the uninstaller/],
  ["a newer format", "version 2\nkey x\n", /line 1: the script is of version 2, newer than/],
  ["the runner's player", `${HEADER}wait 11000\nbot on\n`, /line 5: bot is kelvo-replay's own player/],
  ["a wait on the state", `${HEADER}until activeSlots=4\n`, /line 4: until waits on the game's state/],
  ["bytes that are no text", "\x00\x01\xff\xfe\n", /line 1: unknown command "\\x00\\x01\\xff\\xfe"/],
];

describe("a file the page does not play", () => {
  test("is refused with a message, and the game being played goes on", { timeout: 90000 },
       async () => {
    const page = await driver.newPage(served.browser);
    await page.addScriptBeforeLoad(
      "globalThis.given = []; globalThis.kelvoKeyGiven = (char) => given.push(char);");
    await driver.startGame(page, served.server.url);
    const folder = path.join(shots, "bad");
    fs.mkdirSync(folder);
    const said = [];
    for (const [i, [name, text, expected]] of BAD.entries()) {
      const file = path.join(folder, `${name.replaceAll(" ", "-")}.txt`);
      fs.writeFileSync(file, Buffer.from(text, "latin1"));
      await chooseRecording(page, file);
      await page.waitFor(`document.querySelectorAll("#messages p").length > ${said.length}`,
                         20000, `refused ${name}`);
      said.push(...(await messages(page)).slice(said.length));
      assert.equal(said.length, i + 1, `${name}: one message for it`);
      assert.match(said[said.length - 1], /^This recording cannot be played: /, name);
      assert.match(said[said.length - 1], expected, name);
    }
    // Too large a file is refused before it is read.
    const large = path.join(folder, "large.txt");
    fs.writeFileSync(large, "");
    fs.truncateSync(large, 64 * 1024 * 1024 + 1);
    await chooseRecording(page, large);
    await page.waitFor(`document.querySelectorAll("#messages p").length > ${said.length}`, 20000,
                       "refused the large file");
    assert.match((await messages(page)).pop(), /larger than 64 MiB/);
    await pagePicture(page, "page-refused");
    const status = await page.evaluate("window.kelvo");
    assert.equal(status.state, "running");
    assert.equal(status.playing, null);
    // The game still takes the player's keys.
    await driver.key(page, "x");
    await page.waitFor("given.includes(120)", 5000, "gave the game its key");
  });
});

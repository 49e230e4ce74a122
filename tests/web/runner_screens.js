// What the page's tests check the page against: the desktop build's replay runner plays the
// same steps (the logo, the title and the menu, the settings window and a crosshair colour
// chosen in it, a run that starts with that colour kept, or any script), and the page must show
// each screen exactly. Also each test file's one server of the built page and one browser.
//   KELVO_REPLAY  the desktop build's replay runner (build/bin/kelvo-replay)
"use strict";

const assert = require("node:assert/strict");
const { spawnSync } = require("node:child_process");
const fs = require("node:fs");
const path = require("node:path");
const { after, before } = require("node:test");

const driver = require("../../tools/web/page_driver");

const replayProgram = path.resolve(process.env.KELVO_REPLAY || "build/bin/kelvo-replay");

// On the menu: the settings button, and the light red square of the settings window.
const SETTINGS_BUTTON = [144, 250];
const LIGHT_RED_SQUARE = [355, 222];
const LIGHT_RED = 12;

// Runs the desktop game through the replay runner in `folder`; `lines` may name shots and state
// reports, which come back read, by name: a shot as its pixels, a report as its fields. The
// progress file, when given, is the run's starting one. A run that `stops` leaves the game
// waiting until the runner's time limit (`maxTime` seconds, or its own) stops it; any other run
// ends the game.
function replay(folder, lines, { program = "kelvo", progress = null, stops = false,
                                 maxTime = null } = {}) {
  const config = path.join(folder, "config");
  fs.mkdirSync(config, { recursive: true });
  if (progress) fs.writeFileSync(path.join(config, "kelvo.cfg"), progress);
  const script = path.join(folder, "script.txt");
  fs.writeFileSync(script, lines.join("\n") + "\n");
  const limit = maxTime === null ? [] : ["--max-time", String(maxTime)];
  const run = spawnSync(replayProgram, ["--program", program, "--config-dir", config, "--out",
                                        folder, ...limit, script],
                        { cwd: folder, encoding: "utf8", stdio: ["ignore", "pipe", "pipe"] });
  assert.equal(run.status, stops ? 3 : 0,
               `the runner in ${folder}: ${run.stdout}${run.stderr}`);
  const looks = {};
  for (const line of lines) {
    const shot = /^shot (\S+)\.png$/.exec(line);
    if (shot) looks[shot[1]] = driver.readPng(path.join(folder, `${shot[1]}.png`));
    const state = /^state (\S+)\.txt$/.exec(line);
    if (state) {
      const text = fs.readFileSync(path.join(folder, `${state[1]}.txt`), "utf8");
      looks[state[1]] = Object.fromEntries(text.split("\n").filter(Boolean).map((field) => {
        const at = field.indexOf("=");
        return [field.slice(0, at), field.slice(at + 1)];
      }));
    }
  }
  return looks;
}

// The desktop's screens, played into `folder`: the title once drawn whole, the menu after it,
// the settings window opened by a click, the menu after a click on the light red square, the
// title and menu of a run that starts with light red kept, and those of each of `programs`.
function desktopScreens(folder, programs = []) {
  const menu = ["wait 10400", "shot title.png", "wait 800", "shot menu.png"];
  const steps = replay(path.join(folder, "settings"), [
    ...menu, `click left ${SETTINGS_BUTTON.join(" ")}`, "wait 500", "shot settings.png",
    `click left ${LIGHT_RED_SQUARE.join(" ")}`, "wait 500", "shot chosen.png", "key x"]);
  const kept = replay(path.join(folder, "kept"), [...menu, "key x"],
                      { progress: `${LIGHT_RED}\r\n1\r\n0\r\n` });
  const editions = {};
  for (const program of programs) {
    editions[program] = replay(path.join(folder, program), [...menu, "key x"], { program });
  }
  return { ...steps, keptTitle: kept.title, keptMenu: kept.menu, editions };
}

// Waits until the canvas shows `expected` exactly, and leaves what it showed in `folder`. On a
// timeout the page's last screen is left there beside the desktop's, and the error says how
// many pixels differ, where the first one lies, and what the page last logged.
async function expectScreen(page, expected, name, ms, folder) {
  let last = null;
  try {
    last = await driver.waitForScreen(page, (pixels) => {
      last = pixels;
      return driver.difference(pixels, expected).count === 0;
    }, ms, name);
  } catch (error) {
    const pixels = error.pixels || last;
    if (!pixels) throw error;
    driver.writePng(path.join(folder, `page-${name}.png`), pixels);
    driver.writePng(path.join(folder, `desktop-${name}.png`), expected);
    const { count, first } = driver.difference(pixels, expected);
    assert.fail(`${name}: the page's screen never matched the desktop's within ${ms} ms; ` +
                `${count} pixels differ, the first at ${first} (see ${folder})\n` +
                page.console.slice(-10).join("\n"));
  }
  driver.writePng(path.join(folder, `page-${name}.png`), last);
}

// From the click on an edition (the page opened at `url`, or reloaded) to the menu: the logo
// plays, the title is drawn whole, the menu.
async function playToMenu(page, url, { title, menu }, name, folder, edition = "kelvo") {
  await driver.startGame(page, url, edition);
  await expectScreen(page, title, `${name}-title`, 20000, folder);
  await expectScreen(page, menu, `${name}-menu`, 5000, folder);
}

async function chooseLightRed(page, screens, folder) {
  await driver.click(page, ...SETTINGS_BUTTON);
  await expectScreen(page, screens.settings, "settings", 5000, folder);
  await driver.click(page, ...LIGHT_RED_SQUARE);
  await expectScreen(page, screens.chosen, "chosen", 5000, folder);
}

// The messages the page shows beside the game.
function messages(page) {
  return page.evaluate(`Array.from(document.querySelectorAll("#messages p"),
                                   (p) => p.textContent)`);
}

// A test file's server of the page built in `pageDir` and its browser, opened before its first
// test and closed after its last, which says what it left in `folder`.
function servedPage(pageDir, folder) {
  const served = { server: null, browser: null };
  before(async () => {
    assert.ok(fs.existsSync(path.join(pageDir, "kelvo.wasm")), `no page built in ${pageDir}`);
    served.server = await driver.serve(pageDir);
    served.browser = driver.launch();
  });
  after(async () => {
    if (served.browser) await served.browser.close();
    if (served.server) await served.server.close();
    console.log(`# screens left in ${folder}`);
  });
  return served;
}

module.exports = { LIGHT_RED, replay, desktopScreens, expectScreen, playToMenu, chooseLightRed,
                   messages, servedPage };

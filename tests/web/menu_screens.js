// What the page's newer tests check the page's screens against: the desktop build's replay
// runner plays the logo, the title and the menu, the settings window and a crosshair colour
// chosen in it, and a run that starts with that colour kept; the page must show each exactly.
//   KELVO_REPLAY  the desktop build's replay runner (build/bin/kelvo-replay)
"use strict";

const assert = require("node:assert/strict");
const { spawnSync } = require("node:child_process");
const fs = require("node:fs");
const path = require("node:path");

const driver = require("../../tools/web/page_driver");

const replayProgram = path.resolve(process.env.KELVO_REPLAY || "build/bin/kelvo-replay");

// On the menu: the settings button, and the light red square of the settings window.
const SETTINGS_BUTTON = [144, 250];
const LIGHT_RED_SQUARE = [355, 222];
const LIGHT_RED = 12;

function replay(folder, lines, progress = null) {
  const config = path.join(folder, "config");
  fs.mkdirSync(config, { recursive: true });
  if (progress) fs.writeFileSync(path.join(config, "kelvo.cfg"), progress);
  const script = path.join(folder, "script.txt");
  fs.writeFileSync(script, lines.join("\n") + "\n");
  const run = spawnSync(replayProgram, ["--config-dir", config, "--out", folder, script],
                        { cwd: folder, encoding: "utf8", stdio: ["ignore", "pipe", "pipe"] });
  assert.equal(run.status, 0, `the runner: ${run.stdout}${run.stderr}`);
  const looks = {};
  for (const line of lines) {
    const shot = /^shot (\S+)\.png$/.exec(line);
    if (shot) looks[shot[1]] = driver.readPng(path.join(folder, `${shot[1]}.png`));
  }
  return looks;
}

// The desktop's screens, played into `folder`.
function desktopScreens(folder) {
  const menu = ["wait 10400", "shot title.png", "wait 800", "shot menu.png"];
  const steps = replay(path.join(folder, "settings"), [
    ...menu, `click left ${SETTINGS_BUTTON.join(" ")}`, "wait 500", "shot settings.png",
    `click left ${LIGHT_RED_SQUARE.join(" ")}`, "wait 500", "shot chosen.png", "key x"]);
  const kept = replay(path.join(folder, "kept"), [...menu, "key x"],
                      `${LIGHT_RED}\r\n1\r\n0\r\n`);
  return { ...steps, keptTitle: kept.title, keptMenu: kept.menu };
}

// Waits until the canvas shows `expected` exactly; on a timeout the page's last screen is left
// in `folder` beside the desktop's, and the error says how many pixels differ.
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

// From the click on an edition (the page opened at `url`, or reloaded) to the menu.
async function playToMenu(page, url, { title, menu }, name, folder) {
  await driver.startGame(page, url);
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

module.exports = { desktopScreens, expectScreen, playToMenu, chooseLightRed, messages };

// Plays the Iraq mission in the built page as a player with eyes on its canvas would, through
// the page's browser driver, and leaves what it saw as PNG files for a person to look at: the
// menu, the two briefing pages, the battle (it shoots whatever stands out from sky, sand and
// sandbags), the bomber's warning, the bomber (it shoots each engine that is not burning yet),
// the leader's letter or the message of a defeat, and the hall of fame asking for a name and
// showing it. Then a second run after a reload, broken off by a key at once, whose hall of fame
// must still hold the first run's name: the page kept it.
//   node tools/web/play_iraq.js [PAGE_DIR] [SHOTS_DIR]
// PAGE_DIR is the built page (build-web/page); the pictures go to SHOTS_DIR (a new folder under
// the system's temporary folder unless given). Takes about three minutes.
"use strict";

const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");

const driver = require("./page_driver");

const pageDir = path.resolve(process.argv[2] || "build-web/page");
const shots = process.argv[3] ? path.resolve(process.argv[3])
                              : fs.mkdtempSync(path.join(os.tmpdir(), "kelvo-iraq-"));
fs.mkdirSync(shots, { recursive: true });

const IRAQ_BUTTON = [360, 250];
const PAGE_TURN = [320, 300];
const DIALOG_OK = [320, 284];
const SKY = 0x00aaaa, BLACK = 0x000000, YELLOW = 0xffff55, BROWN = 0xaa5500;
const LIGHT_RED = 0xff5555, LIGHT_CYAN = 0x55ffff, BLUE = 0x0000aa;
// The horizon, and the strip along it that is never a target.
const HORIZON = 258;
const BATTLE_MS = 360000;

let shotNumber = 0;
async function look(page, name) {
  const file = path.join(shots, `${String(shotNumber++).padStart(3, "0")}-${name}.png`);
  driver.writePng(file, await driver.screenPixels(page));
}

function log(...words) {
  console.log(new Date().toISOString().slice(11, 19), ...words);
}

// Middles of the 16×16 cells that hold at least 12 pixels of something other than the sky,
// the sand and the sandbags, the fullest first; the crosshair's own square around (`px`, `py`)
// left out.
function targets(pixels, px, py) {
  const cells = new Map();
  for (let y = 12; y < 380; ++y) {
    for (let x = 0; x < 640; ++x) {
      if (Math.abs(x - px) < 14 && Math.abs(y - py) < 14) continue;
      if (Math.abs(y - HORIZON) <= 4) continue;
      const c = driver.rgbAt(pixels, x, y);
      if (y < HORIZON ? c === SKY : (c === BLACK || c === YELLOW || c === BROWN)) continue;
      const key = `${x >> 4},${y >> 4}`;
      const cell = cells.get(key) || { n: 0, sx: 0, sy: 0 };
      cell.n++;
      cell.sx += x;
      cell.sy += y;
      cells.set(key, cell);
    }
  }
  return [...cells.values()].filter((c) => c.n >= 12).sort((a, b) => b.n - a.n)
    .map((c) => [Math.round(c.sx / c.n), Math.round(c.sy / c.n)]);
}

// The bomber's engines. Each pod under its wings is a box of black edges 20 pixels wide and 12
// high with two engines in it, 8 pixels apart.
function engines(pixels) {
  const found = [];
  for (let y = 60; y < HORIZON; ++y) {
    let run = 0;
    for (let x = 0; x <= 640; ++x) {
      if (x < 640 && driver.rgbAt(pixels, x, y) === BLACK) {
        ++run;
        continue;
      }
      if (run >= 18 && run <= 24 && driver.rgbAt(pixels, x - run, y - 11) === BLACK) {
        found.push([x - run + 5, y - 6], [x - run + 13, y - 6]);
      }
      run = 0;
    }
  }
  return found;
}

function burning(pixels, [x, y]) {
  let fire = 0;
  for (let dy = -3; dy <= 3; ++dy) {
    for (let dx = -3; dx <= 3; ++dx) {
      const c = driver.rgbAt(pixels, x + dx, y + dy);
      if (c === LIGHT_RED || c === YELLOW) ++fire;
    }
  }
  return fire >= 3;
}

function skyShown(pixels) {
  let sky = 0;
  for (let x = 0; x < 640; x += 8) sky += driver.rgbAt(pixels, x, 100) === SKY;
  return sky > 40;
}

function dialogShown(pixels) {
  return driver.rgbAt(pixels, 100, 207) === BLUE && driver.rgbAt(pixels, 500, 207) === BLUE;
}

// The leader's letter: light cyan writing in the cleared sky.
function letterShown(pixels) {
  let writing = 0;
  for (let y = 20; y < HORIZON; y += 2) {
    for (let x = 0; x < 640; x += 2) writing += driver.rgbAt(pixels, x, y) === LIGHT_CYAN;
  }
  return writing > 300;
}

// A quick shot: the bomber leaves no time for a person's slow click.
async function shoot(page, x, y) {
  const spot = await driver.pageSpot(page, x, y);
  await page.move(spot.x, spot.y);
  await page.press(spot.x, spot.y);
  await driver.sleep(60);
  await page.release(spot.x, spot.y);
}

async function toTheBattle(page, url) {
  await driver.startGame(page, url, "kelvo");
  await driver.sleep(12000);
  await look(page, "menu");
  await driver.click(page, ...IRAQ_BUTTON);
  await driver.sleep(1500);
  await look(page, "briefing-1");
  await driver.click(page, ...PAGE_TURN);
  await driver.sleep(1500);
  await look(page, "briefing-2");
  await driver.click(page, ...PAGE_TURN);
  await driver.sleep(1000);
}

// From the first wave to whatever ends the battle; returns when the sky is gone.
async function fight(page) {
  let px = 320, py = 240, lastLook = Date.now(), fired = 0, round = 0, dialogs = 0;
  let phase = "battle", lastEngine = null;
  const end = Date.now() + BATTLE_MS;
  while (Date.now() < end) {
    if ((await page.evaluate("window.kelvo.state")) !== "running") break;
    const pixels = await driver.screenPixels(page);
    if (Date.now() - lastLook > (phase === "battle" ? 10000 : 1500)) {
      await look(page, phase);
      lastLook = Date.now();
    }
    if (dialogShown(pixels)) {
      log("a message");
      await look(page, `message-${++dialogs}`);
      await driver.click(page, ...DIALOG_OK);
      phase = "bomber";
      await driver.sleep(500);
      continue;
    }
    if (!skyShown(pixels)) break;
    if (phase === "bomber") {
      // The crosshair over a pod hides its edges: the engine last shot at stays a target.
      const seen = engines(pixels);
      if (lastEngine && seen.length && !seen.some(([x, y]) => x === lastEngine[0] && y === lastEngine[1])) {
        seen.push(lastEngine);
      }
      const aims = seen.filter((engine) => !burning(pixels, engine));
      if (aims.length) {
        lastEngine = aims[round++ % aims.length];
        await shoot(page, ...lastEngine);
        ++fired;
      } else if (letterShown(pixels)) {
        log("the leader's letter");
        await look(page, "letter");
        await driver.sleep(3000);
        await driver.click(page, ...DIALOG_OK);
        await driver.sleep(1500);
      } else {
        await driver.sleep(100);
      }
      continue;
    }
    const aims = targets(pixels, px, py);
    if (aims.length) {
      [px, py] = aims[0];
      await driver.click(page, px, py);
      ++fired;
    } else {
      await driver.sleep(50);
    }
  }
  log(`the battle is over after ${fired} shots`);
}

// The hall of fame asks for a name; it is typed as a Czech keyboard types it.
async function signHallOfFame(page, letters, name) {
  await look(page, `${name}-asked`);
  for (const [key, code] of letters) {
    await page.key(key, code, key, 0);
    await driver.sleep(150);
  }
  await driver.sleep(500);
  await look(page, `${name}-typed`);
  await driver.key(page, "Enter");
  await driver.sleep(2000);
  await look(page, `${name}-table`);
  await driver.key(page, "x");
  await driver.waitForState(page, "ended", 5000);
}

(async () => {
  const server = await driver.serve(pageDir);
  const browser = driver.launch();
  try {
    const page = await driver.newPage(browser);
    await toTheBattle(page, server.url);
    await fight(page);
    await driver.sleep(1000);
    await signHallOfFame(page, [["J", "KeyJ"], ["i", "KeyI"], ["ř", "Digit5"], ["í", "Digit9"]],
                         "fame");
    log("first run ended with", await page.evaluate("window.kelvo.exitCode"));

    await toTheBattle(page, null);
    await driver.sleep(2000);
    await driver.key(page, "x");
    await driver.sleep(4000);
    await signHallOfFame(page, [["E", "KeyE"], ["v", "KeyV"], ["a", "KeyA"]], "second-fame");
    log("second run ended with", await page.evaluate("window.kelvo.exitCode"));
    const said = await page.evaluate(
      `Array.from(document.querySelectorAll("#messages p"), (p) => p.textContent)`);
    if (said.length) log("the page said:", said.join(" / "));
  } finally {
    await browser.close();
    await server.close();
    log(`what the page showed is in ${shots}`);
  }
})().catch((error) => {
  console.error(error);
  process.exitCode = 1;
});

// The game's page in headless Chromium, played as a person plays it, its screens compared pixel
// for pixel with the desktop build's replay runner playing the same steps.
//   KELVO_WEB_PAGE  the built page's folder (build-web/page)
//   KELVO_REPLAY    the desktop build's replay runner (build/bin/kelvo-replay)
"use strict";

const assert = require("node:assert/strict");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { before, describe, test } = require("node:test");

const driver = require("../../tools/web/page_driver");

const pageDir = path.resolve(process.env.KELVO_WEB_PAGE || "build-web/page");

// Where the screens that the page and the runner showed are left for a person to look at.
const shots = fs.mkdtempSync(path.join(os.tmpdir(), "kelvo-page-test-"));

const screens = require("./runner_screens");
const served = screens.servedPage(pageDir, shots);

// The runner's run `name`, in a folder of its own among the shots.
function replay(name, lines, options) {
  return screens.replay(path.join(shots, `replay-${name}`), lines, options);
}

// The editions besides kelvo that the page offers, and the tab's title for each.
const OTHER_EDITIONS = [
  { program: "kelvobhc", title: "Kelvo BHC" },
  { program: "kelvoen", title: "Kelvo EN" },
];

// The desktop's screens (runner_screens.js's desktopScreens), the other editions' too.
let desktop;
before(() => {
  desktop = screens.desktopScreens(shots, OTHER_EDITIONS.map(({ program }) => program));
});

const expectScreen = (page, expected, name, ms) =>
  screens.expectScreen(page, expected, name, ms, shots);
const messages = screens.messages;

// From the click on an edition to the menu: the logo plays, the title is drawn whole, the menu.
async function playToMenu(page, seen, url = served.server.url, edition = "kelvo") {
  await screens.playToMenu(page, url, seen, seen.name, shots, edition);
}

const chooseLightRed = (page) => screens.chooseLightRed(page, desktop, shots);

// A menu left alone draws nothing on the canvas; the pointer moved over it is drawn.
async function expectIdleCanvas(page) {
  await page.evaluate(`(() => {
    const context = document.getElementById("screen").getContext("2d");
    const put = context.putImageData.bind(context);
    globalThis.draws = 0;
    context.putImageData = (...args) => { ++globalThis.draws; return put(...args); };
  })()`);
  await driver.sleep(1500);
  assert.equal(await page.evaluate("globalThis.draws"), 0, "the idle menu was drawn again");
  await driver.moveTo(page, 300, 300);
  await page.waitFor("globalThis.draws > 0", 2000, "drew the moved crosshair");
}

describe("the page plays as the desktop does", () => {
  test("from the logo to the menu, a crosshair colour chosen and kept across a reload",
       { timeout: 90000 }, async () => {
    const page = await driver.newPage(served.browser);
    await playToMenu(page, { name: "first", title: desktop.title, menu: desktop.menu });
    assert.equal(await page.evaluate("window.kelvo.storage"), "kept");
    await expectIdleCanvas(page);
    await chooseLightRed(page);
    // The tab goes away mid-run, as when a player closes it; the next run starts light red.
    await playToMenu(page, { name: "reloaded", title: desktop.keptTitle, menu: desktop.keptMenu },
                     null);
    assert.deepEqual(await messages(page), []);
    // A key in the menu ends the run, and the page offers another.
    await driver.key(page, "x");
    await driver.waitForState(page, "ended", 5000);
    assert.equal(await page.evaluate("window.kelvo.exitCode"), 0);
    assert.equal(await page.evaluate("document.getElementById('overlay').hidden"), false);
  });

  for (const { program, title } of OTHER_EDITIONS) {
    test(`the edition ${program}, chosen on the page`, { timeout: 60000 }, async () => {
      const page = await driver.newPage(served.browser);
      const screens = desktop.editions[program];
      await playToMenu(page, { name: program, title: screens.title, menu: screens.menu },
                       served.server.url, program);
      assert.equal(await page.evaluate("document.title"), title);
    });
  }
});

// The keys the game reads, each by its name in the runner's scripts and as the browser tells it
// (key, code, text, Windows key code, the modifiers held, the keypad). Ctrl+K comes first: at the
// start it opens the machine gun's question, which reads every other key and acts on none of
// them until Esc or Enter answers it, and those two come last.
const TYPED = [
  ["Ctrl+K", { key: "k", code: "KeyK", keyCode: 75, held: ["Control"] }],
  ["Up", { key: "ArrowUp", code: "ArrowUp", keyCode: 38 }],
  ["Down", { key: "ArrowDown", code: "ArrowDown", keyCode: 40 }],
  ["Left", { key: "ArrowLeft", code: "ArrowLeft", keyCode: 37 }],
  ["Right", { key: "ArrowRight", code: "ArrowRight", keyCode: 39 }],
  ["Space", { key: " ", code: "Space", text: " ", keyCode: 32 }],
  ["Backspace", { key: "Backspace", code: "Backspace", keyCode: 8 }],
  ["Tab", { key: "Tab", code: "Tab", keyCode: 9 }],
  ["Shift+Tab", { key: "Tab", code: "Tab", keyCode: 9, held: ["Shift"] }],
  ["F1", { key: "F1", code: "F1", keyCode: 112 }],
  ["F5", { key: "F5", code: "F5", keyCode: 116 }],
  ["Alt+J", { key: "j", code: "KeyJ", keyCode: 74, held: ["Alt"] }],
  ["X", { key: "X", code: "KeyX", text: "X", keyCode: 88, held: ["Shift"] }],
  // The key of 2 on a Czech layout.
  ["ě", { key: "ě", code: "Digit2", text: "ě", keyCode: 50 }],
  // The keypad's 4 with Num Lock off, then on.
  ["Left", { key: "ArrowLeft", code: "Numpad4", keyCode: 37, keypad: true }],
  ["4", { key: "4", code: "Numpad4", text: "4", keyCode: 100, keypad: true }],
  // Dispatched on the page: Chromium's renderer goes away on an Alt+F4 typed through DevTools,
  // and DevTools has no AltGr, which some systems report together with Alt.
  ["Alt+F4", { dispatched: { key: "F4", code: "F4", altKey: true } }],
  ["@", { dispatched: { key: "@", code: "KeyV", altKey: true, modifierAltGraph: true } }],
  ["Esc", { key: "Escape", code: "Escape", keyCode: 27 }],
  ["Enter", { key: "Enter", code: "Enter", text: "\r", keyCode: 13 }],
];

// The codes the game reads of key `name` typed in the runner: the start reads a key typed during
// the logo whole, so its last code stays in the game's lastKey; the title reads one code of the
// same key typed again, its first, which is 0 for an extended key. (The machine gun's question
// that Ctrl+K opens reads the second one without keeping it.)
function runnerCodes(name, index) {
  const looks = replay(`key-${index}`, ["wait 1000", `key ${name}`, "wait 500", "state whole.txt",
                                         `key ${name}`, "wait 500", "state first.txt"],
                       { stops: true });
  const last = Number(looks.whole.lastKey);
  const first = Number(looks.first.lastKey);
  if (first === 0) return [0, last];
  assert.equal(last, first, `the runner's ${name}: a character read twice`);
  return [first];
}

// The codes the game reads of a keystroke: its character, or 0 and the scan code after it.
function codesOf([char, scan]) {
  return char === 0 ? [0, scan] : [char];
}

// The red of the logo's first line, which the logo draws once it has thrown away the keys typed
// before it.
const LOGO_RED = [95, 119, 0xAA0000];

describe("the keys the game reads", () => {
  test("typed on the page, each reaches the game as the runner's key of the same name",
       { timeout: 60000 }, async () => {
    const expected = TYPED.map(([name], i) => `${name}: ${runnerCodes(name, i).join(" ")}`);
    const { question } = replay("question", ["wait 1000", "key Ctrl+K", "wait 1000",
                                             "shot question.png"], { stops: true });
    const page = await driver.newPage(served.browser);
    await page.addScriptBeforeLoad(
      "globalThis.given = []; globalThis.kelvoKeyGiven = (char, scan) => given.push([char, scan]);");
    await driver.startGame(page, served.server.url);
    const [x, y, red] = LOGO_RED;
    await driver.waitForScreen(page, (pixels) => driver.rgbAt(pixels, x, y) === red, 10000,
                               "the logo");
    const named = (keys) => keys.map((key, i) => `${TYPED[i] ? TYPED[i][0] : "more"}: ` +
                                                 codesOf(key).join(" "));
    for (const [i, [name, typed]] of TYPED.entries()) {
      if (typed.dispatched) {
        await driver.dispatchKey(page, typed.dispatched);
      } else {
        await driver.typeKey(page, typed);
      }
      const given = await page.waitFor(`given.length > ${i} && given`, 5000,
                                       `gave the game ${name}`);
      assert.deepEqual(named(given), expected.slice(0, given.length));
      if (name === "Ctrl+K") await expectScreen(page, question, "question", 5000);
    }
    assert.deepEqual(named(await page.evaluate("given")), expected);
  });
});

// Pages with a part of the browser taken away, each set up before the page's own scripts run.
async function pageWithout(setup) {
  const page = await driver.newPage(served.browser);
  await page.addScriptBeforeLoad(setup);
  return page;
}

describe("a browser that lacks something", () => {
  test("without WebAssembly the page says so and offers no game", { timeout: 30000 },
       async () => {
    const page = await pageWithout("delete globalThis.WebAssembly;");
    await page.goto(served.server.url);
    await page.waitFor("window.kelvo.state === 'unsupported'", 10000, "gave up");
    const said = await messages(page);
    assert.equal(said.length, 1);
    assert.match(said[0], /cannot run WebAssembly/);
    assert.equal(await page.evaluate(
      "Array.from(document.querySelectorAll('#choice button')).every((b) => b.disabled)"), true);
  });

  // Storage refused in each way a browser refuses it: no IndexedDB at all, a security error
  // (storage blocked for the site), a request that fails, a request never answered.
  const refusals = [
    ["missing", "Object.defineProperty(globalThis, 'indexedDB', { value: undefined });"],
    ["blocked", `Object.defineProperty(globalThis, 'indexedDB', { get() {
       throw new DOMException('access to storage is denied', 'SecurityError'); } });`],
    ["failing", `IDBFactory.prototype.open = function () {
       const request = { error: new DOMException('quota exceeded', 'QuotaExceededError') };
       setTimeout(() => request.onerror && request.onerror());
       return request; };`],
    ["silent", "IDBFactory.prototype.open = function () { return {}; };"],
  ];
  test("refused storage: the page says so and the game runs without saving",
       { timeout: 90000 }, async () => {
    await Promise.all(refusals.map(async ([name, setup]) => {
      const page = await pageWithout(setup);
      await playToMenu(page, { name: `refused-${name}`, title: desktop.title,
                               menu: desktop.menu });
      assert.equal(await page.evaluate("window.kelvo.storage"), "refused", name);
      const said = await messages(page);
      assert.equal(said.length, 1, name);
      assert.match(said[0], /refused the page its storage.*will not be kept/, name);
      if (name !== "blocked") return;
      // Settings still change for this run, and are gone after a reload.
      await chooseLightRed(page);
      await playToMenu(page, { name: "refused-reloaded", title: desktop.title,
                               menu: desktop.menu }, null);
    }));
  });

  test("storage that fails while the game saves: the page says so and the game goes on",
       { timeout: 60000 }, async () => {
    const page = await pageWithout(`
      const transaction = IDBDatabase.prototype.transaction;
      IDBDatabase.prototype.transaction = function (...args) {
        if (globalThis.storageBroken) throw new DOMException('disk full', 'QuotaExceededError');
        return transaction.apply(this, args);
      };`);
    await playToMenu(page, { name: "failing-save", title: desktop.title, menu: desktop.menu });
    await page.evaluate("globalThis.storageBroken = true");
    await chooseLightRed(page);
    assert.equal(await page.evaluate("window.kelvo.storage"), "failed");
    const said = await messages(page);
    assert.equal(said.length, 1);
    assert.match(said[0], /Saving failed \(disk full\)/);
    await driver.key(page, "x");
    await driver.waitForState(page, "ended", 5000);
  });

  // The speaker: its tones reach a working oscillator; audio refused or lost in each way leaves
  // the logo's tones unheard and the game going on to its menu, where a key still ends it.
  const recordTones = `
    globalThis.tones = [];
    globalThis.audioContexts = [];
    const Real = AudioContext;
    globalThis.AudioContext = class extends Real {
      constructor() { super(); audioContexts.push(this); }
      createOscillator() {
        const oscillator = super.createOscillator();
        const set = oscillator.frequency.setValueAtTime.bind(oscillator.frequency);
        oscillator.frequency.setValueAtTime = (hz, at) => { tones.push(hz); return set(hz, at); };
        return oscillator;
      }
      createGain() {
        const gain = super.createGain();
        const target = gain.gain.setTargetAtTime.bind(gain.gain);
        gain.gain.setTargetAtTime = (level, at, t) => {
          tones.push(level === 0 ? 0 : 'on'); return target(level, at, t); };
        return gain;
      }
    };`;
  const audio = [
    ["working", recordTones],
    ["refused", "globalThis.AudioContext = class { constructor() { throw new Error('no'); } };"],
    ["never resumed", `globalThis.AudioContext = class extends AudioContext {
       get state() { return 'suspended'; }
       resume() { return Promise.reject(new DOMException('not allowed', 'NotAllowedError')); }
     };`],
    ["lost", `globalThis.AudioContext = class extends AudioContext {
       constructor() { super(); setTimeout(() => this.close(), 300); } };`],
    ["no oscillator", `AudioContext.prototype.createOscillator = () => {
       throw new Error('no oscillator'); };`],
  ];
  test("the speaker sounds when it can, and the game never waits for it", { timeout: 90000 },
       async () => {
    await Promise.all(audio.map(async ([name, setup]) => {
      const page = await pageWithout(setup);
      await playToMenu(page, { name: `audio-${name.replace(" ", "-")}`, title: desktop.title,
                               menu: desktop.menu });
      if (name === "working") {
        const tones = await page.evaluate("globalThis.tones");
        assert.ok(tones.filter((t) => typeof t === "number" && t > 0).length >= 5, name);
        // Each tone is switched on, and the speaker is off in the menu.
        assert.ok(tones.includes("on"), name);
        assert.equal(tones[tones.length - 1], 0, name);
        // The silent menu suspends the audio, so that it costs nothing.
        await page.waitFor("audioContexts.length === 1 && audioContexts[0].state === 'suspended'",
                           5000, "suspended the silent speaker's audio");
      }
      await driver.key(page, "x");
      await driver.waitForState(page, "ended", 5000);
      assert.deepEqual(await messages(page), [], name);
    }));
  });
});

// ---- the screen as the player sees it

// Brightness as the eye weighs the three colours.
const brightness = (r, g, b) => 0.299 * r + 0.587 * g + 0.114 * b;

// The rows of the shown picture (device pixels) that screen row `row` covers, and that screen
// row itself, each as brightness per pixel.
function pictureRows(page, row) {
  return page.evaluate(`(() => {
    const light = (d, i) => 0.299 * d[i] + 0.587 * d[i + 1] + 0.114 * d[i + 2];
    const shown = document.getElementById("shown");
    const screen = document.getElementById("screen");
    const scale = shown.width / screen.width;
    const top = Math.floor(${row} * scale), bottom = Math.ceil((${row} + 1) * scale);
    const rows = [];
    const picture = shown.getContext("2d").getImageData(0, top, shown.width, bottom - top).data;
    for (let y = 0; y < bottom - top; ++y) {
      rows.push(Array.from({ length: shown.width }, (_, x) => light(picture, (y * shown.width + x) * 4)));
    }
    const own = screen.getContext("2d").getImageData(0, ${row}, screen.width, 1).data;
    return { width: shown.width, height: shown.height, rows,
             screen: Array.from({ length: screen.width }, (_, x) => light(own, x * 4)) };
  })()`);
}

// How evenly the picture shows a row of the sand's dither, as the drift of its yellow from
// where the screen puts it, in device pixels, as the window's test measures it: summed along
// the row of the most contrast and compared with the screen's row scaled exactly, the drift's
// spread over any 16 of the screen's pixels. Equal columns keep it a fraction of a pixel; a
// column a device pixel wider than the next makes it 2 and more.
function drift({ width, rows, screen }) {
  const scale = width / screen.length;
  const black = Math.min(...screen), yellow = Math.max(...screen);
  const share = screen.map((v) => (v - black) / Math.max(1, yellow - black));
  let row = rows[0], contrast = -1;
  for (const candidate of rows) {
    const spread = Math.max(...candidate) - Math.min(...candidate);
    if (spread > contrast) [row, contrast] = [candidate, spread];
  }
  const least = Math.min(...row), most = Math.max(...row);
  const exact = (u) => {
    let sum = 0;
    for (let k = 0; k < Math.floor(u); ++k) sum += share[k];
    return (sum + share[Math.floor(u)] * (u - Math.floor(u))) * scale;
  };
  const drifts = [];
  let sum = 0;
  for (let x = 0; x < width; ++x) {
    sum += (row[x] - least) / Math.max(1, most - least);
    drifts.push(sum - exact(Math.min((x + 1) / scale, screen.length - 1e-9)));
  }
  const stretch = Math.floor(16 * scale);
  let widest = 0;
  for (let x = 0; x + stretch <= drifts.length; ++x) {
    const part = drifts.slice(x, x + stretch);
    widest = Math.max(widest, Math.max(...part) - Math.min(...part));
  }
  return widest;
}

// The whole shown picture, as { width, height, rgb } for a PNG to look at.
async function shownPicture(page) {
  const data = await page.evaluate(`(() => {
    const shown = document.getElementById("shown");
    const image = shown.getContext("2d").getImageData(0, 0, shown.width, shown.height).data;
    const rgb = new Uint8Array(shown.width * shown.height * 3);
    for (let i = 0, j = 0; i < image.length; i += 4) {
      rgb[j++] = image[i]; rgb[j++] = image[i + 1]; rgb[j++] = image[i + 2];
    }
    let text = "";
    for (let i = 0; i < rgb.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, rgb.subarray(i, i + 0x8000));
    }
    return { width: shown.width, height: shown.height, rgb: btoa(text) };
  })()`);
  return { width: data.width, height: data.height, rgb: Buffer.from(data.rgb, "base64") };
}

describe("the screen as the player sees it", () => {
  // Print Screen in the menu downloads the screen as the game draws it, numbered on; the game
  // never sees the key.
  test("Print Screen saves the screen as a PNG download", { timeout: 60000 }, async () => {
    const downloads = fs.mkdtempSync(path.join(shots, "downloads-"));
    const page = await driver.newPage(served.browser);
    const { targetInfo } = await page.send("Target.getTargetInfo");
    await served.browser.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads,
                                                       browserContextId: targetInfo.browserContextId });
    await page.addScriptBeforeLoad(
      "globalThis.given = []; globalThis.kelvoKeyGiven = (char, scan) => given.push([char, scan]);");
    await playToMenu(page, { name: "print-screen", title: desktop.title, menu: desktop.menu });
    const before = await page.evaluate("given.length");
    for (const name of ["kelvo-0001.png", "kelvo-0002.png"]) {
      await page.key("PrintScreen", "PrintScreen", "", 44);
      const file = path.join(downloads, name);
      const deadline = Date.now() + 10000;
      while (!fs.existsSync(file) && Date.now() < deadline) await driver.sleep(100);
      assert.ok(fs.existsSync(file), `no ${name} among ${fs.readdirSync(downloads)}`);
      await driver.sleep(200);
      const saved = driver.readPng(file);
      assert.equal(saved.width, 640);
      assert.equal(saved.height, 480);
      assert.equal(driver.difference(saved, desktop.menu).count, 0, `${name} is not the menu`);
    }
    assert.equal(await page.evaluate("given.length"), before, "the game saw Print Screen");
  });

  // The menu's sand at 1.25, 2.25 and 3 device pixels to the screen's pixel: no stripes. The
  // canvas stretched by CSS alone, with nearest-neighbour, makes the drift 2 and more.
  test("the sand's dither shows no stripes at any size", { timeout: 90000 }, async () => {
    const page = await driver.newPage(served.browser);
    await playToMenu(page, { name: "scaling", title: desktop.title, menu: desktop.menu });
    for (const scale of [1.25, 2.25, 3]) {
      const width = 640 * scale;
      await page.send("Emulation.setDeviceMetricsOverride",
                      { width, height: 480 * scale + 600, deviceScaleFactor: 1, mobile: false });
      await page.waitFor(`document.getElementById("shown").width === ${width}`, 5000,
                         `laid the picture out ${width} pixels wide`);
      driver.writePng(path.join(shots, `page-scaled-${scale}.png`), await shownPicture(page));
      const spread = drift(await pictureRows(page, 280));
      console.log(`# sand at ${scale}: drift ${spread.toFixed(3)}`);
      assert.ok(spread < 0.5, `the sand at ${scale} drifts by ${spread.toFixed(3)} pixels`);
    }
  });
});

// The page on a phone, in headless Chromium with touch emulated: fingers instead of the mouse
// and the keys beside the picture instead of a keyboard. Screens the desktop build must show
// alike come from its replay runner.
//   KELVO_WEB_PAGE  the built page's folder (build-web/page)
//   KELVO_REPLAY    the desktop build's replay runner (build/bin/kelvo-replay)
"use strict";

const assert = require("node:assert/strict");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { describe, test } = require("node:test");

const driver = require("../../tools/web/page_driver");

const pageDir = path.resolve(process.env.KELVO_WEB_PAGE || "build-web/page");

// The phone's screenshots and the screens compared are left here for a person to look at.
const shots = fs.mkdtempSync(path.join(os.tmpdir(), "kelvo-touch-test-"));

const LANDSCAPE = [844, 390], PORTRAIT = [390, 844];
const IRAQ_BUTTON = [360, 250], DUEL_BUTTON = [570, 250], PAGE_TURN = [320, 300];
// A click here closes an explanation and hits nothing else.
const SKY = [320, 100];
const TITLE_MS = 11500;
// The rows of keys, numbered as platform/web/web_host.h numbers them.
const ROW = { none: 0, aim: 1, end: 2, answer: 3, duel: 4, name: 5 };
// The keystrokes the game is given, as (character, scan code): a typed character has no scan
// code, an extended key no character.
const UP = [0, 0x48], LEFT = [0, 0x4B], ALT_J = [0, 0x24];
const SPACE = [32, 0], ENTER = [13, 0], BACKSPACE = [8, 0], LETTER_N = [110, 0];

const screens = require("./runner_screens");
const served = screens.servedPage(pageDir, shots);

// The desktop game's screens after `lines` of a replay script, by the names of their shots; the
// game is left waiting until the runner's time limit stops it.
function replay(name, lines) {
  return screens.replay(path.join(shots, `replay-${name}`), lines, { stops: true, maxTime: 30 });
}

// A phone's tab that records the keystrokes the game is given, with the game started by a tap.
async function phoneGame([width, height]) {
  const page = await driver.newPhonePage(served.browser, width, height);
  await page.addScriptBeforeLoad(
    "window.given = []; globalThis.kelvoKeyGiven = (c, s) => window.given.push([c, s]);");
  await driver.startGame(page, served.server.url, "kelvo", { finger: true });
  return page;
}

async function screenshot(page, name) {
  fs.writeFileSync(path.join(shots, `${name}.png`), await page.screenshot());
}

function waitForKeys(page, row, ms = 10000) {
  return page.waitFor(`window.kelvo.keys === ${row}`, ms, `showed the keys of row ${row}`);
}

// The labels of the keys beside the picture, the full-screen key left out.
function keyLabels(page) {
  return page.evaluate(`Array.from(document.querySelectorAll("#keys button:not(.fullscreen)"),
                                   (b) => b.textContent)`);
}

function given(page) {
  return page.evaluate("window.given.splice(0)");
}

function expectScreen(page, expected, name, ms = 5000) {
  return screens.expectScreen(page, expected, name, ms, shots);
}

// The middle of a tank: of what is neither sand, sandbags nor the white crosshair and pointer
// between the horizon and the gun's muzzle, the box around the 16×16 cell that holds most of
// it; or null.
function tankSpot(pixels) {
  const SAND = [0x000000, 0xffff55, 0xaa5500, 0xffffff];
  const vehicle = (x, y) => !SAND.includes(driver.rgbAt(pixels, x, y));
  const cells = new Map();
  for (let y = 264; y < 360; ++y) {
    for (let x = 0; x < 640; ++x) {
      if (!vehicle(x, y)) continue;
      const key = `${x >> 4},${y >> 4}`;
      cells.set(key, (cells.get(key) || 0) + 1);
    }
  }
  const best = [...cells].filter(([, n]) => n >= 12).sort((a, b) => b[1] - a[1])[0];
  if (!best) return null;
  const [cx, cy] = best[0].split(",").map((v) => Number(v) * 16 + 8);
  let left = 640, right = -1, top = 480, bottom = -1;
  for (let y = Math.max(264, cy - 30); y < Math.min(360, cy + 30); ++y) {
    for (let x = Math.max(0, cx - 30); x < Math.min(640, cx + 30); ++x) {
      if (!vehicle(x, y)) continue;
      left = Math.min(left, x);
      right = Math.max(right, x);
      top = Math.min(top, y);
      bottom = Math.max(bottom, y);
    }
  }
  return [Math.round((left + right) / 2), Math.round((top + bottom) / 2)];
}

// Whether two battle screens show the same score (the strip at the top).
function sameScore(a, b) {
  for (let y = 0; y < 12; ++y) {
    for (let x = 280; x < 360; ++x) {
      if (driver.rgbAt(a, x, y) !== driver.rgbAt(b, x, y)) return false;
    }
  }
  return true;
}

function whiteAround(pixels, [cx, cy]) {
  let white = 0;
  for (let y = cy - 15; y <= cy + 15; ++y) {
    for (let x = cx - 15; x <= cx + 15; ++x) white += driver.rgbAt(pixels, x, y) === 0xffffff;
  }
  return white;
}

describe("a finger is the mouse", () => {
  test("a long touch and a tap of two fingers explain a button; a tap starts the mission; in " +
       "the battle a finger shoots where it lands and the crosshair follows its drag",
       { timeout: 120000 }, async () => {
    // The runner's battle shows the score before the first hit and after it.
    const desktop = replay("explained", [
      "wait 11200", "mouse 360 250", "wait 300", "shot pointed.png", "click right 360 250",
      "wait 500", "shot explained.png", "click left 320 100", "wait 500", "shot closed.png",
      "click left 360 250", "wait 1500", "shot briefing.png", "click left 320 300", "wait 1000",
      "click left 320 300", "wait 3000", "shot unscored.png", "until tanks[0].Alive=true",
      "mouse 140 304", "press left", "wait 300", "release left", "shot scored.png"]);
    const page = await phoneGame(LANDSCAPE);
    await driver.sleep(TITLE_MS);
    await waitForKeys(page, ROW.end);
    await screenshot(page, "landscape-menu");

    // The ring fills while the finger is held, over the page and not in the picture.
    const spot = await driver.pageSpot(page, ...IRAQ_BUTTON);
    await page.touch("touchStart", [spot]);
    await driver.sleep(300);
    const ring = await page.evaluate(`(() => {
      const ring = document.getElementById("touch-ring");
      return { hidden: ring.hidden, filled: parseFloat(ring.style.getPropertyValue("--filled")) };
    })()`);
    assert.equal(ring.hidden, false, "the ring shows while the finger is held");
    assert.ok(ring.filled > 0 && ring.filled < 360, `the ring is ${ring.filled}deg full`);
    await screenshot(page, "landscape-ring");
    // The pointer is there, the button not yet pressed.
    assert.equal(driver.difference(await driver.screenPixels(page), desktop.pointed).count, 0,
                 "nothing but the pointer's move reaches the game before the half second");
    await driver.sleep(400);
    await page.touch("touchEnd", []);
    await expectScreen(page, desktop.explained, "long-touch-explained");
    assert.equal(await page.evaluate(`document.getElementById("touch-ring").hidden`), true);
    await driver.touchAt(page, ...SKY);
    await expectScreen(page, desktop.closed, "explanation-closed");

    // Two fingers that land together.
    const beside = { x: spot.x + 30, y: spot.y, id: 1 };
    await page.touch("touchStart", [spot, beside]);
    await driver.sleep(60);
    await page.touch("touchEnd", []);
    await expectScreen(page, desktop.explained, "two-fingers-explained");
    await driver.touchAt(page, ...SKY);
    await expectScreen(page, desktop.closed, "explanation-closed-again");

    await driver.touchAt(page, ...IRAQ_BUTTON);
    await expectScreen(page, desktop.briefing, "tapped-iraq");
    await waitForKeys(page, ROW.none);
    for (let i = 0; i < 2; ++i) {
      await driver.sleep(1000);
      await driver.touchAt(page, ...PAGE_TURN);
    }
    await waitForKeys(page, ROW.aim);
    assert.deepEqual(await keyLabels(page), ["Break off"]);

    // A tank, once the score of none is shown.
    const pixels = await driver.waitForScreen(
      page, (p) => sameScore(p, desktop.unscored) && tankSpot(p), 20000, "a tank");
    const tank = tankSpot(pixels);
    const to = [tank[0] < 320 ? tank[0] + 200 : tank[0] - 200, 150];
    await driver.drag(page, tank, to);
    await driver.sleep(300);
    const shot = await driver.screenPixels(page);
    await page.touch("touchEnd", []);
    driver.writePng(path.join(shots, "page-dragged.png"), shot);
    assert.ok(sameScore(shot, desktop.scored), "the tank was hit: the score shows 1");
    assert.ok(whiteAround(shot, to) > 20, "the crosshair follows the finger");
    await screenshot(page, "landscape-battle");
    await driver.tapElement(page, "#keys button:not(.fullscreen)");
    await waitForKeys(page, ROW.name, 15000);
  });
});

describe("the keys beside the picture", () => {
  test("show on a touch screen, and elsewhere only when asked", { timeout: 60000 }, async () => {
    const cases = [
      { name: "a desktop", phone: false, query: "", shown: false },
      { name: "a desktop that asks", phone: false, query: "?keys=1", shown: true },
      { name: "a phone", phone: true, query: "", shown: true },
      { name: "a phone that declines", phone: true, query: "?keys=0", shown: false },
    ];
    for (const { name, phone, query, shown } of cases) {
      const page = phone ? await driver.newPhonePage(served.browser, ...PORTRAIT)
                         : await driver.newPage(served.browser);
      await page.goto(served.server.url + query);
      const seen = await page.evaluate(`(() => ({
        touch: document.body.classList.contains("touch"),
        keys: getComputedStyle(document.getElementById("keys")).display !== "none",
      }))()`);
      assert.deepEqual(seen, { touch: shown, keys: shown }, name);
      await page.send("Page.close");
    }
  });

  for (const [name, size] of [["portrait", PORTRAIT], ["landscape", LANDSCAPE]]) {
    test(`${name}: a question's keys answer it, and the duel's keys play a turn and end the ` +
         "program", { timeout: 120000 }, async () => {
      const page = await phoneGame(size);
      const box = await page.evaluate(`(() => {
        const r = document.getElementById("screen").getBoundingClientRect();
        return { left: r.left, top: r.top, width: r.width, height: r.height,
                 scrolls: document.documentElement.scrollHeight > innerHeight ||
                          document.documentElement.scrollWidth > innerWidth };
      })()`);
      assert.equal(box.scrolls, false, "the page does not scroll");
      assert.ok(Math.abs(box.width * 3 - box.height * 4) < 2, "the picture keeps 4:3");
      if (name === "portrait") {
        assert.equal(box.width, size[0], "the picture has the whole width");
      } else {
        assert.equal(box.height, size[1], "the picture has the whole height");
      }
      const keys = await page.evaluate(`(() => {
        const r = document.getElementById("keys").getBoundingClientRect();
        return { left: r.left, top: r.top };
      })()`);
      assert.ok(name === "portrait" ? keys.top >= box.top + box.height
                                    : keys.left >= box.left + box.width,
                "the keys lie beside the picture");

      // A capital Q in the title asks whether to open every mission; N says no to backing out.
      await driver.sleep(8000);
      await page.key("Q", "KeyQ", "Q", 81, { modifiers: 8 });
      await waitForKeys(page, ROW.answer, 15000);
      assert.deepEqual(await keyLabels(page), ["A", "N", "Enter", "Esc"]);
      await driver.sleep(500);
      await screenshot(page, `${name}-dialog`);
      await given(page);
      await driver.tapElement(page, '#keys button[data-code="KeyN"]');
      await waitForKeys(page, ROW.end, 15000);
      assert.deepEqual(await keyLabels(page), ["End"]);
      await driver.sleep(1500);
      await screenshot(page, `${name}-menu`);

      await driver.touchAt(page, ...DUEL_BUTTON);
      await waitForKeys(page, ROW.duel);
      assert.deepEqual(await keyLabels(page), ["\u2190", "\u2192", "\u2191", "\u2193", "Space",
                                               "F1", "F5", "Alt+J", "Alt+F4"]);
      await driver.sleep(1000);
      await given(page);
      await driver.tapElement(page, '#keys button[data-code="Space"]');
      await driver.sleep(1500);
      const aiming = await driver.screenPixels(page);
      await driver.tapElement(page, '#keys button[data-code="ArrowUp"]');
      // Held, an arrow repeats as a keyboard's does.
      await driver.tapElement(page, '#keys button[data-code="ArrowLeft"]', 900);
      await driver.sleep(300);
      const aimed = await driver.screenPixels(page);
      assert.ok(driver.difference(aimed, aiming).count > 0, "the aim changed on the screen");
      await screenshot(page, `${name}-duel`);
      await driver.tapElement(page, '#keys button[data-code="KeyJ"]');
      await waitForKeys(page, ROW.answer);
      await driver.tapElement(page, '#keys button[data-code="KeyN"]');
      await waitForKeys(page, ROW.duel);
      await driver.sleep(500);
      await driver.tapElement(page, '#keys button[data-code="Space"]');
      await driver.sleep(3000);
      const keysGiven = await given(page);
      assert.deepEqual(keysGiven.slice(0, 2), [SPACE, UP]);
      const lefts = keysGiven.slice(2).findIndex((k) => k[1] !== LEFT[1]);
      assert.ok(lefts >= 3, `a held arrow repeated: ${JSON.stringify(keysGiven)}`);
      assert.deepEqual(keysGiven.slice(2 + lefts), [ALT_J, LETTER_N, SPACE]);
      assert.ok(driver.difference(await driver.screenPixels(page), aimed).count > 0,
                "the throw shows");

      await driver.tapElement(page, '#keys button[data-code="F4"]');
      await driver.waitForState(page, "ended", 10000);
      assert.equal(await page.evaluate("window.kelvo.keys"), ROW.none);
    });
  }

  test("the name for the hall of fame comes from the device's keyboard", { timeout: 90000 },
       async () => {
    const desktop = replay("name", [
      "wait 11200", "click left 360 250", "wait 1500", "click left 320 300", "wait 1500",
      "click left 320 300", "until battleLoop=battle", "key Esc", "wait 3000", "type Jiř",
      "wait 500", "shot typed.png"]);
    const page = await phoneGame(PORTRAIT);
    await driver.sleep(TITLE_MS);
    await driver.touchAt(page, ...IRAQ_BUTTON);
    for (let i = 0; i < 2; ++i) {
      await driver.sleep(1500);
      await driver.touchAt(page, ...PAGE_TURN);
    }
    await waitForKeys(page, ROW.aim);
    await driver.tapElement(page, "#keys button:not(.fullscreen)");
    await waitForKeys(page, ROW.name, 15000);
    assert.deepEqual(await keyLabels(page), ["Keyboard", "Enter", "Esc", "\u232b"]);
    assert.equal(await page.evaluate("document.activeElement.id"), "typing",
                 "the field the device's keyboard types into has the focus");
    await driver.sleep(500);
    await given(page);
    await page.insertText("Jiří");
    // A phone's keyboard tells a backspace only by what it deleted from the field.
    await page.evaluate(`(() => {
      const typing = document.getElementById("typing");
      typing.value = typing.value.slice(0, -1);
      typing.dispatchEvent(new InputEvent("input", { inputType: "deleteContentBackward" }));
    })()`);
    await expectScreen(page, desktop.typed, "name-typed");
    await screenshot(page, "portrait-name");
    await driver.tapElement(page, '#keys button[data-code="Enter"]');
    await driver.sleep(500);
    // The keys as code page 852 has the letters.
    assert.deepEqual(await given(page), [[74, 0], [105, 0], [0xFD, 0], [0xA1, 0], BACKSPACE,
                                         ENTER]);
  });
});

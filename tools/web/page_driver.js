// Drives the game's page in the system's headless Chromium over its DevTools protocol: a
// small static server for the built page on 127.0.0.1, the browser, and the player's hands
// (clicks and keys at screen pixels) and eyes (the canvas's pixels, PNG files).
"use strict";

const fs = require("node:fs");
const path = require("node:path");
const zlib = require("node:zlib");

const { serve } = require("./serve_page");
const { Browser, sleep } = require("./devtools_pipe");

function chromiumPath() {
  for (const candidate of [process.env.KELVO_CHROMIUM, "/usr/bin/chromium",
                           "/usr/bin/chromium-browser"]) {
    if (candidate && fs.existsSync(candidate)) return candidate;
  }
  throw new Error("no Chromium found (install Debian's chromium)");
}

// The page's viewport: room for the picture at twice its size.
const VIEW_WIDTH = 1400, VIEW_HEIGHT = 1100;

// Chromium refuses its sandbox to root; only then does it go without.
function launch() {
  const args = ["--mute-audio", "--autoplay-policy=no-user-gesture-required",
                `--window-size=${VIEW_WIDTH},${VIEW_HEIGHT}`];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  return Browser.launch(chromiumPath(), args);
}

// A tab of its own, one beside the tab `beside`, sharing its storage, or with "profile" one in
// the browser's profile (not a private window).
function newPage(browser, beside = null) {
  return browser.newPage(VIEW_WIDTH, VIEW_HEIGHT, beside);
}

// A tab as a phone shows it: `width` x `height` CSS pixels at three device pixels each, the
// page laid out as on a phone (its viewport meta obeyed) and fingers instead of a mouse.
async function newPhonePage(browser, width, height) {
  const page = await browser.newPage(width, height);
  const portrait = height > width;
  await page.send("Emulation.setDeviceMetricsOverride", {
    width, height, deviceScaleFactor: 3, mobile: true,
    screenOrientation: { type: portrait ? "portraitPrimary" : "landscapePrimary",
                         angle: portrait ? 0 : 90 } });
  await page.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 5 });
  return page;
}

// ---- the page's screen

// The canvas's pixels as { width, height, rgb: Buffer } (3 bytes a pixel).
async function screenPixels(page) {
  const data = await page.evaluate(`(() => {
    const canvas = document.getElementById("screen");
    const image = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height);
    const rgb = new Uint8Array(canvas.width * canvas.height * 3);
    for (let i = 0, j = 0; i < image.data.length; i += 4) {
      rgb[j++] = image.data[i];
      rgb[j++] = image.data[i + 1];
      rgb[j++] = image.data[i + 2];
    }
    let text = "";
    for (let i = 0; i < rgb.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, rgb.subarray(i, i + 0x8000));
    }
    return { width: canvas.width, height: canvas.height, rgb: btoa(text) };
  })()`);
  return { width: data.width, height: data.height, rgb: Buffer.from(data.rgb, "base64") };
}

// Where screen pixel (x, y) lies on the page, in CSS pixels: the middle of its square.
async function pageSpot(page, x, y) {
  const box = await page.evaluate(`(() => {
    const r = document.getElementById("screen").getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  })()`);
  return { x: box.left + (x + 0.5) * box.width / 640, y: box.top + (y + 0.5) * box.height / 480 };
}

async function moveTo(page, x, y) {
  const spot = await pageSpot(page, x, y);
  await page.move(spot.x, spot.y);
}

// A click of a person: move there, press, hold a little, let go.
async function click(page, x, y, button = "left") {
  const spot = await pageSpot(page, x, y);
  await page.move(spot.x, spot.y);
  await page.press(spot.x, spot.y, button);
  await sleep(120);
  await page.release(spot.x, spot.y, button);
}

// ---- fingers: a touch at screen pixel (x, y) held `ms`, or dragged from one to another
async function touchAt(page, x, y, ms = 80) {
  const spot = await pageSpot(page, x, y);
  await page.touch("touchStart", [spot]);
  await sleep(ms);
  await page.touch("touchEnd", []);
}

// The finger stays down at the end of the drag; page.touch("touchEnd", []) lifts it.
async function drag(page, [x0, y0], [x1, y1], steps = 8) {
  await page.touch("touchStart", [await pageSpot(page, x0, y0)]);
  for (let i = 1; i <= steps; ++i) {
    await sleep(30);
    const spot = await pageSpot(page, x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps);
    await page.touch("touchMove", [spot]);
  }
}

// A tap on the page's element `selector` (a key beside the picture), held `ms`.
async function tapElement(page, selector, ms = 80) {
  const spot = await page.evaluate(`(() => {
    const element = document.querySelector(${JSON.stringify(selector)});
    if (!element) return null;
    const r = element.getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  })()`);
  if (!spot) throw new Error(`the page shows no ${selector}`);
  await page.touch("touchStart", [spot]);
  await sleep(ms);
  await page.touch("touchEnd", []);
}

// A key that types `text` ("x", "Escape" as DOM keys name them).
const KEYS = {
  Escape: ["Escape", "Escape", "", 27],
  Enter: ["Enter", "Enter", "\r", 13],
  Space: [" ", "Space", " ", 32],
};
async function key(page, name) {
  if (KEYS[name]) return page.key(...KEYS[name]);
  const upper = name.toUpperCase();
  return page.key(name, `Key${upper}`, name, upper.charCodeAt(0));
}

// The modifier keys a person holds down with another, as the browser tells them: key, code,
// Windows key code and the DevTools bit.
const MODIFIER_KEYS = {
  Alt: ["Alt", "AltLeft", 18, 1],
  Control: ["Control", "ControlLeft", 17, 2],
  Shift: ["Shift", "ShiftLeft", 16, 8],
};

// A key typed as a person types it: the modifiers `held` go down first and come up last, each
// an event of its own; `keypad` for a key of the numeric keypad.
async function typeKey(page, { key, code, text = "", keyCode = 0, held = [], keypad = false }) {
  let modifiers = 0;
  for (const name of held) {
    const [modifierKey, modifierCode, modifierKeyCode, bit] = MODIFIER_KEYS[name];
    modifiers |= bit;
    await page.keyDown(modifierKey, modifierCode, "", modifierKeyCode, { modifiers });
  }
  await page.key(key, code, text, keyCode, { modifiers, keypad });
  for (const name of [...held].reverse()) {
    const [modifierKey, modifierCode, modifierKeyCode, bit] = MODIFIER_KEYS[name];
    modifiers &= ~bit;
    await page.keyUp(modifierKey, modifierCode, modifierKeyCode, { modifiers });
  }
}

// A key down and up as KeyboardEvents dispatched on the focused element, with `init` as the
// browser would fill it in: for keys that the DevTools input cannot type, such as AltGr, which
// its modifier bits lack.
function dispatchKey(page, init) {
  return page.evaluate(`(() => {
    const init = { ...${JSON.stringify(init)}, bubbles: true, cancelable: true };
    const target = document.activeElement || document.body;
    target.dispatchEvent(new KeyboardEvent("keydown", init));
    target.dispatchEvent(new KeyboardEvent("keyup", init));
  })()`);
}

// Resolves once `predicate(pixels)` holds for the canvas, polling; rejects after `ms` with the
// last pixels attached to the error.
async function waitForScreen(page, predicate, ms, what) {
  const deadline = Date.now() + ms;
  let last = null;
  for (;;) {
    last = await screenPixels(page);
    if (predicate(last)) return last;
    if (Date.now() > deadline) {
      const error = new Error(`the page never showed ${what} within ${ms} ms`);
      error.pixels = last;
      throw error;
    }
    await sleep(40);
  }
}

function waitForState(page, state, ms) {
  return page.waitFor(`window.kelvo && window.kelvo.state === ${JSON.stringify(state)}`, ms,
                      `reached the state ${state}`);
}

// Opens the page (or reloads it) and starts an edition with a click on its button, or a tap
// of a finger when `finger`.
async function startGame(page, url, edition = "kelvo", { finger = false } = {}) {
  if (url) {
    await page.goto(url);
  } else {
    await page.reload();
  }
  const button = `#choice button[data-edition="${edition}"]`;
  await page.waitFor(`document.querySelector('${button}:not([disabled])')`, 20000,
                     `offered the edition ${edition}`);
  const spot = await page.evaluate(`(() => {
    const r = document.querySelector('${button}').getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  })()`);
  if (finger) {
    await page.touch("touchStart", [spot]);
    await page.touch("touchEnd", []);
  } else {
    await page.move(spot.x, spot.y);
    await page.press(spot.x, spot.y);
    await page.release(spot.x, spot.y);
  }
  await waitForState(page, "running", 20000);
}

// ---- PNG files: the replay runner's screenshots, and pictures of what the page showed

function crc32(bytes) {
  let c = ~0;
  for (const b of bytes) {
    c ^= b;
    for (let k = 0; k < 8; ++k) c = c & 1 ? (c >>> 1) ^ 0xEDB88320 : c >>> 1;
  }
  return ~c >>> 0;
}

// Reads an 8-bit RGB or RGBA PNG without interlacing into { width, height, rgb }.
function readPng(file) {
  const bytes = fs.readFileSync(file);
  let offset = 8, width = 0, height = 0, channels = 0;
  const idat = [];
  while (offset < bytes.length) {
    const length = bytes.readUInt32BE(offset);
    const type = bytes.toString("latin1", offset + 4, offset + 8);
    const body = bytes.subarray(offset + 8, offset + 8 + length);
    if (type === "IHDR") {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[12] !== 0) throw new Error(`${file}: not 8-bit, or interlaced`);
      channels = { 2: 3, 6: 4 }[body[9]];
      if (!channels) throw new Error(`${file}: colour type ${body[9]} is not RGB or RGBA`);
    } else if (type === "IDAT") {
      idat.push(body);
    }
    offset += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = width * channels;
  const rgb = Buffer.alloc(width * height * 3);
  let previous = Buffer.alloc(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; ++i) {
      const a = i >= channels ? line[i - channels] : 0;
      const b = previous[i];
      const c = i >= channels ? previous[i - channels] : 0;
      let p = 0;
      if (filter === 1) p = a;
      else if (filter === 2) p = b;
      else if (filter === 3) p = (a + b) >> 1;
      else if (filter === 4) {
        const pa = Math.abs(b - c), pb = Math.abs(a - c), pc = Math.abs(a + b - 2 * c);
        p = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      line[i] = (line[i] + p) & 0xFF;
    }
    for (let x = 0; x < width; ++x) line.copy(rgb, (y * width + x) * 3, x * channels,
                                              x * channels + 3);
    previous = line;
  }
  return { width, height, rgb };
}

function writePng(file, { width, height, rgb }) {
  const chunk = (type, body) => {
    const head = Buffer.alloc(8);
    head.writeUInt32BE(body.length, 0);
    head.write(type, 4, "latin1");
    const tail = Buffer.alloc(4);
    tail.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), body])), 0);
    return Buffer.concat([head, body, tail]);
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header[8] = 8;
  header[9] = 2;
  const raw = Buffer.alloc(height * (width * 3 + 1));
  for (let y = 0; y < height; ++y) {
    rgb.copy(raw, y * (width * 3 + 1) + 1, y * width * 3, (y + 1) * width * 3);
  }
  fs.writeFileSync(file, Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A]), chunk("IHDR", header),
    chunk("IDAT", zlib.deflateSync(raw)), chunk("IEND", Buffer.alloc(0))]));
}

// How many pixels differ, and the first that does.
function difference(a, b) {
  if (a.width !== b.width || a.height !== b.height) {
    return { count: Infinity, first: `size ${a.width}x${a.height} against ${b.width}x${b.height}` };
  }
  let count = 0, first = null;
  for (let i = 0; i < a.rgb.length; i += 3) {
    if (a.rgb[i] !== b.rgb[i] || a.rgb[i + 1] !== b.rgb[i + 1] || a.rgb[i + 2] !== b.rgb[i + 2]) {
      if (count++ === 0) {
        const p = i / 3;
        first = `(${p % a.width}, ${Math.floor(p / a.width)})`;
      }
    }
  }
  return { count, first };
}

function rgbAt(pixels, x, y) {
  const i = (y * pixels.width + x) * 3;
  return (pixels.rgb[i] << 16) | (pixels.rgb[i + 1] << 8) | pixels.rgb[i + 2];
}

module.exports = { serve, launch, newPage, newPhonePage, screenPixels, pageSpot, moveTo, click,
                   touchAt, drag, tapElement, key, typeKey, dispatchKey, waitForScreen, waitForState, startGame, readPng, writePng,
                   difference, rgbAt, sleep };

// What the one-file page costs: its size, and how long it takes from opening it from a disk to
// the game's first frame on the canvas, in the system's headless Chromium, over several rounds
// each in a fresh tab with storage of its own (so nothing is cached between them). The edition
// is clicked as soon as the page offers it; the time from opening to the first frame is the
// page's time to offer it and then the time from the click to the frame, without the moments
// the bench itself takes to see the offer.
//   node tools/web/one_file_bench.js [ONE_FILE] [ROUNDS]
// ONE_FILE is the built one-file page (build-web/kelvo.html); ROUNDS how many times (9).
"use strict";

const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { pathToFileURL } = require("node:url");

const driver = require("./page_driver");

const oneFile = path.resolve(process.argv[2] || "build-web/kelvo.html");
const rounds = Number(process.argv[3] || 9);

// Times on the page's own clock, from the start of its navigation.
const WATCH = `
  globalThis.bench = { firstFrame: null, offered: null };
  new MutationObserver((changes, observer) => {
    const button = document.querySelector('#choice button[data-edition="kelvo"]');
    if (button && !button.disabled) {
      bench.offered = performance.now();
      observer.disconnect();
    }
  }).observe(document, { subtree: true, childList: true, attributes: true });
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    if (bench.firstFrame === null) bench.firstFrame = performance.now();
    return put.apply(this, args);
  };`;

function spread(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const median = sorted[Math.floor(sorted.length / 2)];
  return `min ${sorted[0].toFixed(0)}, median ${median.toFixed(0)}, ` +
         `max ${sorted[sorted.length - 1].toFixed(0)} ms`;
}

(async () => {
  const size = fs.statSync(oneFile).size;
  console.log(`one file: ${size} bytes (${(size / 1e6).toFixed(2)} MB)`);
  // Alone in a folder, as on a USB stick: nothing beside it to load.
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "kelvo-one-file-bench-"));
  const file = path.join(folder, "kelvo.html");
  fs.copyFileSync(oneFile, file);
  const browser = driver.launch();
  const offered = [], clicked = [], first = [];
  try {
    for (let round = 0; round < rounds; ++round) {
      const page = await driver.newPage(browser);
      await page.addScriptBeforeLoad(WATCH);
      await page.goto(pathToFileURL(file).href);
      const button = '#choice button[data-edition="kelvo"]:not([disabled])';
      await page.waitFor(`document.querySelector('${button}')`, 20000, "offered the edition");
      const spot = await page.evaluate(`(() => {
        const r = document.querySelector('${button}').getBoundingClientRect();
        return { x: r.left + r.width / 2, y: r.top + r.height / 2, at: bench.offered };
      })()`);
      await page.press(spot.x, spot.y);
      const pressed = await page.evaluate("performance.now()");
      await page.release(spot.x, spot.y);
      const frame = await page.waitFor("bench.firstFrame", 20000, "drew its first frame");
      offered.push(spot.at);
      clicked.push(frame - pressed);
      first.push(spot.at + frame - pressed);
      await page.send("Page.navigate", { url: "about:blank" });
    }
  } finally {
    await browser.close();
    fs.rmSync(folder, { recursive: true, force: true });
  }
  console.log(`${rounds} rounds, each opened from a disk in a fresh tab:`);
  console.log(`  opened to the edition offered: ${spread(offered)}`);
  console.log(`  click to the first frame:      ${spread(clicked)}`);
  console.log(`  opened to the first frame, clicking at once: ${spread(first)}`);
})().catch((error) => {
  console.error(error);
  process.exitCode = 1;
});

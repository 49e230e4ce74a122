// What the game's page costs the browser while the game waits, in the system's headless
// Chromium: the CPU of each of the browser's processes (all their threads, from the
// scheduler's own count) over a span of seconds on the edition choice, in the menu and in the
// settings window, with their wake-ups; and how long a pointer move over the menu takes to
// reach the canvas.
//   node tools/web/page_bench.js [PAGE_DIR] [SECONDS]
// PAGE_DIR is the built page (build-web/page); SECONDS the span of each figure (10). The menu
// is measured twice: the browser's other renderers settle in the first span.
"use strict";

const fs = require("node:fs");
const path = require("node:path");

const driver = require("./page_driver");

const pageDir = path.resolve(process.argv[2] || "build-web/page");
const seconds = Number(process.argv[3] || 10);
const SETTINGS_BUTTON = [144, 250];

function children(root) {
  const parents = new Map();
  for (const pid of fs.readdirSync("/proc").filter((name) => /^\d+$/.test(name))) {
    try {
      parents.set(pid, fs.readFileSync(`/proc/${pid}/stat`, "utf8").split(") ")[1].split(" ")[1]);
    } catch (error) {
      // Gone meanwhile.
    }
  }
  const tree = new Set([String(root)]);
  for (let grew = true; grew;) {
    grew = false;
    for (const [pid, parent] of parents) {
      if (tree.has(parent) && !tree.has(pid)) {
        tree.add(pid);
        grew = true;
      }
    }
  }
  return [...tree];
}

// Nanoseconds on the CPU and context switches, summed over a process's threads.
function usage(pid) {
  let ns = 0, switches = 0;
  try {
    for (const task of fs.readdirSync(`/proc/${pid}/task`)) {
      try {
        ns += Number(fs.readFileSync(`/proc/${pid}/task/${task}/schedstat`, "utf8").split(" ")[0]);
        const status = fs.readFileSync(`/proc/${pid}/task/${task}/status`, "utf8");
        for (const match of status.matchAll(/voluntary_ctxt_switches:\s+(\d+)/g)) {
          switches += Number(match[1]);
        }
      } catch (error) {
        // A thread that ended meanwhile.
      }
    }
  } catch (error) {
    // A process that ended meanwhile.
  }
  return { ns, switches };
}

// Chromium rewrites its processes' command lines into one line; the type is in it.
function kind(pid) {
  try {
    const line = fs.readFileSync(`/proc/${pid}/cmdline`, "utf8");
    const type = /--type=(\S+)/.exec(line);
    const service = /--utility-sub-type=\S*?([A-Za-z]+)(\s|$)/.exec(line);
    return type ? type[1] + (service ? `:${service[1]}` : "") : "browser";
  } catch (error) {
    return "?";
  }
}

async function measure(browser, what) {
  const pids = children(browser.child.pid);
  const before = pids.map(usage);
  const start = process.hrtime.bigint();
  await driver.sleep(seconds * 1000);
  const wall = Number(process.hrtime.bigint() - start) / 1e9;
  let total = 0;
  const parts = [];
  pids.forEach((pid, i) => {
    const now = usage(pid);
    const percent = (now.ns - before[i].ns) / 1e7 / wall;
    total += percent;
    const wakeups = (now.switches - before[i].switches) / wall;
    if (percent >= 0.05 || wakeups >= 50) {
      parts.push(`${kind(pid)} ${percent.toFixed(2)} % ${Math.round(wakeups)}/s`);
    }
  });
  console.log(`${what}: ${total.toFixed(2)} % of one core over ${wall.toFixed(1)} s` +
              ` (${parts.join(", ")})`);
}

// Pointer moves over the menu, each from the browser's event to the canvas being drawn.
async function pointerToCanvas(page) {
  await page.evaluate(`(() => {
    const context = document.getElementById("screen").getContext("2d");
    const put = context.putImageData.bind(context);
    globalThis.bench = { movedAt: 0, samples: [] };
    context.putImageData = (...args) => {
      if (bench.movedAt) bench.samples.push(performance.now() - bench.movedAt);
      bench.movedAt = 0;
      return put(...args);
    };
    window.addEventListener("pointermove", () => { bench.movedAt = performance.now(); }, true);
  })()`);
  for (let i = 0; i < 40; ++i) {
    await driver.moveTo(page, 200 + (i % 2) * 100, 300 + (i % 3) * 20);
    await driver.sleep(150 + (i * 37) % 60);
  }
  const samples = (await page.evaluate("bench.samples")).sort((a, b) => a - b);
  const at = (share) => samples[Math.min(samples.length - 1, Math.floor(samples.length * share))];
  console.log(`pointer move to canvas: ${samples.length} of 40 drawn, median ` +
              `${at(0.5).toFixed(1)} ms, 90 % ${at(0.9).toFixed(1)} ms, ` +
              `max ${at(1).toFixed(1)} ms`);
}

(async () => {
  const server = await driver.serve(pageDir);
  const browser = driver.launch();
  try {
    const page = await driver.newPage(browser);
    await page.goto(server.url);
    await driver.sleep(1000);
    await measure(browser, "edition choice, no game");
    await driver.startGame(page, null, "kelvo");
    await driver.sleep(15000);
    await measure(browser, "menu");
    await measure(browser, "menu, again");
    await pointerToCanvas(page);
    await driver.click(page, ...SETTINGS_BUTTON);
    await driver.sleep(1000);
    await measure(browser, "settings window");
  } finally {
    await browser.close();
    await server.close();
  }
})().catch((error) => {
  console.error(error);
  process.exitCode = 1;
});

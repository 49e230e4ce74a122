// What the game's page costs the browser while the game waits, in the system's headless
// Chromium, side by side with three pages of reference in the same browser: a blank page, a
// page that only wakes at the game's clock steps (18.2 a second) and does nothing, and a
// WebAssembly page that waits for the same steps through Asyncify from a stack as deep as the
// game's (built beside the page, in build-web/reference_pages). Each round opens the blank
// page, the timer page, the Asyncify page and the game in its menu in turn, each in a tab of its
// own once the one before is closed, and measures the CPU of all the browser's processes (all
// their threads, from the scheduler's own count) over a span of seconds, with their wake-ups;
// the rounds give the minimum, median and maximum of each and of the game's ratio to the timer
// page in the same round. Then, once: the settings window, and how long a pointer move over the
// menu takes from the browser's event to the canvas's drawing call.
//   node tools/web/page_bench.js [PAGE_DIR] [SECONDS] [ROUNDS]
// PAGE_DIR is the built page (build-web/page); SECONDS the span of each figure (10); ROUNDS (5).
"use strict";

const fs = require("node:fs");
const path = require("node:path");

const driver = require("./page_driver");

const pageDir = path.resolve(process.argv[2] || "build-web/page");
const seconds = Number(process.argv[3] || 10);
const rounds = Number(process.argv[4] || 5);
const referencePages = path.join(__dirname, "reference_pages");
const builtReferences = path.join(pageDir, "..", "reference_pages");
// Each page is measured this long after it opened (for the game: after its edition was chosen;
// it reaches its menu at 13 s): for half a minute after a page loads, the browser's own
// renderers keep busy with work of their own (compiling and caching, its built-in pages), and
// so they are for every page alike.
const SETTLE_MS = 40000;
// The settings window is measured this long after its click.
const WINDOW_AFTER_MS = 3000;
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

// The CPU of the browser's processes over the span, in % of one core, with a line that names
// what each process that counts took. A process that ends during the span is left out; one that
// starts in it is not seen.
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
    if (now.ns < before[i].ns) return;
    const percent = (now.ns - before[i].ns) / 1e7 / wall;
    total += percent;
    const wakeups = (now.switches - before[i].switches) / wall;
    if (percent >= 0.05 || wakeups >= 50) {
      parts.push(`${kind(pid)} ${percent.toFixed(2)} % ${Math.round(wakeups)}/s`);
    }
  });
  console.log(`  ${what}: ${total.toFixed(2)} % of one core over ${wall.toFixed(1)} s` +
              ` (${parts.join(", ")})`);
  return total;
}

function spread(values, digits, unit) {
  const sorted = [...values].sort((a, b) => a - b);
  const median = sorted.length % 2 ? sorted[(sorted.length - 1) / 2]
                                   : (sorted[sorted.length / 2 - 1] + sorted[sorted.length / 2]) / 2;
  return [sorted[0], median, sorted[sorted.length - 1]].map((v) => v.toFixed(digits) + unit)
      .join(" / ");
}

// Pointer moves over the menu, each from the browser's event to the page's call that draws the
// canvas (not to the screen: headless Chromium shows none).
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
  console.log(`pointer move to the canvas's drawing call: ${samples.length} of 40 drawn, median ` +
              `${at(0.5).toFixed(1)} ms, 90 % ${at(0.9).toFixed(1)} ms, ` +
              `max ${at(1).toFixed(1)} ms`);
}

(async () => {
  const server = await driver.serve(pageDir);
  const references = await driver.serve(referencePages);
  const asyncify = fs.existsSync(path.join(builtReferences, "asyncify_wait.js"))
    ? await driver.serve(builtReferences) : null;
  if (!asyncify) console.log(`(no ${builtReferences}/asyncify_wait.js: ./dev web builds it)`);
  const browser = driver.launch();
  try {
    const figures = { blank: [], timer: [], asyncify: [], menu: [], ratio: [], asyncifyRatio: [] };
    let page = null;
    // Each page in a tab of its own, the one before closed, so that no renderer of an earlier
    // page is counted.
    const open = async (url) => {
      if (page) await page.send("Page.close");
      page = await driver.newPage(browser);
      if (url) await page.goto(url);
    };
    for (let round = 1; round <= rounds; ++round) {
      console.log(`round ${round} of ${rounds}`);
      await open(references.url + "blank.html");
      await driver.sleep(SETTLE_MS);
      figures.blank.push(await measure(browser, "blank page"));
      await open(references.url + "timer.html");
      await driver.sleep(SETTLE_MS);
      const steps = await page.evaluate("timerSteps()");
      figures.timer.push(await measure(browser, "timer page, 18.2 wakes a second"));
      const rate = (await page.evaluate("timerSteps()") - steps) / seconds;
      if (rate < 17 || rate > 19.5) console.log(`  (the timer page woke ${rate.toFixed(1)} a second)`);
      if (asyncify) {
        await open(asyncify.url + "asyncify_wait.html");
        await driver.sleep(SETTLE_MS);
        figures.asyncify.push(await measure(browser, "Asyncify page, 18.2 waits a second"));
        figures.asyncifyRatio.push(figures.asyncify[figures.asyncify.length - 1] /
                                   figures.timer[figures.timer.length - 1]);
      }
      await open(null);
      await driver.startGame(page, server.url, "kelvo");
      await driver.sleep(SETTLE_MS);
      figures.menu.push(await measure(browser, "the game in its menu"));
      figures.ratio.push(figures.menu[figures.menu.length - 1] /
                         figures.timer[figures.timer.length - 1]);
    }
    console.log(`over ${rounds} rounds of ${seconds} s, min / median / max:`);
    console.log(`  blank page:           ${spread(figures.blank, 2, " %")}`);
    console.log(`  timer page:           ${spread(figures.timer, 2, " %")}`);
    if (asyncify) {
      console.log(`  Asyncify page:        ${spread(figures.asyncify, 2, " %")}`);
      console.log(`  Asyncify / timer:     ${spread(figures.asyncifyRatio, 2, "x")}`);
    }
    console.log(`  the game in its menu: ${spread(figures.menu, 2, " %")}`);
    console.log(`  menu / timer page:    ${spread(figures.ratio, 2, "x")}`);
    await pointerToCanvas(page);
    await driver.click(page, ...SETTINGS_BUTTON);
    await driver.sleep(WINDOW_AFTER_MS);
    await measure(browser, "the settings window");
  } finally {
    await browser.close();
    await server.close();
    await references.close();
    if (asyncify) await asyncify.close();
  }
})().catch((error) => {
  console.error(error);
  process.exitCode = 1;
});

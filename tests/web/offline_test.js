// The served page offline and installed: its manifest and icons, its service worker keeping
// the page's files after one visit so that it plays with the server gone, and a new build
// replacing the old one whole, in headless Chromium.
//   KELVO_WEB_PAGE  the built page's folder (build-web/page)
//   KELVO_REPLAY    the desktop build's replay runner (build/bin/kelvo-replay)
"use strict";

const assert = require("node:assert/strict");
const crypto = require("node:crypto");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { after, before, describe, test } = require("node:test");

const driver = require("../../tools/web/page_driver");
const { buildOf, workerSource } = require("../../tools/web/page_worker");
const screens = require("./runner_screens");

const pageDir = path.resolve(process.env.KELVO_WEB_PAGE || "build-web/page");
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), "kelvo-offline-test-"));
const WORKER = "kelvo_worker.js";
const WORKER_SOURCE = path.resolve(__dirname, "../../platform/web/page", WORKER);

let browser;
let desktop;
before(() => {
  assert.ok(fs.existsSync(path.join(pageDir, WORKER)), `no page built in ${pageDir}`);
  desktop = screens.desktopScreens(path.join(scratch, "desktop"));
  browser = driver.launch();
});
after(async () => {
  if (browser) await browser.close();
  console.log(`# screens and pages left in ${scratch}`);
});

// A copy of the built page, which a test may change as a new build would.
function copyOfPage(name) {
  const folder = path.join(scratch, name);
  fs.cpSync(pageDir, folder, { recursive: true });
  return folder;
}

// The page's files as a folder holds them: { name: sha256 }, the worker left out.
function filesOf(folder) {
  const files = {};
  for (const name of fs.readdirSync(folder).sort()) {
    if (name === WORKER) continue;
    files[name] = crypto.createHash("sha256").update(fs.readFileSync(path.join(folder, name)))
      .digest("hex");
  }
  return files;
}

// Writes the worker of what `folder` now holds, as the build writes it.
function rebuildWorker(folder) {
  const build = buildOf(folder, Object.keys(filesOf(folder)));
  fs.writeFileSync(path.join(folder, WORKER),
                   workerSource(fs.readFileSync(WORKER_SOURCE, "utf8"), build));
  return build;
}

// Every cache the page's origin holds: { cache: { name: sha256 } }.
function caches(page) {
  return page.evaluate(`(async () => {
    const hex = async (body) => Array.from(
      new Uint8Array(await crypto.subtle.digest("SHA-256", body)),
      (b) => b.toString(16).padStart(2, "0")).join("");
    const all = {};
    for (const name of await caches.keys()) {
      const cache = await caches.open(name);
      all[name] = {};
      for (const request of await cache.keys()) {
        const response = await cache.match(request);
        const file = new URL(request.url).pathname.split("/").pop();
        all[name][file] = await hex(await response.arrayBuffer());
      }
    }
    return all;
  })()`);
}

// Resolves once the page's worker is active and its build's cache filled.
async function workerActive(page) {
  await page.waitFor(`navigator.serviceWorker.getRegistration().then((r) =>
                        r && r.active && r.active.state === "activated")`, 20000,
                     "had an active service worker");
}

// Asks the browser to look for a new worker now; what became of the new one, if any.
function update(page) {
  return page.evaluate(`(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    try {
      await registration.update();
    } catch (error) {
      return "refused: " + error.message;
    }
    const worker = registration.installing || registration.waiting;
    if (!worker) return "none";
    while (worker.state === "installing") {
      await new Promise((resolve) => worker.addEventListener("statechange", resolve,
                                                             { once: true }));
    }
    return worker.state;
  })()`);
}

// Watches the worker versions the browser holds for a tab's storage, as DevTools tells them;
// until(predicate) resolves with the first version for which it holds.
async function watchWorkers(page) {
  const versions = new Map();
  const waits = new Set();
  const check = () => {
    for (const wait of waits) {
      const found = [...versions.values()].find(wait.predicate);
      if (found) {
        waits.delete(wait);
        wait.resolve(found);
      }
    }
  };
  page.browser.listeners.add((message) => {
    if (message.sessionId !== page.sessionId ||
        message.method !== "ServiceWorker.workerVersionUpdated") return;
    for (const version of message.params.versions) versions.set(version.versionId, version);
    check();
  });
  await page.send("ServiceWorker.enable");
  return {
    until: (predicate, what) => new Promise((resolve, reject) => {
      const wait = { predicate, resolve: (found) => { clearTimeout(timer); resolve(found); } };
      const timer = setTimeout(() => {
        waits.delete(wait);
        reject(new Error(`no service worker ${what} within 20 s`));
      }, 20000);
      waits.add(wait);
      check();
    }),
  };
}

describe("the served page, installable and offline", () => {
  test("offers a manifest and icons a phone installs it with", { timeout: 60000 }, async () => {
    const folder = copyOfPage("installable");
    const server = await driver.serve(folder);
    try {
      const response = await fetch(new URL("kelvo.webmanifest", server.url));
      assert.equal(response.headers.get("content-type"), "application/manifest+json");
      const manifest = await response.json();
      assert.equal(manifest.display, "fullscreen");
      assert.equal(manifest.orientation, "landscape");
      for (const icon of manifest.icons) {
        const { width, height } = driver.readPng(path.join(folder, icon.src));
        assert.equal(`${width}x${height}`, icon.sizes, icon.src);
      }
      assert.ok(manifest.icons.some((icon) => icon.sizes === "512x512"));
      // Chromium installs nothing from a private window, which the other tests' tabs are.
      const page = await driver.newPage(browser, "profile");
      await page.goto(server.url);
      await workerActive(page);
      const { errors } = await page.send("Page.getAppManifest");
      assert.deepEqual(errors, []);
      const { installabilityErrors } = await page.send("Page.getInstallabilityErrors");
      assert.deepEqual(installabilityErrors, []);
    } finally {
      await server.close();
    }
  });

  test("after one visit it loads and plays with its server gone", { timeout: 90000 },
       async () => {
    const folder = copyOfPage("offline");
    const server = await driver.serve(folder);
    const page = await driver.newPage(browser);
    try {
      await page.goto(server.url);
      await workerActive(page);
      const build = filesOf(folder);
      assert.deepEqual(Object.values(await caches(page)), [build]);
    } finally {
      await server.close();
    }
    await screens.playToMenu(page, server.url, desktop, "offline", scratch);
    assert.deepEqual(await screens.messages(page), []);
  });

  test("a new build replaces the old one whole, and only once no page of the old one is open",
       { timeout: 120000 }, async () => {
    const folder = copyOfPage("updated");
    const server = await driver.serve(folder);
    try {
      // The first visit installs the worker; the page opened again is the worker's.
      const first = await driver.newPage(browser);
      await first.goto(server.url);
      await workerActive(first);
      await first.goto(server.url);
      assert.equal(await first.evaluate("Boolean(navigator.serviceWorker.controller)"), true);
      const old = filesOf(folder);
      const oldBuild = `kelvo-${buildOf(folder, Object.keys(old)).version}`;

      // The new build's worker is on the server before the file it changed: it must not be
      // installed, and the old build stays whole.
      const script = path.join(folder, "kelvo_page.js");
      const oldScript = fs.readFileSync(script);
      fs.appendFileSync(script, '\nglobalThis.kelvoBuild = "second";\n');
      const newBuild = `kelvo-${rebuildWorker(folder).version}`;
      const changed = filesOf(folder);
      fs.writeFileSync(script, oldScript);
      assert.match(await update(first), /^(redundant|refused)/);
      assert.deepEqual(await caches(first), { [oldBuild]: old });

      // The copy complete, the new build is fetched whole beside the old one; the open page,
      // opened again, still runs the old one.
      fs.appendFileSync(script, '\nglobalThis.kelvoBuild = "second";\n');
      assert.equal(await update(first), "installed");
      assert.deepEqual(await caches(first), { [oldBuild]: old, [newBuild]: changed });
      await first.goto(server.url);
      assert.equal(await first.evaluate("globalThis.kelvoBuild ?? 'first'"), "first");

      // The last page of the old build closed, the new worker takes over, the next page runs
      // the new build, and only the new build is kept.
      const second = await driver.newPage(browser, first);
      const workers = await watchWorkers(second);
      const { versionId } = await workers.until((v) => v.status === "installed", "waiting");
      await first.close();
      await workers.until((v) => v.versionId === versionId && v.status === "activated",
                          "taking over");
      await second.goto(server.url);
      assert.equal(await second.evaluate("globalThis.kelvoBuild ?? 'first'"), "second");
      await workerActive(second);
      await second.waitFor(`caches.keys().then((k) => k.length === 1)`, 10000,
                           "deleted the old build's cache");
      assert.deepEqual(await caches(second), { [newBuild]: changed });
      await screens.playToMenu(second, null, desktop, "updated", scratch);
    } finally {
      await server.close();
    }
  });
});

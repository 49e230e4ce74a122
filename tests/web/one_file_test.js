// The one-file page: how it is put together from the page's folder, and the built kelvo.html
// opened from a folder of its own (file://, no server, nothing beside it) in headless Chromium,
// played to the menu and its setting kept across a reload, its screens the desktop's.
//   KELVO_ONE_FILE  the built one-file page (build-web/kelvo.html)
//   KELVO_WEB_PAGE  the built page's folder it was made from (build-web/page)
//   KELVO_REPLAY    the desktop build's replay runner (build/bin/kelvo-replay)
"use strict";

const assert = require("node:assert/strict");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { pathToFileURL } = require("node:url");
const { after, before, describe, test } = require("node:test");

const driver = require("../../tools/web/page_driver");
const { inline } = require("../../tools/web/one_file");
const { steady } = require("../../tools/web/steady_module");
const screens = require("./runner_screens");

const oneFile = path.resolve(process.env.KELVO_ONE_FILE || "build-web/kelvo.html");
const pageDir = path.resolve(process.env.KELVO_WEB_PAGE || "build-web/page");
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), "kelvo-one-file-test-"));

let browser;
before(() => {
  browser = driver.launch();
});
after(async () => {
  if (browser) await browser.close();
  console.log(`# screens and files left in ${scratch}`);
});

function writeFiles(folder, files) {
  fs.mkdirSync(folder, { recursive: true });
  for (const [name, text] of Object.entries(files)) fs.writeFileSync(path.join(folder, name), text);
  return folder;
}

// Opens `file` from disk in a tab of its own; the tab lists every URL it asks for.
async function openFile(file, setup = "") {
  const page = await driver.newPage(browser);
  page.requested = [];
  browser.listeners.add((message) => {
    if (message.sessionId === page.sessionId && message.method === "Network.requestWillBeSent") {
      page.requested.push(message.params.request.url);
    }
  });
  await page.send("Network.enable");
  if (setup) await page.addScriptBeforeLoad(setup);
  await page.goto(pathToFileURL(file).href);
  return page;
}

// A page of its own: scripts of the page (one deferred), one holding the texts that end or
// hide a script's end, a style sheet holding a style's end, an icon, a manifest, and a module
// that hands back what the page gave it.
const FIXTURE = {
  "index.html": `<!doctype html><html><head><title>t</title>
<link rel="manifest" href="app.webmanifest">
<link rel="icon" href="icon.png">
<link rel="stylesheet" href="look.css">
<script src="first.js"></script>
</head><body><p id="p">text</p>
<script src="later.js" defer></script>
<script src="tricky.js"></script>
</body></html>`,
  "look.css": `p::after { content: "</style><b id='broken'>"; } p { color: rgb(1, 2, 3); }`,
  "first.js": `globalThis.order = ["first"];`,
  "later.js": `order.push("later:" + Boolean(document.getElementById("p")));`,
  "tricky.js": `order.push("tricky");
globalThis.texts = ["</script><b id='broken'>", "<!--<script>", "</SCRIPT >"];
// </script> in a comment`,
  "app.webmanifest": "{}",
  "icon.png": Buffer.from([0x89, 0x50, 0x4E, 0x47, 1, 2, 3]),
  "game.js": `var createKelvo = (options) => Promise.resolve({
  wasm: Array.from(new Uint8Array(options.wasmBinary)),
  data: Array.from(new Uint8Array(options.getPreloadedPackage("game.data", 3))) });`,
  "game.wasm": Buffer.from([0, 0x61, 0x73, 0x6D, 255]),
  "game.data": Buffer.from("</script>"),
};

describe("the one file, put together", () => {
  test("holds what the page loads and runs it as the page would, texts and order intact",
       { timeout: 30000 }, async () => {
    const folder = writeFiles(path.join(scratch, "fixture"), FIXTURE);
    const alone = writeFiles(path.join(scratch, "fixture-alone"), {});
    const file = path.join(alone, "index.html");
    fs.writeFileSync(file, inline(folder, "game.js"));
    const page = await openFile(file);
    const seen = await page.evaluate(`(async () => {
      const made = await createKelvo({});
      return { order, texts, made, broken: document.querySelectorAll("#broken").length,
               colour: getComputedStyle(document.getElementById("p")).color,
               icon: document.querySelector("link[rel=icon]").href,
               manifest: document.querySelectorAll("link[rel=manifest]").length };
    })()`);
    assert.deepEqual(seen.order, ["first", "tricky", "later:true"]);
    assert.deepEqual(seen.texts, ["</script><b id='broken'>", "<!--<script>", "</SCRIPT >"]);
    assert.equal(seen.broken, 0);
    assert.equal(seen.colour, "rgb(1, 2, 3)");
    assert.deepEqual(seen.made, { wasm: [...FIXTURE["game.wasm"]],
                                  data: [...FIXTURE["game.data"]] });
    assert.equal(seen.icon, `data:image/png;base64,${FIXTURE["icon.png"].toString("base64")}`);
    assert.equal(seen.manifest, 0);
    assert.deepEqual(page.requested, [pathToFileURL(file).href]);
  });

  test("a page that loads what is not its own file cannot become one file", () => {
    for (const name of ["https://example.org/x.js", "/x.js", "../x.js", "missing.js"]) {
      const folder = writeFiles(path.join(scratch, "foreign"), {
        ...FIXTURE,
        "index.html": `<html><head></head><body><script src="${name}"></script></body></html>`,
      });
      assert.throws(() => inline(folder, "game.js"), name);
    }
  });

  test("the built module's package id comes from its package, not from chance", () => {
    const module = fs.readFileSync(path.join(pageDir, "kelvo.js"), "utf8");
    assert.equal(steady(module, fs.readFileSync(path.join(pageDir, "kelvo.data"))), module);
    assert.notEqual(steady(module, Buffer.from("another package")), module);
  });
});

describe("the built one file, opened from a disk", () => {
  test("reaches the menu alone in its folder, keeps a setting across a reload, and " +
       "registers no service worker", { timeout: 120000 }, async () => {
    const desktop = screens.desktopScreens(path.join(scratch, "desktop"));
    const folder = path.join(scratch, "usb-stick");
    fs.mkdirSync(folder);
    const file = path.join(folder, "kelvo.html");
    fs.copyFileSync(oneFile, file);
    const page = await openFile(file, `
      globalThis.registered = [];
      if (globalThis.ServiceWorkerContainer) {
        ServiceWorkerContainer.prototype.register = function (url) {
          registered.push(String(url)); return Promise.reject(new Error("not here")); };
      }`);
    const shots = path.join(scratch, "shots");
    fs.mkdirSync(shots, { recursive: true });
    await screens.playToMenu(page, null, { title: desktop.title, menu: desktop.menu }, "first",
                             shots);
    const storage = await page.evaluate("window.kelvo.storage");
    await screens.chooseLightRed(page, desktop, shots);
    if (storage === "kept") {
      assert.deepEqual(await screens.messages(page), []);
      await screens.playToMenu(page, null, { title: desktop.keptTitle, menu: desktop.keptMenu },
                               "reloaded", shots);
    } else {
      // Chromium refusing file:// its storage: the page says so, as the served one would.
      console.log(`# this Chromium refuses storage to file://: ${storage}`);
      assert.equal(storage, "refused");
      const said = await screens.messages(page);
      assert.match(said[0], /refused the page its storage.*will not be kept/);
      await screens.playToMenu(page, null, { title: desktop.title, menu: desktop.menu },
                               "reloaded", shots);
    }
    assert.deepEqual(await page.evaluate("registered"), []);
    const own = pathToFileURL(file).href;
    assert.deepEqual(page.requested.filter((url) => url !== own && !/^(data|blob):/.test(url)),
                     []);
  });
});

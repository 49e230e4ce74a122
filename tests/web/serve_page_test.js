// The page's local server (tools/web/serve_page.js) run as `./dev web` runs it, on a folder of
// its own: files that go or break as it reads them, and downloads broken off, after each of
// which it must go on serving.
"use strict";

const assert = require("node:assert/strict");
const { execFileSync, spawn } = require("node:child_process");
const fs = require("node:fs");
const http = require("node:http");
const os = require("node:os");
const path = require("node:path");
const { after, before, test } = require("node:test");

const SERVER = path.join(__dirname, "../../tools/web/serve_page.js");
const CHANGING_FILES = path.join(__dirname, "changing_files.js");

const INDEX = "<!doctype html><title>Kelvo</title>\n";
// Far more than the sockets between the server and a client hold, so that a download broken
// off after its headers leaves the server in the middle of the file.
const BIG_SIZE = 64 * 1024 * 1024;

const folder = fs.mkdtempSync(path.join(os.tmpdir(), "kelvo-serve-test-"));

before(() => {
  fs.writeFileSync(path.join(folder, "index.html"), INDEX);
  fs.writeFileSync(path.join(folder, "big.data"), "");
  fs.truncateSync(path.join(folder, "big.data"), BIG_SIZE);
  for (const name of ["vanishes.js", "becomes-folder.wasm", "becomes-loop.data"]) {
    fs.writeFileSync(path.join(folder, name), "gone before it is read\n");
  }
  fs.mkdirSync(path.join(folder, "folder"));
  execFileSync("mkfifo", [path.join(folder, "pipe")]);
  // Stat calls it a regular file; the server's every read of its own memory at 0 fails.
  fs.symlinkSync("/proc/self/mem", path.join(folder, "unreadable.bin"));
});

after(() => fs.rmSync(folder, { recursive: true, force: true }));

// A server of the test's own on the folder, stopped when the test ends.
async function startServer(t) {
  const child = spawn(process.execPath, ["--require", CHANGING_FILES, SERVER, folder, "0"],
                      { stdio: ["ignore", "pipe", "pipe"] });
  t.after(() => {
    if (child.exitCode === null) child.kill();
  });
  const server = { child, stderr: "" };
  child.stderr.on("data", (chunk) => (server.stderr += chunk));
  server.url = await new Promise((resolve, reject) => {
    let out = "";
    child.stdout.on("data", (chunk) => {
      out += chunk;
      const served = /(http:\S+)/.exec(out);
      if (served) resolve(served[1]);
    });
    child.once("exit", (code) => reject(new Error(`the server ended (${code}): ${server.stderr}`)));
  });
  return server;
}

// One request on a connection of its own; `abort` breaks it off once the headers are in.
function get(server, name, { method = "GET", abort = false } = {}) {
  return new Promise((resolve, reject) => {
    const request = http.request(server.url + name, { method, agent: false }, (response) => {
      if (abort) {
        request.destroy();
        resolve({ status: response.statusCode });
        return;
      }
      const chunks = [];
      response.on("data", (chunk) => chunks.push(chunk));
      response.on("end", () => resolve({ status: response.statusCode,
                                         headers: response.headers,
                                         body: Buffer.concat(chunks) }));
      response.on("error", reject);
    });
    request.on("error", reject);
    request.end();
  });
}

async function expectServing(server) {
  assert.equal(server.child.exitCode, null, `the server ended: ${server.stderr}`);
  const { status, body } = await get(server, "index.html");
  assert.equal(status, 200);
  assert.equal(body.toString(), INDEX);
}

function openDescriptors(server) {
  return fs.readdirSync(`/proc/${server.child.pid}/fd`).length;
}

test("a file that goes or breaks as the server reads it is answered, and the server goes on",
     { timeout: 20000 }, async (t) => {
  const server = await startServer(t);
  // The status, where the headers can still say what happened; else the download breaks off.
  const cases = [
    { name: "vanishes.js", what: "removed as it is opened", status: 404 },
    { name: "becomes-folder.wasm", what: "a folder by the time it is opened", status: 404 },
    { name: "becomes-loop.data", what: "a symlink to itself by the time it is opened",
      status: 500 },
    { name: "folder", what: "a folder", status: 404 },
    { name: "pipe", what: "a named pipe nobody writes to", status: 404 },
    { name: "missing.js", what: "not there at all", status: 404 },
    { name: "unreadable.bin", what: "failing to read after its headers are sent" },
  ];
  for (const { name, what, status } of cases) {
    await t.test(what, async () => {
      const answer = await get(server, name).catch((error) => ({ error }));
      if (status === undefined) {
        assert.ok(answer.error, `answered ${answer.status} as if sent whole`);
      } else {
        assert.equal(answer.status, status);
      }
      await expectServing(server);
    });
  }
});

test("a file is sent whole, and to HEAD only its headers", async (t) => {
  const server = await startServer(t);
  const whole = await get(server, "index.html", { method: "HEAD" });
  assert.equal(whole.status, 200);
  assert.equal(whole.headers["content-type"], "text/html; charset=utf-8");
  assert.equal(whole.headers["content-length"], String(INDEX.length));
  assert.equal(whole.body.length, 0);
  const big = await get(server, "big.data");
  assert.equal(big.status, 200);
  assert.equal(big.body.length, BIG_SIZE);
});

test("downloads broken off, HEAD requests and refusals leave no file open", async (t) => {
  const server = await startServer(t);
  assert.equal((await get(server, "big.data", { method: "HEAD" })).status, 200);
  await expectServing(server);
  // What the server holds with nothing to do, or a connection more if it has yet to close one.
  const baseline = openDescriptors(server);
  for (let i = 0; i < 300; i++) {
    assert.equal((await get(server, "big.data", { abort: true })).status, 200);
  }
  for (let i = 0; i < 20; i++) {
    assert.equal((await get(server, "big.data", { method: "HEAD" })).status, 200);
    assert.equal((await get(server, "folder")).status, 404);
  }
  // The server closes what a client has broken off once it sees the connection gone.
  let now = openDescriptors(server);
  for (let wait = 0; now > baseline && wait < 100; wait++) {
    await new Promise((resolve) => setTimeout(resolve, 50));
    now = openDescriptors(server);
  }
  assert.ok(now <= baseline, `${now - baseline} descriptors more left open by the server`);
  await expectServing(server);
});

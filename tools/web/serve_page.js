// Serves the built page to a local player: `node tools/web/serve_page.js DIR [PORT]` serves the
// files below DIR on 127.0.0.1 only (PORT 8000 unless given; 0 takes any free one). The page's
// test serves it the same way.
"use strict";

const fs = require("node:fs");
const http = require("node:http");
const path = require("node:path");
const stream = require("node:stream");

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".png": "image/png",
  ".webmanifest": "application/manifest+json",
};

// Open errors that mean there is no such file to serve; any other is the server's own fault.
const MISSING = new Set(["ENOENT", "ENOTDIR", "EISDIR"]);

// Resolves to { url, close } once `root` is served on `port` of 127.0.0.1.
function serve(root, port = 0) {
  const base = path.resolve(root);
  const server = http.createServer((request, response) => {
    if (request.method !== "GET" && request.method !== "HEAD") {
      response.writeHead(405, { Allow: "GET, HEAD" }).end();
      return;
    }
    let name;
    try {
      name = decodeURIComponent(new URL(request.url, "http://127.0.0.1").pathname);
    } catch (e) {
      response.writeHead(400).end();
      return;
    }
    // Nothing outside the page's folder, whatever dots or escapes the request holds.
    const file = path.resolve(base, "." + path.posix.normalize(name === "/" ? "/index.html" : name));
    if (!file.startsWith(base + path.sep)) {
      response.writeHead(404).end();
      return;
    }
    // What is sent is what was opened: the file may go or change after any look at its name.
    // Not blocking keeps a pipe in the folder from holding a reader until someone writes to it.
    fs.open(file, fs.constants.O_RDONLY | fs.constants.O_NONBLOCK, (openError, fd) => {
      if (openError) {
        response.writeHead(MISSING.has(openError.code) ? 404 : 500).end();
        return;
      }
      fs.fstat(fd, (statError, stat) => {
        if (statError || !stat.isFile()) {
          fs.close(fd, () => {});
          response.writeHead(statError ? 500 : 404).end();
          return;
        }
        response.writeHead(200, { "Content-Type": TYPES[path.extname(file)] ||
                                                  "application/octet-stream",
                                  "Content-Length": stat.size,
                                  "Cache-Control": "no-store" });
        if (request.method === "HEAD") {
          fs.close(fd, () => {});
          response.end();
          return;
        }
        // A download the player breaks off closes the file; a read that fails midway breaks the
        // download off, as its headers are gone already.
        stream.pipeline(fs.createReadStream(null, { fd }), response, () => {});
      });
    });
  });
  return new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, "127.0.0.1", () => {
      resolve({ url: `http://127.0.0.1:${server.address().port}/`,
                close: () => new Promise((done) => server.close(done)) });
    });
  });
}

module.exports = { serve };

if (require.main === module) {
  const [root, portText = "8000"] = process.argv.slice(2);
  const port = Number(portText);
  if (!root || !fs.existsSync(path.join(root, "index.html")) || !Number.isInteger(port) ||
      port < 0 || port > 65535) {
    console.error("usage: node serve_page.js DIR [PORT]   (DIR holding the built index.html)");
    process.exit(2);
  }
  serve(root, port).then(({ url }) => {
    console.log(`The game's page: ${url}  (Ctrl+C stops the server)`);
  }, (error) => {
    console.error(`cannot serve on 127.0.0.1:${port}: ${error.message}`);
    process.exit(1);
  });
}

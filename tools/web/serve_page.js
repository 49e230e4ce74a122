// Serves the built page to a local player: `node tools/web/serve_page.js DIR [PORT]` serves the
// files below DIR on 127.0.0.1 only (PORT 8000 unless given; 0 takes any free one). The page's
// test serves it the same way.
"use strict";

const fs = require("node:fs");
const http = require("node:http");
const path = require("node:path");

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".png": "image/png",
};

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
    let stat = null;
    try {
      stat = file.startsWith(base + path.sep) ? fs.statSync(file) : null;
    } catch (e) {
      stat = null;
    }
    if (!stat || !stat.isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { "Content-Type": TYPES[path.extname(file)] ||
                                              "application/octet-stream",
                              "Content-Length": stat.size,
                              "Cache-Control": "no-store" });
    if (request.method === "HEAD") {
      response.end();
      return;
    }
    fs.createReadStream(file).pipe(response);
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

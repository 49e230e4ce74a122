// Writes the page's service worker for one build: the worker's source from the page's folder,
// after a line that names the build's files with their SHA-256 and gives the build a version,
// a hash of them all. A new build thus has a new worker, which the browser installs in place
// of the old one.
//   node tools/web/page_worker.js SOURCE PAGE_DIR OUT FILE...
// FILE... are the page's files as PAGE_DIR holds them (the worker itself is none of them).
"use strict";

const crypto = require("node:crypto");
const fs = require("node:fs");
const path = require("node:path");

function sha256(bytes) {
  return crypto.createHash("sha256").update(bytes).digest("hex");
}

// The build's line: { version, files: { name: sha256 } }, the names in a fixed order.
function buildOf(pageDir, names) {
  const files = {};
  for (const name of [...new Set(names)].sort()) {
    files[name] = sha256(fs.readFileSync(path.join(pageDir, name)));
  }
  const version = sha256(Object.entries(files).map(([name, sum]) => `${name} ${sum}\n`).join(""))
    .slice(0, 16);
  return { version, files };
}

function workerSource(source, build) {
  return `const BUILD = ${JSON.stringify(build)};\n${source}`;
}

module.exports = { buildOf, workerSource };

if (require.main === module) {
  const [source, pageDir, out, ...names] = process.argv.slice(2);
  if (!source || !pageDir || !out || names.length === 0) {
    console.error("usage: node page_worker.js SOURCE PAGE_DIR OUT FILE...");
    process.exit(2);
  }
  if (names.includes(path.basename(out))) {
    console.error(`${out}: the worker cannot keep itself`);
    process.exit(2);
  }
  fs.writeFileSync(out, workerSource(fs.readFileSync(source, "utf8"), buildOf(pageDir, names)));
}

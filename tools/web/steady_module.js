// Emscripten's packager names each data package with a fresh random id, which only its
// IndexedDB package cache (not used here) reads; the id becomes the package's own hash, so that
// the same sources give the same page, byte for byte.
//   node tools/web/steady_module.js MODULE.js PACKAGE.data
"use strict";

const crypto = require("node:crypto");
const fs = require("node:fs");

const ID = /"package_uuid":"[^"]*"/g;

// `module` with every package id replaced by one made of `packageBytes`' SHA-256.
function steady(module, packageBytes) {
  const hex = crypto.createHash("sha256").update(packageBytes).digest("hex");
  const id = [hex.slice(0, 8), hex.slice(8, 12), hex.slice(12, 16), hex.slice(16, 20),
              hex.slice(20, 32)].join("-");
  return module.replace(ID, `"package_uuid":"${id}"`);
}

module.exports = { steady };

if (require.main === module) {
  const [modulePath, packagePath] = process.argv.slice(2);
  if (!modulePath || !packagePath) {
    console.error("usage: node steady_module.js MODULE.js PACKAGE.data");
    process.exit(2);
  }
  const text = fs.readFileSync(modulePath, "utf8");
  if (!text.match(ID)) {
    console.error(`${modulePath}: no data package id found`);
    process.exit(1);
  }
  fs.writeFileSync(modulePath, steady(text, fs.readFileSync(packagePath)));
}

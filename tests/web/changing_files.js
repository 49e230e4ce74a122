// Loaded into the page's server (`node --require`) by its test: a file named for it changes the
// moment the server opens it, between anything the server saw of its name and the read.
//   vanishes*        is removed
//   becomes-folder*  is replaced by an empty folder
//   becomes-loop*    is replaced by a symlink to itself
"use strict";

const fs = require("node:fs");
const path = require("node:path");

function change(file) {
  if (typeof file !== "string") return;
  const name = path.basename(file);
  if (name.startsWith("vanishes")) {
    fs.rmSync(file, { force: true });
  } else if (name.startsWith("becomes-folder")) {
    fs.rmSync(file, { force: true });
    fs.mkdirSync(file);
  } else if (name.startsWith("becomes-loop")) {
    fs.rmSync(file, { force: true });
    fs.symlinkSync(name, file);
  }
}

// Every way the server may open a file, its streams included (they open through fs.open).
const { open, openSync } = fs;
const openPromise = fs.promises.open;
fs.open = function (file, ...rest) {
  change(file);
  return open.call(this, file, ...rest);
};
fs.openSync = function (file, ...rest) {
  change(file);
  return openSync.call(this, file, ...rest);
};
fs.promises.open = function (file, ...rest) {
  change(file);
  return openPromise.call(this, file, ...rest);
};

// Builds the one-file page: the page's index.html with everything it loads inside it (its
// styles, scripts and icons, and the game's module with its WebAssembly and data package,
// gzipped as base64), so that it plays opened from a disk, with no server.
//   node tools/web/one_file.js PAGE_DIR MODULE OUT
// MODULE is the game's module in PAGE_DIR (kelvo.js, beside it kelvo.wasm and kelvo.data),
// which the page loads itself. What the page reads goes in whatever it is; what makes sense
// only when served (the web app manifest) is left out. The same files give the same bytes.
"use strict";

const fs = require("node:fs");
const path = require("node:path");
const zlib = require("node:zlib");

// Attributes of a tag's text: { name: value } (a bare attribute as "").
function attributes(tag) {
  const found = {};
  const body = tag.replace(/^<\w+/, "").replace(/\/?>$/, "");
  for (const m of body.matchAll(/([^\s=/>]+)(?:\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>]+)))?/g)) {
    found[m[1].toLowerCase()] = m[2] ?? m[3] ?? m[4] ?? "";
  }
  return found;
}

// A file the page names, read from PAGE_DIR; a name that leaves the folder or the page's own
// server (another site, an absolute path) cannot go into the file, and stops the build.
function pageFile(pageDir, name) {
  const decoded = decodeURIComponent(name.replace(/[?#].*$/, ""));
  if (/^[a-z][a-z0-9+.-]*:/i.test(decoded) || decoded.startsWith("/") ||
      path.posix.normalize(decoded).startsWith("..")) {
    throw new Error(`index.html loads ${name}, which is not a file of the page`);
  }
  return fs.readFileSync(path.join(pageDir, decoded));
}

// Text inside a <script> or <style> ends at the first "</script" or "</style" whatever the
// quotes around it, and "<!--" in a script can hide that end; the escaped forms read the same
// in JavaScript strings, comments and regular expressions, and in CSS.
function scriptText(text) {
  return text.replace(/<\/(script)/gi, "<\\/$1").replace(/<!--/g, "<\\!--");
}
function styleText(text) {
  return text.replace(/<\/(style)/gi, "<\\/$1");
}

const TYPES = { ".png": "image/png", ".svg": "image/svg+xml", ".ico": "image/x-icon" };

function packed(bytes) {
  return zlib.gzipSync(bytes, { level: 9 }).toString("base64");
}

// Hands the module its WebAssembly and data package from the file instead of the network, each
// run a fresh copy of the package, since the game's file system may take it over.
const GLUE = `(() => {
  "use strict";
  const unpack = (id) => {
    const text = document.getElementById(id).textContent;
    const bytes = Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
    const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream("gzip"));
    return new Response(stream).arrayBuffer();
  };
  const create = createKelvo;
  let unpacked = null;
  createKelvo = (options) => {
    unpacked = unpacked || Promise.all([unpack("kelvo-wasm"), unpack("kelvo-data")]);
    return unpacked.then(([wasm, data]) => create(Object.assign(options, {
      wasmBinary: wasm, getPreloadedPackage: () => data.slice(0) })));
  };
})();`;

// A <link> of the page: a style sheet becomes a <style>, an icon carries its picture, the
// manifest goes.
function link(pageDir, tag) {
  const a = attributes(tag);
  const rel = (a.rel || "").toLowerCase().split(/\s+/);
  if (rel.includes("manifest")) return "";
  if (rel.includes("stylesheet")) {
    return `<style>${styleText(pageFile(pageDir, a.href).toString("utf8"))}</style>`;
  }
  if (a.href && (rel.includes("icon") || rel.includes("apple-touch-icon"))) {
    const type = TYPES[path.extname(a.href).toLowerCase()] || "application/octet-stream";
    const data = `data:${type};base64,${pageFile(pageDir, a.href).toString("base64")}`;
    return tag.replace(/\bhref\s*=\s*("[^"]*"|'[^']*'|[^\s>]+)/i, `href="${data}"`);
  }
  return tag;
}

function inline(pageDir, moduleName) {
  const base = moduleName.replace(/\.js$/, "");
  const html = pageFile(pageDir, "index.html").toString("utf8");
  if (!/<\/head>/i.test(html) || !/<\/body>/i.test(html)) {
    throw new Error("index.html needs its </head> and </body> for the one-file page");
  }
  const deferred = [];
  const tag = (text) => {
    if (/^<link/i.test(text)) return link(pageDir, text);
    const a = attributes(text.replace(/<\/script\s*>$/i, ""));
    if (a.src === undefined) return text;
    const inlined = `<script>${scriptText(pageFile(pageDir, a.src).toString("utf8"))}</script>`;
    // Inline scripts run where they stand; a deferred one ran after the document was read.
    if (a.defer !== undefined || a.type === "module") {
      deferred.push(inlined);
      return "";
    }
    return inlined;
  };
  // Each part is read as index.html has it, never the text put in for what it loads.
  const tags = (part) => part.replace(/<link\b[^>]*>|<script\b[^>]*>\s*<\/script\s*>/gi, tag);
  const headEnd = html.search(/<\/head>/i);
  const bodyEnd = html.toLowerCase().lastIndexOf("</body>");
  const head = tags(html.slice(0, headEnd));
  const body = tags(html.slice(headEnd, bodyEnd));
  const game = [
    `<script id="kelvo-wasm" type="application/octet-stream">` +
      `${packed(pageFile(pageDir, `${base}.wasm`))}</script>`,
    `<script id="kelvo-data" type="application/octet-stream">` +
      `${packed(pageFile(pageDir, `${base}.data`))}</script>`,
    `<script>${scriptText(pageFile(pageDir, moduleName).toString("utf8"))}</script>`,
    `<script>${scriptText(GLUE)}</script>`,
  ].join("\n");
  return `${head}${game}\n${body}${deferred.map((s) => s + "\n").join("")}` +
              html.slice(bodyEnd);
}

module.exports = { inline, scriptText };

if (require.main === module) {
  const [pageDir, moduleName, out] = process.argv.slice(2);
  if (!pageDir || !moduleName || !out) {
    console.error("usage: node one_file.js PAGE_DIR MODULE OUT");
    process.exit(2);
  }
  try {
    const html = inline(pageDir, moduleName);
    // Written beside and renamed, so that a build broken off never leaves half a page.
    fs.writeFileSync(`${out}.partial`, html);
    fs.renameSync(`${out}.partial`, out);
  } catch (error) {
    console.error(`one-file page: ${error.message}`);
    process.exit(1);
  }
}

// The page's service worker: it keeps one build of the page whole in a cache of that build's
// own, so that after one visit the page loads with the network gone. The build writes BUILD in
// front of this: { version, files: { name: sha256 } }, every file of the page but this one.
//
// A new build brings a new worker. It fetches and checks every file of its build into a new
// cache before it may take over, and takes over only once no page of the old build is left
// open (a page keeps the worker it was loaded under, and so its own build's files, however
// long it runs); then it deletes the old caches. No page ever mixes two builds.
"use strict";

const CACHE_PREFIX = "kelvo-";
const CACHE = CACHE_PREFIX + BUILD.version;

async function sha256(bytes) {
  const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes));
  return Array.from(digest, (b) => b.toString(16).padStart(2, "0")).join("");
}

// Every file past the browser's HTTP cache, each checked against the build: a server that is
// still being given the new build's files fails the install, and the old build stays.
async function fetchBuild() {
  return Promise.all(Object.entries(BUILD.files).map(async ([name, sum]) => {
    const response = await fetch(name, { cache: "no-store" });
    if (!response.ok) throw new Error(`${name}: ${response.status} ${response.statusText}`);
    const body = await response.arrayBuffer();
    if (await sha256(body) !== sum) throw new Error(`${name} is not the file of this build`);
    const type = response.headers.get("Content-Type");
    return [name, new Response(body, { headers: type ? { "Content-Type": type } : {} })];
  }));
}

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const responses = await fetchBuild();
    try {
      const cache = await caches.open(CACHE);
      await Promise.all(responses.map(([name, response]) => cache.put(name, response)));
    } catch (error) {
      // A cache half filled (storage full) is no build at all.
      await caches.delete(CACHE);
      throw error;
    }
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(CACHE_PREFIX) && name !== CACHE) await caches.delete(name);
    }
  })());
});

// The page's own files come from the cache; anything else, and a file the browser dropped from
// the cache, from the network as without a worker.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET") return;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  const name = url.pathname.slice(scope.pathname.length) || "index.html";
  if (!Object.hasOwn(BUILD.files, name)) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    return (await cache.match(name)) || fetch(request);
  })());
});

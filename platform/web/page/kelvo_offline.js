// Served over the web, the page registers its service worker, which keeps the page's files so
// that it plays offline and can be installed; opened from a file (the one-file page) it has no
// worker, and registers none.
"use strict";

if ("serviceWorker" in navigator && /^https?:$/.test(location.protocol)) {
  navigator.serviceWorker.register("kelvo_worker.js").catch((error) => {
    console.warn(`The page will not play offline: ${error.message || error}`);
  });
}

// Print Screen on the page: the screen as the game draws it (640×480, or the 640×400 text
// screen, not the scaled picture) is saved as a PNG download, kelvo-0001.png, kelvo-0002.png,
// ..., numbered on from the last one this browser saved. The game never sees the key, as a
// program of its era never did. Some systems give the page only the key's release (Windows
// keeps its press for itself), so the release takes the picture when no press came before it.
"use strict";

(() => {
  const screen = document.getElementById("screen");
  const COUNTER = "kelvo-screenshots";
  let pressed = false;
  let taken = 0;

  // The browser's storage may be refused; the count then starts again with each page.
  function nextNumber() {
    try {
      taken = Math.max(taken, Number(window.localStorage.getItem(COUNTER)) || 0);
    } catch (e) {
      // No storage: the page's own count.
    }
    taken += 1;
    try {
      window.localStorage.setItem(COUNTER, String(taken));
    } catch (e) {
      // As above.
    }
    return taken;
  }

  function save() {
    const state = window.kelvo && window.kelvo.state;
    if (state !== "running" && state !== "ended") return;
    const name = "kelvo-" + String(nextNumber()).padStart(4, "0") + ".png";
    screen.toBlob((blob) => {
      if (!blob) return;
      const link = document.createElement("a");
      link.href = URL.createObjectURL(blob);
      link.download = name;
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(link.href), 10000);
      console.log("the screen is saved as " + name);
    }, "image/png");
  }

  const isPrintScreen = (e) => e.code === "PrintScreen" || e.key === "PrintScreen";
  window.addEventListener("keydown", (e) => {
    if (!isPrintScreen(e)) return;
    e.preventDefault();
    e.stopImmediatePropagation();
    if (!e.repeat) save();
    pressed = true;
  }, true);
  window.addEventListener("keyup", (e) => {
    if (!isPrintScreen(e)) return;
    e.preventDefault();
    e.stopImmediatePropagation();
    if (!pressed) save();
    pressed = false;
  }, true);
})();

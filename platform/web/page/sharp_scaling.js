// The picture the player sees: the game draws its 640×480 (or 640×400) screen into the canvas
// #screen, which stays in its place for the pointer but is not seen; a second canvas over it,
// at the picture's size in device pixels, shows it scaled. CSS can only stretch the screen by
// a factor that is no whole number with nearest-neighbour, which makes columns one device pixel
// wider than the next and stripes of the sand's dither; here the screen is drawn at the next
// whole multiple with sharp pixels, then smoothly down to the picture's size, so every pixel of
// the game comes out the same size to within a fraction. With ?scaling=integer in the page's
// address it is drawn at whole multiples only, with black borders around.
"use strict";

(() => {
  const screen = document.getElementById("screen");
  const shown = document.createElement("canvas");
  shown.id = "shown";
  shown.setAttribute("aria-hidden", "true");
  Object.assign(shown.style, { position: "absolute", pointerEvents: "none", background: "#000" });
  screen.after(shown);
  screen.style.opacity = "0";
  const context = shown.getContext("2d", { alpha: false });
  const whole = document.createElement("canvas");
  const wholeContext = whole.getContext("2d", { alpha: false });
  const integer = new URLSearchParams(window.location.search).get("scaling") === "integer";

  // The 4:3 place of the screen in the picture, and where a screen of `width` × `height` goes
  // in it: as the window's host places them (platform/sdl/letterbox.cpp).
  function target(width, height) {
    const w = shown.width, h = shown.height;
    const k = Math.min(Math.floor(w / 640), Math.floor(h / 480));
    if (!integer || k < 1) return { x: 0, y: 0, w, h };
    const across = k * 640 / width, down = Math.floor(k * 480 / height);
    const tw = width * across, th = height * down;
    return { x: Math.floor((w - tw) / 2), y: Math.floor((h - th) / 2), w: tw, h: th };
  }

  function draw() {
    const width = screen.width, height = screen.height;
    const t = target(width, height);
    context.fillStyle = "#000";
    context.fillRect(0, 0, shown.width, shown.height);
    const across = Math.ceil(t.w / width), down = Math.ceil(t.h / height);
    if (across * width === t.w && down * height === t.h) {
      context.imageSmoothingEnabled = false;
      context.drawImage(screen, t.x, t.y, t.w, t.h);
      return;
    }
    if (whole.width !== across * width || whole.height !== down * height) {
      whole.width = across * width;
      whole.height = down * height;
    }
    wholeContext.imageSmoothingEnabled = false;
    wholeContext.drawImage(screen, 0, 0, whole.width, whole.height);
    // Bilinear: the step down is less than twofold, so each device pixel mixes at most the
    // two whole-multiple pixels under it.
    context.imageSmoothingEnabled = true;
    context.imageSmoothingQuality = "low";
    context.drawImage(whole, t.x, t.y, t.w, t.h);
  }

  // Over the screen's box, in whole device pixels.
  function layout() {
    const ratio = window.devicePixelRatio || 1;
    const box = screen.getBoundingClientRect();
    const stage = shown.offsetParent ? shown.offsetParent.getBoundingClientRect() : { left: 0, top: 0 };
    const width = Math.max(1, Math.round(box.width * ratio));
    const height = Math.max(1, Math.round(box.height * ratio));
    Object.assign(shown.style, {
      left: (box.left - stage.left) + "px", top: (box.top - stage.top) + "px",
      width: (width / ratio) + "px", height: (height / ratio) + "px",
    });
    if (shown.width !== width || shown.height !== height) {
      shown.width = width;
      shown.height = height;
    }
    draw();
  }

  window.kelvoScaling = { integer, drawn: draw, laidOut: layout };
})();

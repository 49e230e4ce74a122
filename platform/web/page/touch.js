// Touch screens: a finger as the mouse, and beside the picture a row of keys for what the game
// waits for (the game names the row, see "kelvokeys" in kelvo_page.js). The keys show on a
// touch screen, or anywhere with ?keys=1 in the page's address (?keys=0 hides them).
"use strict";

(() => {
  const stage = document.getElementById("stage");
  const overlay = document.getElementById("overlay");
  const input = window.kelvoInput;

  // A finger held this long without going farther than SLOP_PX is a right click; the ring that
  // says so shows from RING_AFTER_MS, so that a quick tap flashes nothing.
  const HOLD_MS = 500, RING_AFTER_MS = 100, SLOP_PX = 10;
  // A second finger that lands this soon after the first makes the two a right click.
  const TWO_FINGERS_MS = 250;
  // A held arrow repeats as a keyboard's does: after a pause, then steadily.
  const REPEAT_AFTER_MS = 500, REPEAT_EVERY_MS = 50;
  const ALT = 4;  // kelvo_page.js's bit for Alt

  // The rows, numbered as platform/web/web_host.h numbers them.
  const ROW = { none: 0, aim: 1, end: 2, answer: 3, duel: 4, name: 5 };
  const key = (label, code, name, { modifiers = 0, repeats = false } = {}) =>
    ({ label, code, name, modifiers, repeats });
  const arrow = (label, name) => key(label, name, name, { repeats: true });
  const ROWS = {
    // A key breaks the battle off, as the game has it.
    [ROW.aim]: [key("Break off", "Escape", "Escape")],
    [ROW.end]: [key("End", "Escape", "Escape")],
    [ROW.answer]: [key("A", "KeyA", "a"), key("N", "KeyN", "n"), key("Enter", "Enter", "Enter"),
                   key("Esc", "Escape", "Escape")],
    [ROW.duel]: [arrow("\u2190", "ArrowLeft"), arrow("\u2192", "ArrowRight"),
                 arrow("\u2191", "ArrowUp"), arrow("\u2193", "ArrowDown"),
                 key("Space", "Space", " "), key("F1", "F1", "F1"), key("F5", "F5", "F5"),
                 key("Alt+J", "KeyJ", "j", { modifiers: ALT }),
                 key("Alt+F4", "F4", "F4", { modifiers: ALT })],
    [ROW.name]: [{ label: "Keyboard", typing: true }, key("Enter", "Enter", "Enter"),
                 key("Esc", "Escape", "Escape"),
                 key("\u232b", "Backspace", "Backspace", { repeats: true })],
  };

  const asked = new URLSearchParams(location.search).get("keys");
  const touchScreen = navigator.maxTouchPoints > 0 || matchMedia("(pointer: coarse)").matches;
  const keysShown = asked === "1" || (asked !== "0" && touchScreen);

  let row = ROW.none;

  // ---- the row of keys
  const keys = document.createElement("div");
  keys.id = "keys";
  keys.setAttribute("aria-label", "Keys");
  stage.after(keys);

  // The device's own keyboard types into this field; what it types goes to the game as keys.
  // It always holds SENTINEL, so that a backspace has something to delete.
  const SENTINEL = "  ";
  const typing = document.createElement("input");
  Object.assign(typing, { id: "typing", type: "text", autocomplete: "off", spellcheck: false });
  typing.setAttribute("autocapitalize", "off");
  typing.setAttribute("autocorrect", "off");
  typing.setAttribute("aria-label", "Your name");
  document.body.appendChild(typing);

  // A phone's keyboard may commit a whole word at once, but the game takes one key at a time
  // as a person types them and drops what came meanwhile: the keys go to it this far apart, and
  // a key beside the picture waits its turn behind them.
  const TYPE_EVERY_MS = 50;
  const typingQueue = [];
  let typingTimer = null;
  function typeNext() {
    const next = typingQueue.shift();
    if (!next) {
      typingTimer = null;
      return;
    }
    input.key(...next);
    typingTimer = setTimeout(typeNext, TYPE_EVERY_MS);
  }
  function sendKey(code, name, modifiers, repeat) {
    typingQueue.push([code, name, modifiers, repeat]);
    if (!typingTimer) typeNext();
  }

  function resetTyping() {
    typing.value = SENTINEL;
    typing.setSelectionRange(SENTINEL.length, SENTINEL.length);
  }
  function typed(text) {
    for (const ch of text) sendKey("", ch, 0, false);
  }
  typing.addEventListener("input", (e) => {
    if (e.isComposing) return;
    const value = typing.value;
    if (value.startsWith(SENTINEL)) {
      typed(value.slice(SENTINEL.length));
    } else {
      for (let i = value.length; i < SENTINEL.length; ++i) {
        sendKey("Backspace", "Backspace", 0, false);
      }
    }
    resetTyping();
  });
  // A key the field itself gets while letters still wait (the device keyboard's Enter) waits
  // behind them; a key that is only part of the keyboard's composing is left to it.
  typing.addEventListener("keydown", (e) => {
    if (!typingTimer || e.isComposing || e.keyCode === 229) return;
    e.preventDefault();
    e.stopPropagation();
    sendKey(e.code, e.key, 0, e.repeat);
  });
  typing.addEventListener("compositionend", (e) => {
    typed(e.data || "");
    resetTyping();
  });

  function openTyping() {
    resetTyping();
    typing.focus({ preventScroll: true });
  }

  let repeat = null;
  function stopRepeat() {
    clearTimeout(repeat);
    repeat = null;
    for (const b of keys.querySelectorAll(".down")) b.classList.remove("down");
  }

  function keyButton(k) {
    const button = document.createElement("button");
    button.type = "button";
    button.textContent = k.label;
    if (k.typing) {
      // Focus from the tap itself: a phone opens its keyboard only for a person's touch.
      button.addEventListener("click", openTyping);
      return button;
    }
    button.dataset.code = k.code;
    button.addEventListener("pointerdown", (e) => {
      e.preventDefault();
      input.startAudio();
      stopRepeat();
      button.classList.add("down");
      try {
        button.setPointerCapture(e.pointerId);
      } catch (error) {
        // Without capture a finger that slides off still lets go below.
      }
      sendKey(k.code, k.name, k.modifiers, false);
      if (!k.repeats) return;
      const again = (ms) => {
        repeat = setTimeout(() => {
          sendKey(k.code, k.name, k.modifiers, true);
          again(REPEAT_EVERY_MS);
        }, ms);
      };
      again(REPEAT_AFTER_MS);
    });
    for (const type of ["pointerup", "pointercancel", "lostpointercapture"]) {
      button.addEventListener(type, stopRepeat);
    }
    return button;
  }

  function fullscreenButton() {
    const button = document.createElement("button");
    button.type = "button";
    button.className = "fullscreen";
    button.textContent = "Full screen";
    button.addEventListener("click", () => {
      button.blur();
      document.getElementById("fullscreen").click();
    });
    return button;
  }

  function showRow(shown) {
    stopRepeat();
    row = shown;
    if (!keysShown) return;
    keys.replaceChildren(...(ROWS[row] || []).map(keyButton), fullscreenButton());
    if (row === ROW.name) {
      openTyping();
    } else if (document.activeElement === typing) {
      typing.blur();
    }
  }
  document.addEventListener("kelvokeys", (e) => showRow(e.detail));

  // ---- a finger as the mouse
  const ring = document.createElement("div");
  ring.id = "touch-ring";
  ring.hidden = true;
  document.body.appendChild(ring);

  // The finger that is the mouse: where it landed and is now, whether the left button is down
  // for it, whether it became a right click, and its timers.
  let finger = null;
  // After two fingers made a right click, nothing more until every finger is lifted.
  let resting = false;

  function touchOf(list, id) {
    return Array.from(list).find((t) => t.identifier === id) || null;
  }

  function stopHold() {
    clearTimeout(finger.hold);
    cancelAnimationFrame(finger.frame);
    ring.hidden = true;
  }

  function rightClick(x, y) {
    input.pointer(x, y, 2);
    input.pointer(x, y, 0);
  }

  function fillRing(startedAt) {
    const held = performance.now() - startedAt;
    if (held >= RING_AFTER_MS) {
      ring.hidden = false;
      ring.style.left = finger.x + "px";
      ring.style.top = finger.y + "px";
      ring.style.setProperty("--filled", Math.min(1, held / HOLD_MS) * 360 + "deg");
    }
    finger.frame = requestAnimationFrame(() => fillRing(startedAt));
  }

  function fingerDown(t) {
    const now = performance.now();
    finger = { id: t.identifier, startX: t.clientX, startY: t.clientY, x: t.clientX,
               y: t.clientY, at: now, pressed: false, right: false, hold: null, frame: 0 };
    input.pointer(t.clientX, t.clientY, 0);
    if (row === ROW.aim) {
      // In the battle the shot goes off where the finger lands.
      finger.pressed = true;
      input.pointer(t.clientX, t.clientY, 1);
      return;
    }
    finger.hold = setTimeout(() => {
      stopHold();
      finger.right = true;
      rightClick(finger.x, finger.y);
    }, HOLD_MS);
    fillRing(now);
  }

  function secondFinger() {
    stopHold();
    if (finger.pressed) input.pointer(finger.x, finger.y, 0);
    rightClick(finger.x, finger.y);
    finger = null;
    resting = true;
  }

  function fingerMoved(t) {
    finger.x = t.clientX;
    finger.y = t.clientY;
    if (!finger.pressed && !finger.right &&
        Math.hypot(finger.x - finger.startX, finger.y - finger.startY) > SLOP_PX) {
      // A drag: the button goes down where the finger landed and is held along the way.
      stopHold();
      finger.pressed = true;
      input.pointer(finger.startX, finger.startY, 1);
    }
    input.pointer(finger.x, finger.y, finger.pressed ? 1 : 0);
  }

  function fingerUp(t, cancelled) {
    stopHold();
    finger.x = t.clientX;
    finger.y = t.clientY;
    if (finger.pressed) {
      input.pointer(finger.x, finger.y, 0);
    } else if (!finger.right && !cancelled) {
      input.pointer(finger.x, finger.y, 1);
      input.pointer(finger.x, finger.y, 0);
    }
    finger = null;
  }

  // The edition's buttons over the picture take their taps as any page's buttons do.
  const forTheGame = (e) => overlay.hidden && !e.target.closest("#overlay");

  stage.addEventListener("touchstart", (e) => {
    if (!forTheGame(e)) return;
    e.preventDefault();
    input.startAudio();
    for (const t of e.changedTouches) {
      if (resting) continue;
      if (!finger) {
        if (e.touches.length === e.changedTouches.length) fingerDown(t);
      } else if (!finger.right && performance.now() - finger.at <= TWO_FINGERS_MS) {
        secondFinger();
      }
    }
  }, { passive: false });

  stage.addEventListener("touchmove", (e) => {
    if (!forTheGame(e)) return;
    e.preventDefault();
    const t = finger && touchOf(e.changedTouches, finger.id);
    if (t) fingerMoved(t);
  }, { passive: false });

  for (const type of ["touchend", "touchcancel"]) {
    stage.addEventListener(type, (e) => {
      if (forTheGame(e)) e.preventDefault();
      const t = finger && touchOf(e.changedTouches, finger.id);
      if (t) fingerUp(t, type === "touchcancel");
      if (e.touches.length === 0) resting = false;
    }, { passive: false });
  }

  if (keysShown) {
    document.body.classList.add("touch");
    input.layout();
  }
})();

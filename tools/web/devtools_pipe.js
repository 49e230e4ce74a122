// A small client of Chromium's DevTools protocol over the pipe that --remote-debugging-pipe
// opens (the browser reads commands on its descriptor 3 and writes answers and events on 4,
// each message a JSON text ended by a NUL byte). Node's own modules only, so the page's test and
// tools need nothing fetched.
"use strict";

const { spawn } = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");

class DevToolsError extends Error {}

class Browser {
  // Starts `executable` headless with `args` besides the ones the pipe needs.
  static launch(executable, args = []) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), "kelvo-chromium-"));
    const child = spawn(executable, [
      "--headless=new", "--remote-debugging-pipe", `--user-data-dir=${profile}`,
      "--no-first-run", "--no-default-browser-check", "--disable-extensions",
      "--disable-background-networking", "--disable-component-update", "--disable-sync",
      "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
      "--disable-backgrounding-occluded-windows", "--disable-dev-shm-usage", ...args,
      "about:blank"], { stdio: ["ignore", "ignore", "pipe", "pipe", "pipe"] });
    return new Browser(child, profile);
  }

  constructor(child, profile) {
    this.child = child;
    this.profile = profile;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = new Set();
    this.stderr = "";
    this.exited = false;
    let incoming = Buffer.alloc(0);
    child.stdio[4].on("data", (chunk) => {
      incoming = Buffer.concat([incoming, chunk]);
      for (let end = incoming.indexOf(0); end >= 0; end = incoming.indexOf(0)) {
        const text = incoming.toString("utf8", 0, end);
        incoming = incoming.subarray(end + 1);
        this.receive(JSON.parse(text));
      }
    });
    child.stderr.on("data", (chunk) => {
      // The last few lines are enough to say why a browser died.
      this.stderr = (this.stderr + chunk.toString()).slice(-4000);
    });
    child.on("exit", (code, signal) => {
      this.exited = true;
      const why = new DevToolsError(`Chromium ended (${signal || code}): ${this.stderr}`);
      for (const { reject } of this.pending.values()) reject(why);
      this.pending.clear();
    });
  }

  receive(message) {
    if (message.id !== undefined) {
      const waiting = this.pending.get(message.id);
      if (!waiting) return;
      this.pending.delete(message.id);
      if (message.error) {
        waiting.reject(new DevToolsError(`${waiting.method}: ${message.error.message}`));
      } else {
        waiting.resolve(message.result);
      }
      return;
    }
    for (const listener of this.listeners) listener(message);
  }

  // Sends a command, to the browser or to the page attached as `sessionId`.
  send(method, params = {}, sessionId = undefined) {
    if (this.exited) return Promise.reject(new DevToolsError(`Chromium has ended: ${method}`));
    const id = this.nextId++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject, method });
      this.child.stdio[3].write(JSON.stringify(message) + "\0");
    });
  }

  // Resolves with the params of the first event `method` of `sessionId` that `accept` takes.
  waitForEvent(method, sessionId, ms, accept = () => true) {
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => {
        this.listeners.delete(listener);
        reject(new DevToolsError(`no ${method} within ${ms} ms`));
      }, ms);
      const listener = (message) => {
        if (message.method !== method || message.sessionId !== sessionId) return;
        if (!accept(message.params)) return;
        clearTimeout(timer);
        this.listeners.delete(listener);
        resolve(message.params);
      };
      this.listeners.add(listener);
    });
  }

  // A new tab of `width` x `height` CSS pixels at one device pixel each, in a context of its
  // own, a private window: no storage shared with other tabs. Given a tab, another one beside
  // it, sharing its storage and service workers as two tabs of one site do; given "profile",
  // one in the browser's own profile, as a window that is not private.
  async newPage(width, height, beside = null) {
    let browserContextId;
    if (beside === "profile") {
      browserContextId = undefined;
    } else if (beside) {
      browserContextId = beside.browserContextId;
    } else {
      ({ browserContextId } = await this.send("Target.createBrowserContext",
                                              { disposeOnDetach: true }));
    }
    const { targetId } = await this.send("Target.createTarget",
                                         { url: "about:blank", browserContextId });
    const { sessionId } = await this.send("Target.attachToTarget", { targetId, flatten: true });
    const page = new Page(this, sessionId);
    page.targetId = targetId;
    page.browserContextId = browserContextId;
    await page.send("Page.enable");
    await page.send("Runtime.enable");
    await page.send("Emulation.setDeviceMetricsOverride",
                    { width, height, deviceScaleFactor: 1, mobile: false });
    return page;
  }

  async close() {
    if (!this.exited) {
      const ended = new Promise((resolve) => this.child.once("exit", resolve));
      this.send("Browser.close").catch(() => {});
      const timer = setTimeout(() => this.child.kill("SIGKILL"), 5000);
      await ended;
      clearTimeout(timer);
    }
    fs.rmSync(this.profile, { recursive: true, force: true });
  }
}

class Page {
  constructor(browser, sessionId) {
    this.browser = browser;
    this.sessionId = sessionId;
    this.buttons = 0;
    // What the page wrote to its console, for a test that fails to show.
    this.console = [];
    browser.listeners.add((message) => {
      if (message.sessionId !== sessionId) return;
      if (message.method === "Runtime.consoleAPICalled") {
        this.console.push(message.params.args.map((a) => a.value ?? a.description).join(" "));
      } else if (message.method === "Runtime.exceptionThrown") {
        this.console.push(`exception: ${message.params.exceptionDetails.text} ` +
                          (message.params.exceptionDetails.exception?.description || ""));
      }
    });
  }

  send(method, params = {}) {
    return this.browser.send(method, params, this.sessionId);
  }

  // Closes the tab, as a player closes it; its context stays while another tab holds it.
  async close() {
    const gone = this.browser.waitForEvent("Target.detachedFromTarget", undefined, 10000,
                                           (params) => params.sessionId === this.sessionId);
    await this.browser.send("Target.closeTarget", { targetId: this.targetId });
    await gone;
  }

  // Runs `source` before any script of every document the page loads from now on.
  addScriptBeforeLoad(source) {
    return this.send("Page.addScriptToEvaluateOnNewDocument", { source });
  }

  async goto(url, ms = 20000) {
    const loaded = this.browser.waitForEvent("Page.loadEventFired", this.sessionId, ms);
    const { errorText } = await this.send("Page.navigate", { url });
    if (errorText) throw new DevToolsError(`${url}: ${errorText}`);
    await loaded;
  }

  async reload(ms = 20000) {
    const loaded = this.browser.waitForEvent("Page.loadEventFired", this.sessionId, ms);
    await this.send("Page.reload", { ignoreCache: true });
    await loaded;
  }

  // The value of `expression` (a promise is awaited), as JSON brings it over.
  async evaluate(expression) {
    const { result, exceptionDetails } = await this.send("Runtime.evaluate", {
      expression, awaitPromise: true, returnByValue: true, userGesture: true });
    if (exceptionDetails) {
      throw new DevToolsError(`${expression.slice(0, 80)}: ` +
                              (exceptionDetails.exception?.description || exceptionDetails.text));
    }
    return result.value;
  }

  // Resolves once `expression` is truthy, polling; rejects after `ms`.
  async waitFor(expression, ms, what = expression) {
    const deadline = Date.now() + ms;
    for (;;) {
      const value = await this.evaluate(expression);
      if (value) return value;
      if (Date.now() > deadline) throw new DevToolsError(`never ${what} within ${ms} ms`);
      await sleep(40);
    }
  }

  // ---- the mouse, at CSS pixels of the page
  static buttonBit(button) {
    return { left: 1, right: 2, middle: 4 }[button];
  }

  mouse(type, x, y, button = "none") {
    return this.send("Input.dispatchMouseEvent", {
      type, x, y, button, buttons: this.buttons, clickCount: type === "mouseMoved" ? 0 : 1 });
  }

  move(x, y) {
    return this.mouse("mouseMoved", x, y);
  }

  async press(x, y, button = "left") {
    this.buttons |= Page.buttonBit(button);
    await this.mouse("mousePressed", x, y, button);
  }

  async release(x, y, button = "left") {
    this.buttons &= ~Page.buttonBit(button);
    await this.mouse("mouseReleased", x, y, button);
  }

  // ---- keys: `key` and `code` as the DOM names them, `text` what the key types, `modifiers`
  // the protocol's bits of the keys held with it (1 Alt, 2 Ctrl, 4 Meta, 8 Shift), `keypad` for
  // a key of the numeric keypad
  keyDown(key, code, text = "", keyCode = 0, { modifiers = 0, keypad = false } = {}) {
    return this.send("Input.dispatchKeyEvent", {
      type: text ? "keyDown" : "rawKeyDown", key, code, text, unmodifiedText: text,
      windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode, modifiers,
      isKeypad: keypad });
  }

  keyUp(key, code, keyCode = 0, { modifiers = 0, keypad = false } = {}) {
    return this.send("Input.dispatchKeyEvent", {
      type: "keyUp", key, code, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode,
      modifiers, isKeypad: keypad });
  }

  async key(key, code, text = "", keyCode = 0, options = {}) {
    await this.keyDown(key, code, text, keyCode, options);
    await this.keyUp(key, code, keyCode, options);
  }

  // ---- fingers, on a page with touch emulated: `type` "touchStart", "touchMove", "touchEnd"
  // or "touchCancel", `points` the fingers on the screen afterwards ({ x, y, id } in CSS
  // pixels of the page)
  touch(type, points) {
    return this.send("Input.dispatchTouchEvent", {
      type, touchPoints: points.map(({ x, y, id = 0 }) => ({ x, y, id })) });
  }

  // What the page's viewport shows, as PNG bytes.
  async screenshot() {
    const { data } = await this.send("Page.captureScreenshot", { format: "png" });
    return Buffer.from(data, "base64");
  }

  // Text as a device's keyboard commits it into the focused field.
  insertText(text) {
    return this.send("Input.insertText", { text });
  }
}

function sleep(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

module.exports = { Browser, Page, DevToolsError, sleep };

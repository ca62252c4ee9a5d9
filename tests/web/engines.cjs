// The browser engines besides Chromium, behind one small interface, for the tests that run in
// every engine (engines.test.cjs): Debian's Firefox ESR driven over WebDriver BiDi
// (puppeteer-core) and Debian's WebKitGTK through its WebKitWebDriver and MiniBrowser
// (selenium-webdriver). Both are headed on an Xvfb display of their own: headless Firefox has
// no WebGL here, and WebKitGTK has no headless mode.
//
// A session: goto(url), evaluate(fn, arg) (the function's result, awaited in the
// page), resize(width, height) (the page's inner size), screenshot() (PNG bytes), close().
"use strict";

const {spawn} = require("node:child_process");
const fs = require("node:fs");
const net = require("node:net");
const os = require("node:os");
const path = require("node:path");

const kFirefox = process.env.PILKO_FIREFOX || "/usr/bin/firefox-esr";
const kWebKitDriver = process.env.PILKO_WEBKIT_DRIVER || "/usr/bin/WebKitWebDriver";
const kMiniBrowser = process.env.PILKO_MINIBROWSER || `/usr/lib/${multiarch()}/webkit2gtk-4.1/MiniBrowser`;
// A Danish family's browser, as the Chromium tests' (the game takes the browser's languages,
// and the tests press its Danish buttons): Firefox by its preference. WebKitGTK takes them from
// the locale, and a machine need have no Danish one: in the C locale it names none the game
// speaks, which leaves the game Danish, whatever the developer's own locale.
const kLanguages = ["da-DK", "da"];

function multiarch() {
  const arch = {x64: "x86_64", arm64: "aarch64", arm: "arm", ia32: "i386", ppc64: "powerpc64le", s390x: "s390x"}[os.arch()];
  return `${arch}-linux-gnu`;
}

// What keeps an engine from running here, or null.
function missing(engine) {
  const needed = {firefox: [kFirefox], webkit: [kWebKitDriver, kMiniBrowser]}[engine];
  if (!needed) return `no engine ${engine}`;
  for (const file of ["/usr/bin/Xvfb", ...needed]) if (!fs.existsSync(file)) return `${file} is not installed (scripts/web installs it)`;
  return null;
}

// An X display of its own: Xvfb writes the number it took to the pipe given as -displayfd.
async function startXvfb() {
  const server = spawn("/usr/bin/Xvfb", ["-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                       {stdio: ["ignore", "ignore", "pipe", "pipe"]});
  server.stderr.resume();
  const display = await new Promise((resolve, reject) => {
    let seen = "";
    server.stdio[3].on("data", (chunk) => {
      seen += chunk;
      if (seen.includes("\n")) resolve(":" + seen.trim());
    });
    server.on("exit", (code) => reject(new Error("Xvfb ended with " + code)));
  });
  return {display, stop: () => server.kill()};
}

async function freePort() {
  return new Promise((resolve, reject) => {
    const probe = net.createServer();
    probe.listen(0, "127.0.0.1", () => {
      const {port} = probe.address();
      probe.close(() => resolve(port));
    });
    probe.on("error", reject);
  });
}

// The page's function and its argument, as a script that resolves to the function's result.
function asScript(fn, arg) {
  return `return Promise.resolve((${fn.toString()})(${JSON.stringify(arg)}))`;
}

// Firefox ESR: one browser, a new tab per session. `javaScript: false` starts a browser of its
// own with the preference off.
async function firefox(x, options) {
  const puppeteer = require("puppeteer-core");
  const browser = await puppeteer.launch({
    browser: "firefox", executablePath: kFirefox, headless: false, protocol: "webDriverBiDi",
    env: {...process.env, DISPLAY: x.display, MOZ_CRASHREPORTER_DISABLE: "1"},
    extraPrefsFirefox: {"javascript.enabled": options.javaScript !== false, "app.update.enabled": false,
                        "browser.shell.checkDefaultBrowser": false, "intl.accept_languages": kLanguages.join(",")},
  });
  const page = await browser.newPage();
  page.on("pageerror", (e) => session.problems.push("page: " + e.message));
  page.on("console", (m) => m.type() === "error" && session.problems.push("console: " + m.text()));
  const session = {
    problems: [],
    goto: (url) => page.goto(url).then(() => {}),
    evaluate: (fn, arg) => page.evaluate(fn, arg),
    resize: (width, height) => page.setViewport({width, height}),
    screenshot: async () => Buffer.from(await page.screenshot({type: "png"})),
    close: () => browser.close(),
  };
  await session.resize(options.width, options.height);
  return session;
}

// WebKitGTK: its WebDriver starts MiniBrowser for the session.
async function webkit(x, options) {
  const {Builder} = require("selenium-webdriver");
  const port = await freePort();
  const env = {...process.env, DISPLAY: x.display, LC_ALL: "C.UTF-8"};
  delete env.LANGUAGE;
  const server = spawn(kWebKitDriver, [`--port=${port}`], {env, stdio: ["ignore", "ignore", "pipe"]});
  server.stderr.resume();
  const args = ["--automation"];
  if (options.javaScript === false) args.push("--enable-javascript=false");
  let driver = null;
  for (let tries = 0; !driver; ++tries) {
    try {
      driver = await new Builder().usingServer(`http://127.0.0.1:${port}`).withCapabilities({
        browserName: "MiniBrowser", "webkitgtk:browserOptions": {binary: kMiniBrowser, args},
      }).build();
    } catch (e) {
      if (tries >= 50) throw e;
      await new Promise((resolve) => setTimeout(resolve, 100));  // the driver is not listening yet
    }
  }
  await driver.manage().setTimeouts({script: 180000, pageLoad: 120000});
  const session = {
    problems: [],
    goto: (url) => driver.get(url),
    async evaluate(fn, arg) {
      const result = await driver.executeScript(
        asScript(fn, arg) + ".then((value) => ({value}), (error) => ({error: String(error && error.stack || error)}))");
      if (result && "error" in result) throw new Error(result.error);
      return result && result.value;
    },
    // The window's frame around the page is measured and added.
    async resize(width, height) {
      for (let i = 0; i < 3; ++i) {
        const inner = await driver.executeScript("return [innerWidth, innerHeight]");
        if (inner[0] === width && inner[1] === height) return;
        const rect = await driver.manage().window().getRect();
        await driver.manage().window().setRect({width: rect.width + width - inner[0], height: rect.height + height - inner[1]});
        await new Promise((resolve) => setTimeout(resolve, 200));
      }
    },
    screenshot: async () => Buffer.from(await driver.takeScreenshot(), "base64"),
    async close() {
      await driver.quit().catch(() => {});
      server.kill();
    },
  };
  await session.resize(options.width, options.height);
  return session;
}

// Sessions of `engine` on a display of their own; `end()` closes all that are still open.
async function useEngine(engine) {
  const x = await startXvfb();
  const open = new Set();
  return {
    async open(options) {
      const session = await {firefox, webkit}[engine](x, options);
      open.add(session);
      const close = session.close;
      session.close = () => (open.delete(session), close());
      return session;
    },
    async end() {
      for (const session of [...open]) await session.close().catch(() => {});
      x.stop();
    },
  };
}

// Polls `fn` in the page until it returns something truthy (a navigation in between is waited
// out); returns that.
async function waitInPage(session, fn, arg, what, ms = 60000) {
  const until = Date.now() + ms;
  let last = null;
  for (;;) {
    try {
      const value = await session.evaluate(fn, arg);
      if (value) return value;
    } catch (e) {
      last = e;
    }
    if (Date.now() > until) throw new Error(`${what}: never so${last ? " (" + last.message + ")" : ""}`);
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
}

module.exports = {missing, useEngine, waitInPage};

// Shared by the browser tests: serves the built site on a free local port, starts Debian's
// Chromium through Playwright, runs the desktop game headless for comparison, and compares
// pictures and dumps.
//
// Settings (environment): PILKO_SITE the built site (build/web/site), PILKO_DESKTOP the
// desktop game, PILKO_CHROMIUM the browser (default: chromium on PATH); for other builds of the
// site, PILKO_PAGE_SOURCES the page's sources (web/) and PILKO_SITE_KEYS the game's files'
// keys (build/web/site-assets.txt).
"use strict";

const {execFileSync} = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const {chromium} = require("playwright-core");
const {serveFolder} = require("./server.cjs");

const site = process.env.PILKO_SITE;
const desktop = process.env.PILKO_DESKTOP;
if (!site || !fs.existsSync(path.join(site, "index.html"))) throw new Error("PILKO_SITE must name the built site");

function findChromium() {
  if (process.env.PILKO_CHROMIUM) return process.env.PILKO_CHROMIUM;
  for (const dir of (process.env.PATH || "").split(path.delimiter)) {
    for (const name of ["chromium", "chromium-browser"]) {
      const candidate = path.join(dir, name);
      if (fs.existsSync(candidate)) return candidate;
    }
  }
  throw new Error("no chromium on PATH; set PILKO_CHROMIUM");
}

// A static server for a folder (the site unless told; any static host would do: this one sends
// no cache headers, the files' times as Last-Modified, and the precompressed copies the build
// makes when the browser accepts them), on a port the system picks. `sent` lists what it sent;
// `types` ({".wasm": "..."}) stands in for the right types, as a host set up wrong sends them.
async function serve(folder = site, types = {}) {
  const server = await serveFolder(folder, {log: !!process.env.PILKO_SERVER_LOG, types});
  return {url: server.url, sent: server.sent, stop: () => server.close()};
}

// The browser flags that keep Chromium off the network it cannot reach here.
// Its contexts are a Danish family's browser (its languages Danish first), unless a test's
// context says otherwise: the game takes its language from the browser's.
async function launch(extraArgs = []) {
  const browser = await chromium.launch({
    executablePath: findChromium(),
    args: ["--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run",
           "--disable-quic", ...extraArgs],
  });
  const newContext = browser.newContext.bind(browser);
  browser.newContext = (options = {}) => newContext({locale: "da-DK", ...options});
  return browser;
}

// One server of the site and one browser for a test file: made before its first test and
// ended after its last; `site.server` and `site.browser` are set once the tests run.
function useSite(test) {
  const site = {server: null, browser: null};
  test.before(async () => {
    site.server = await serve();
    site.browser = await launch();
  });
  test.after(async () => {
    await site.browser.close();
    site.server.stop();
  });
  return site;
}

// A page with every console error and uncaught exception collected in `problems`.
async function openPage(context, url) {
  const page = await context.newPage();
  page.problems = [];
  page.on("console", (m) => {
    if (m.type() === "error") page.problems.push("console: " + m.text());
  });
  page.on("pageerror", (e) => page.problems.push("page: " + e.message));
  await page.goto(url);
  await page.evaluate(() => window.pilko.ready);
  return page;
}

function run(page, script) {
  return page.evaluate((text) => window.pilko.run(text), script);
}

// The desktop game on the same script: {status, dumps, shots: {NAME: PNG bytes}, errors}.
function runDesktop(script, shotNames = [], options = []) {
  if (!desktop) throw new Error("PILKO_DESKTOP must name the desktop game");
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "pilko-desktop-"));
  try {
    fs.writeFileSync(path.join(dir, "script.pilko"), script);
    let out = "", errors = "", status = 0;
    try {
      out = execFileSync(desktop, ["--headless", "--script", "script.pilko", "--data-dir", "data", ...options],
                         {cwd: dir, encoding: "utf8", stdio: ["ignore", "pipe", "pipe"], maxBuffer: 1 << 28});
    } catch (e) {
      status = e.status;
      out = e.stdout || "";
      errors = e.stderr || "";
    }
    const dumps = out.split("\n").filter((l) => l.startsWith("{")).map((l) => JSON.parse(l));
    const shots = {};
    for (const name of shotNames) shots[name] = fs.readFileSync(path.join(dir, name));
    return {status, dumps, shots, errors};
  } finally {
    fs.rmSync(dir, {recursive: true, force: true});
  }
}

// Where the values of two dumps part: numbers may differ by up to 0.01. Null if they agree.
function firstDifference(a, b, at = "") {
  if (typeof a === "number" && typeof b === "number") return Math.abs(a - b) <= 0.01 ? null : `${at}: ${a} != ${b}`;
  if (Array.isArray(a) || Array.isArray(b)) {
    if (!Array.isArray(a) || !Array.isArray(b)) return `${at}: ${JSON.stringify(a)} != ${JSON.stringify(b)}`;
    if (a.length !== b.length) return `${at}: ${a.length} entries != ${b.length}`;
    for (let i = 0; i < a.length; ++i) {
      const d = firstDifference(a[i], b[i], `${at}.${i}`);
      if (d) return d;
    }
    return null;
  }
  if (a && b && typeof a === "object" && typeof b === "object") {
    const keys = new Set([...Object.keys(a), ...Object.keys(b)]);
    for (const k of keys) {
      const d = firstDifference(a[k], b[k], at ? `${at}.${k}` : k);
      if (d) return d;
    }
    return null;
  }
  return a === b ? null : `${at}: ${JSON.stringify(a)} != ${JSON.stringify(b)}`;
}

// Compares two PNGs (data URLs or bytes) in the page, after scaling both to the first one's
// size: {meanDifference (0 to 255, over the channels), differingShare (of pixels off by more
// than 48 in some channel)}.
async function comparePictures(page, first, second) {
  const url = (p) => (typeof p === "string" ? p : "data:image/png;base64," + Buffer.from(p).toString("base64"));
  return page.evaluate(async ([a, b]) => {
    const load = (src) => new Promise((resolve, reject) => {
      const img = new Image();
      img.onload = () => resolve(img);
      img.onerror = reject;
      img.src = src;
    });
    const [ia, ib] = await Promise.all([load(a), load(b)]);
    const pixels = (img) => {
      const c = document.createElement("canvas");
      c.width = ia.naturalWidth;
      c.height = ia.naturalHeight;
      const g = c.getContext("2d");
      g.drawImage(img, 0, 0, c.width, c.height);
      return g.getImageData(0, 0, c.width, c.height).data;
    };
    const pa = pixels(ia), pb = pixels(ib);
    let sum = 0, differing = 0;
    for (let i = 0; i < pa.length; i += 4) {
      let worst = 0;
      for (let k = 0; k < 3; ++k) {
        const d = Math.abs(pa[i + k] - pb[i + k]);
        sum += d;
        worst = Math.max(worst, d);
      }
      if (worst > 48) ++differing;
    }
    const count = pa.length / 4;
    return {meanDifference: sum / (count * 3), differingShare: differing / count};
  }, [url(first), url(second)]);
}

// Pixels of a page screenshot (PNG bytes, CSS scale) outside the fitted stage that are not the
// page's black: the strips of the fit must stay empty.
async function pixelsBesideStage(page, png, viewport) {
  const f = Math.min(viewport.width / 1024, viewport.height / 768);
  const stage = {x: (viewport.width - 1024 * f) / 2, y: (viewport.height - 768 * f) / 2, w: 1024 * f, h: 768 * f};
  return page.evaluate(async ([src, stage]) => {
    const img = new Image();
    await new Promise((resolve, reject) => {
      img.onload = resolve;
      img.onerror = reject;
      img.src = src;
    });
    const c = document.createElement("canvas");
    c.width = img.naturalWidth;
    c.height = img.naturalHeight;
    const g = c.getContext("2d");
    g.drawImage(img, 0, 0);
    const data = g.getImageData(0, 0, c.width, c.height).data;
    let count = 0;
    for (let y = 0; y < c.height; ++y) {
      for (let x = 0; x < c.width; ++x) {
        // A pixel's width of give at the stage's edge, where the last column is blended.
        const inside = x >= stage.x - 1 && x < stage.x + stage.w + 1 && y >= stage.y - 1 && y < stage.y + stage.h + 1;
        const i = (y * c.width + x) * 4;
        if (!inside && (data[i] > 8 || data[i + 1] > 8 || data[i + 2] > 8)) ++count;
      }
    }
    return count;
  }, ["data:image/png;base64," + Buffer.from(png).toString("base64"), stage]);
}

// The page point of a stage point, by the game's fit of 1024 × 768 into the window.
function stageToPage(viewport, x, y) {
  const f = Math.min(viewport.width / 1024, viewport.height / 768);
  return {x: (viewport.width - 1024 * f) / 2 + x * f, y: (viewport.height - 768 * f) / 2 + y * f};
}

// The centre of the visible object named (or labelled) `name` in a dump, on the stage.
function centreOf(dump, name) {
  const hits = dump.ui.filter((o) => o.name === name || o.text === name);
  if (!hits.length) throw new Error(`no ${name} on ${dump.screen}`);
  const o = hits[hits.length - 1];
  return {x: o.x + o.w / 2, y: o.y + o.h / 2};
}

// Polls the page's state until `test(dump)` holds; returns that dump.
async function waitForDump(page, test, what, tries = 100) {
  let last;
  for (let i = 0; i < tries; ++i) {
    last = (await run(page, "dump")).dumps[0];
    if (test(last)) return last;
    await page.waitForTimeout(50);
  }
  throw new Error(`${what}: never so; last screen ${last && last.screen}`);
}

// Another build of the site in a new folder: the built site with `change(siteCopy, sources)`
// made to it or to a copy of the page's sources, stamped again as the build stamps it.
// Returns {folder, build}.
function otherBuild(change = () => {}) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "pilko-build-"));
  const sources = fs.mkdtempSync(path.join(os.tmpdir(), "pilko-sources-"));
  fs.cpSync(site, folder, {recursive: true});
  fs.cpSync(process.env.PILKO_PAGE_SOURCES, sources, {recursive: true});
  change(folder, sources);
  execFileSync("cmake", [`-DSITE=${folder}`, `-DKEYS=${process.env.PILKO_SITE_KEYS}`, `-DPAGE=${sources}`, "-P",
                         path.join(sources, "site.cmake")]);
  fs.rmSync(sources, {recursive: true, force: true});
  return {folder, build: JSON.parse(fs.readFileSync(path.join(folder, "assets.json"), "utf8")).build};
}

// Puts the files of `from` in place of those in `to`, every one with the time `when` (a
// deploy onto a plain host), without replacing the folder itself.
function deploy(from, to, when) {
  for (const entry of fs.readdirSync(to)) fs.rmSync(path.join(to, entry), {recursive: true, force: true});
  fs.cpSync(from, to, {recursive: true});
  const touch = (dir) => {
    for (const entry of fs.readdirSync(dir, {withFileTypes: true})) {
      const at = path.join(dir, entry.name);
      if (entry.isDirectory()) touch(at);
      fs.utimesSync(at, when, when);
    }
  };
  touch(to);
}

// A static host of a folder that is deployed to, with `first` (an otherBuild) on it, its files
// dated `firstWhen`: {url, deploy(build, when), stop()}.
async function staticHost(first, firstWhen) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "pilko-host-"));
  deploy(first.folder, folder, firstWhen);
  const server = await serve(folder);
  return {url: server.url, deploy: (b, when) => deploy(b.folder, folder, when),
          stop() {
            server.stop();
            fs.rmSync(folder, {recursive: true, force: true});
          }};
}

// What the game shows as text, by a dump: visible text fields and labelled buttons (a label
// may be the words written over a button's art) that lie at least partly on the stage.
function shownTexts(dump) {
  const onStage = (o) => o.x < 1024 && o.y < 768 && o.x + o.w > 0 && o.y + o.h > 0;
  return dump.ui.filter((o) => o.text && o.alpha > 0 && (o.kind === "text" || o.kind === "button") && onStage(o))
    .map((o) => o.text);
}
// In the page: the text beside the canvas, in reading order.
function mirrorTextsInPage() {
  return [...document.querySelectorAll("#text *")].filter((e) => e.tagName !== "UL").map((e) => e.textContent);
}

// What one fresh visit downloads before the front page is drawn (the page's mark
// "pilko-front-page"), as Chromium counts it (CDP's encodedDataLength: the bytes on the wire,
// headers and the compressed body): {drawn (ms after navigation), total, files: [{path,
// encoding, transferred}]} for every request sent before the front page, in the order sent.
// The service worker is blocked: it is its own download, after the page's files.
async function firstDownload(browser, url, device) {
  const context = await browser.newContext({...device, serviceWorkers: "block"});
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  const requests = new Map();
  cdp.on("Network.requestWillBeSent", (e) => {
    if (/^https?:/.test(e.request.url)) requests.set(e.requestId, {url: e.request.url, sentAt: e.wallTime * 1000, done: false});
  });
  cdp.on("Network.responseReceived", (e) => {
    const r = requests.get(e.requestId);
    const headers = Object.fromEntries(Object.entries(e.response.headers).map(([k, v]) => [k.toLowerCase(), v]));
    if (r) r.encoding = headers["content-encoding"] || "";
  });
  cdp.on("Network.loadingFinished", (e) => {
    const r = requests.get(e.requestId);
    if (r) Object.assign(r, {transferred: e.encodedDataLength, done: true});
  });
  cdp.on("Network.loadingFailed", (e) => {
    const r = requests.get(e.requestId);
    if (r) Object.assign(r, {transferred: 0, done: true});
  });
  await cdp.send("Network.enable");
  await page.goto(url);
  await page.waitForFunction(() => performance.getEntriesByName("pilko-front-page").length > 0, null, {timeout: 60000});
  const {drawn, at} = await page.evaluate(() => {
    const mark = performance.getEntriesByName("pilko-front-page")[0].startTime;
    return {drawn: mark, at: performance.timeOrigin + mark};
  });
  const before = () => [...requests.values()].filter((r) => r.sentAt < at);
  for (let i = 0; i < 200 && before().some((r) => !r.done); ++i) await page.waitForTimeout(50);
  const files = before().map((r) => ({path: new URL(r.url).pathname.slice(1) || "index.html", encoding: r.encoding || "",
                                      transferred: r.transferred || 0}));
  await context.close();
  return {drawn, total: files.reduce((sum, f) => sum + f.transferred, 0), files};
}

// A Lighthouse report (npm lighthouse, on Debian's Chromium started here with a debugging
// port) of `url` for the categories named, on the mobile preset: the report's JSON object.
async function lighthouseReport(url, categories) {
  const port = 9300 + Math.floor(Math.random() * 600);
  const browser = await launch([`--remote-debugging-port=${port}`]);
  try {
    const {default: lighthouse} = await import("lighthouse");
    const result = await lighthouse(url, {port, onlyCategories: categories, output: "json", logLevel: "error"});
    return result.lhr;
  } finally {
    await browser.close();
  }
}

module.exports = {site, firstDownload, otherBuild, staticHost, shownTexts, mirrorTextsInPage, lighthouseReport, deploy, serve, launch, useSite, openPage, run, runDesktop, firstDifference, comparePictures, pixelsBesideStage,
                  stageToPage, centreOf, waitForDump};

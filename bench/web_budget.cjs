// The browser build's budgets, measured in Debian's headless Chromium on this machine and
// printed as a report (a benchmark, not a test: the figures depend on the machine):
//   - bytes a 1x screen transfers before the front page is drawn, as Chromium asks for them
//     (brotli where the site has a copy; the test server sends those as a host set up by
//     docs/deploying-the-web-build.md does), file by file (budget 2.5 MB); and what a phone
//     held sideways at 3x, which takes the 2x pictures, transfers; and a first visit with its
//     service worker, before the front page and until the site is kept for offline play
//   - the whole site, without the compressed copies (budget 14 MB)
//   - time from navigation to the front page drawn, on localhost (budget 2 s)
//   - script time of one animation frame in play (budget 4 ms)
// Usage: PILKO_SITE=build/web/site node bench/web_budget.cjs   (cmake --build build/web --target web_budget)
"use strict";

const fs = require("node:fs");
const path = require("node:path");
const h = require("../tests/web/harness.cjs");

const MB = 1024 * 1024;
// The download's budget in bytes: 2.5 million (the stricter reading of "2.5 MB").
const kFirstDownloadBudget = 2.5e6;
const viewport = {width: 1024, height: 768};

// The site's bytes, without the compressed copies (they are the same files again).
function siteBytes(dir) {
  let total = 0;
  for (const entry of fs.readdirSync(dir, {withFileTypes: true})) {
    const p = path.join(dir, entry.name);
    if (entry.isDirectory()) total += siteBytes(p);
    else if (!/\.(br|gz)$/.test(entry.name)) total += fs.statSync(p).size;
  }
  return total;
}

function quantile(sorted, q) {
  return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
}

// A first visit with its service worker, as the host counts it: the bytes it sent before the
// front page was drawn, and in all until the worker has kept the site for offline play.
async function firstVisitWithWorker(browser, server) {
  const context = await browser.newContext({viewport, deviceScaleFactor: 1});
  const page = await context.newPage();
  const from = server.sent.length;
  await page.goto(server.url);
  await page.waitForFunction(() => performance.getEntriesByName("pilko-front-page").length > 0, null, {timeout: 60000});
  const drawnAt = await page.evaluate(() => performance.timeOrigin + performance.getEntriesByName("pilko-front-page")[0].startTime);
  await page.evaluate(() => window.pilko.offlineReady);
  const sent = server.sent.slice(from);
  await context.close();
  const sum = (list) => list.reduce((total, s) => total + s.bytes, 0);
  return {before: sum(sent.filter((s) => s.at < drawnAt)), all: sum(sent)};
}

// Script time of each animation frame while the autoplayer plays (the page's frame callback).
async function playFrames(browser, url, seconds) {
  const context = await browser.newContext({viewport, deviceScaleFactor: 1, serviceWorkers: "block"});
  await context.addInitScript(() => {
    window.frameTimes = [];
    const request = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (callback) => request((time) => {
      const start = performance.now();
      callback(time);
      if (window.measuring) window.frameTimes.push(performance.now() - start);
    });
  });
  const page = await h.openPage(context, url);
  const front = await h.waitForDump(page, (d) => d.tick >= 120 && d.main._GameLoad === 22, "front page");
  const click = async (dump, name) => {
    const at = h.centreOf(dump, name);
    await page.mouse.click(at.x, at.y);
  };
  await click(front, "Start spil");
  const intro = await h.waitForDump(page, (d) => d.screen === "gameIntro" && d.ui.some((o) => o.text === "Start spil"), "intro");
  await click(intro, "Start spil");
  await h.waitForDump(page, (d) => d.screen === "InGame" && d.game.pause === false, "game");
  await h.run(page, "autoplay on\n");
  await page.evaluate(() => (window.measuring = true));
  await page.waitForTimeout(seconds * 1000);
  const times = await page.evaluate(() => window.frameTimes);
  await context.close();
  return times.sort((a, b) => a - b);
}

(async () => {
  const server = await h.serve();
  const browser = await h.launch();
  try {
    const visits = [];
    for (let i = 0; i < 5; ++i) visits.push(await h.firstDownload(browser, server.url, {viewport, deviceScaleFactor: 1}));
    const phone = await h.firstDownload(browser, server.url,
                                        {viewport: {width: 844, height: 390}, deviceScaleFactor: 3, isMobile: true, hasTouch: true});
    const drawn = visits.map((v) => v.drawn).sort((a, b) => a - b);
    const largest = visits.reduce((a, b) => (b.total > a.total ? b : a));
    const before = largest.total;
    console.log("Transferred before the front page (1024 x 768 at 1x; the largest of 5 visits)");
    for (const f of largest.files) {
      const size = fs.existsSync(path.join(process.env.PILKO_SITE, f.path)) ? fs.statSync(path.join(process.env.PILKO_SITE, f.path)).size : 0;
      console.log(`  ${f.path.padEnd(36)} ${(f.transferred / 1024).toFixed(1).padStart(8)} KB  ${(f.encoding || "as is").padEnd(6)}` +
                  ` (file ${(size / 1024).toFixed(1)} KB)`);
    }
    const withWorker = await firstVisitWithWorker(browser, server);
    const site = siteBytes(process.env.PILKO_SITE);
    const frames = await playFrames(browser, server.url, 10);
    const mean = frames.reduce((s, t) => s + t, 0) / frames.length;
    const line = (what, value, budget, ok) => console.log(`${what.padEnd(46)} ${value.padStart(12)}   budget ${budget.padEnd(8)} ${ok ? "ok" : "OVER"}`);
    console.log("\nBrowser build budgets (headless Chromium, localhost, 1024 x 768 at 1x)");
    line("transferred before the front page is drawn", (before / 1e6).toFixed(2) + " MB", "2.5 MB",
         before <= kFirstDownloadBudget);
    console.log(`  (${before} bytes; a phone sideways at 3x, 844 x 390, with the 2x pictures: ${(phone.total / 1e6).toFixed(2)} MB)`);
    console.log(`  (with its service worker, as the host counts: ${(withWorker.before / 1e6).toFixed(2)} MB before the front page,` +
                ` ${(withWorker.all / 1e6).toFixed(2)} MB until the site is kept for offline play)`);
    line("whole site, without its compressed copies", (site / MB).toFixed(2) + " MB", "14 MB", site <= 14 * MB);
    line("front page drawn after navigation (median of 5)", (quantile(drawn, 0.5) / 1000).toFixed(2) + " s", "2 s",
         quantile(drawn, 0.5) <= 2000);
    line(`play frame script time, median of ${frames.length}`, quantile(frames, 0.5).toFixed(2) + " ms", "4 ms",
         quantile(frames, 0.5) <= 4);
    line("play frame script time, mean", mean.toFixed(2) + " ms", "4 ms", mean <= 4);
    line("play frame script time, 95th percentile", quantile(frames, 0.95).toFixed(2) + " ms", "4 ms",
         quantile(frames, 0.95) <= 4);
    console.log(`(front page: fastest ${(drawn[0] / 1000).toFixed(2)} s, slowest ${(drawn[drawn.length - 1] / 1000).toFixed(2)} s;` +
                ` frames: slowest ${frames[frames.length - 1].toFixed(2)} ms)`);
  } finally {
    await browser.close();
    server.stop();
  }
})();

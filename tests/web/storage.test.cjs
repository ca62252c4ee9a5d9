// The best score in the browser's storage: shared by tabs (and an installed app beside them)
// without ever going down, kept by a reload at the moment it is saved, and, where the storage
// is full, told to the player without stopping the game or its scripts.
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const h = require("./harness.cjs");

const site = h.useSite(test);
const url = () => site.server.url + "?headless=1";

// The family's first game, to its game over with a best of 521, and a whole game the
// autoplayer plays to the end of the countdown, with a higher one.
const family = fs.readFileSync(path.join(__dirname, "..", "e2e", "family.pilko"), "utf8");
const firstGame = family.slice(0, family.indexOf("\ndump\n") + "\ndump\n".length);
const kFirstGameScore = 521;
const wholeGame = 'wait 120\npress "Start spil"\nwait 30\npress "Start spil"\nautoplay on\nwait 15000\ndump\n';

async function bestIn(page) {
  const r = await h.run(page, "dump\n");
  return r.dumps[0].store.HighScore;
}
// A tab opened with `before` run in it before the page's own script.
async function openTab(context, before = null) {
  const page = await context.newPage();
  page.problems = [];
  page.on("console", (m) => m.type() === "error" && page.problems.push("console: " + m.text()));
  page.on("pageerror", (e) => page.problems.push("page: " + e.message));
  if (before) await page.addInitScript(before);
  await page.goto(url());
  await page.evaluate(() => window.pilko.ready);
  return page;
}

test("two tabs never lower the best, whichever saves last, and an open tab hears of a new one", async () => {
  const context = await site.browser.newContext();
  // Open since before: one that hears nothing from the others, and one that does.
  const deaf = await openTab(context, () => delete window.BroadcastChannel);
  const listening = await openTab(context);
  const saver = await openTab(context);
  const high = await h.run(saver, wholeGame);
  assert.equal(high.status, 0, high.errors);
  const best = high.dumps[0].store.HighScore;
  assert.ok(best > kFirstGameScore, String(best));
  assert.equal(await bestIn(listening), best, "the open tab knows the new best");

  // The deaf tab still holds no best: its game over saves a lower one.
  const low = await h.run(deaf, firstGame);
  assert.equal(low.status, 0, low.errors);
  assert.equal(low.dumps[0].main.totalPoints, kFirstGameScore);
  assert.equal(await bestIn(deaf), best, "merged with the stored best");
  const fresh = await openTab(context);
  assert.equal(await bestIn(fresh), best, "a new tab reads the greater best");
  for (const page of [deaf, listening, saver, fresh]) assert.deepEqual(page.problems, []);
  await context.close();
});

test("a reload at the moment a new best is saved keeps it", async () => {
  const context = await site.browser.newContext();
  const page = await openTab(context);
  const running = page.evaluate((script) => window.pilko.run(script), firstGame).catch(() => null);
  // The moment the game has written its new best, before the browser's database has it.
  await page.waitForFunction(() => /HighScore=521\n/.test(localStorage.getItem("pilko:HighscorePoison0.store") || ""),
                             null, {polling: 1});
  await page.reload();
  await running;
  await page.evaluate(() => window.pilko.ready);
  assert.equal(await bestIn(page), kFirstGameScore);
  await context.close();
});

test("with the storage quota at one byte the game plays on, the player is told once, and scripts resolve", async () => {
  const context = await site.browser.newContext();
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send("Storage.overrideQuotaForOrigin", {origin: new URL(site.server.url).origin, quotaSize: 1});
  const warnings = [];
  page.on("console", (m) => m.type() === "warning" && warnings.push(m.text()));
  await page.goto(url());
  await page.evaluate(() => window.pilko.ready);
  // Two new bests, two saves refused.
  for (const script of [firstGame, 'press "Til forsiden"\n' + wholeGame]) {
    const played = await h.run(page, script);
    assert.equal(played.status, 0, played.errors);
    assert.ok(played.dumps[0].store.HighScore >= kFirstGameScore, "the best kept for the visit");
  }
  const notes = await page.locator("#storage-note").allTextContents();
  assert.equal(notes.length, 1, "told once");
  assert.match(notes[0], /Den bedste score kunne ikke gemmes/);
  assert.ok(warnings.some((w) => w.includes("cannot be saved")), warnings.join("\n"));
  await context.close();
});

// On a phone and a tablet: the page fetches the pictures for its screen's resolution only and
// plays by touch; once the service worker has kept the site, the game starts with the network
// off.
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const h = require("./harness.cjs");

const site = h.useSite(test);

// Which atlases the page fetched: "x1", "x2", or both.
async function atlasesFetched(page) {
  const names = await page.evaluate(() => performance.getEntriesByType("resource").map((e) => e.name));
  const atlases = names.filter((n) => /_sprite(@2x)?\.png(\?|$)/.test(n));
  return [...new Set(atlases.map((n) => (n.includes("@2x") ? "x2" : "x1")))].sort();
}

const devices = [
  {what: "a phone held sideways", viewport: {width: 844, height: 390}, deviceScaleFactor: 3, resolution: "x2"},
  // Its pictures are chosen for the phone turned, as it will be to play.
  {what: "a phone held upright", viewport: {width: 390, height: 844}, deviceScaleFactor: 3, resolution: "x2", upright: true},
  {what: "a small phone", viewport: {width: 667, height: 375}, deviceScaleFactor: 2, resolution: "x1"},
  {what: "a tablet", viewport: {width: 1024, height: 768}, deviceScaleFactor: 2, resolution: "x2"},
  {what: "a plain tablet", viewport: {width: 1024, height: 768}, deviceScaleFactor: 1, resolution: "x1"},
];
for (const d of devices) {
  test(`${d.what}: the game plays by touch with the ${d.resolution} pictures`, async () => {
    const context = await site.browser.newContext({viewport: d.viewport, deviceScaleFactor: d.deviceScaleFactor,
                                              isMobile: true, hasTouch: true});
    const page = await h.openPage(context, site.server.url);
    assert.deepEqual(await atlasesFetched(page), [d.resolution]);
    if (d.upright) {
      await page.locator("#turn-device").waitFor({state: "visible"});
      d.viewport = {width: d.viewport.height, height: d.viewport.width};
      await page.setViewportSize(d.viewport);
      await page.locator("#turn-device").waitFor({state: "hidden"});
    }
    const tap = async (x, y) => {
      const at = h.stageToPage(d.viewport, x, y);
      await page.touchscreen.tap(at.x, at.y);
    };
    const front = await h.waitForDump(page, (s) => s.tick >= 120 && s.main._GameLoad === 22, "front page settled");
    await tap(...Object.values(h.centreOf(front, "Start spil")));
    const intro = await h.waitForDump(page, (s) => s.screen === "gameIntro" && s.ui.some((o) => o.text === "Start spil"),
                                      "story intro with its Start spil");
    await tap(...Object.values(h.centreOf(intro, "Start spil")));
    const playing = await h.waitForDump(page, (s) => s.screen === "InGame" && s.game.pause === false, "game running");
    // The rooms scroll in from beside the stage; nothing of them shows in the strips.
    await page.waitForTimeout(500);
    const shot = await page.screenshot({scale: "css"});
    assert.equal(await h.pixelsBesideStage(page, shot, d.viewport), 0, "something drawn beside the stage");
    await tap(500, 500);
    await h.waitForDump(page, (s) => s.hero.isJumping && s.hero.y < playing.hero.y, "the boy in the air", 40);
    assert.deepEqual(page.problems, []);
    await context.close();
  });
}

test("once the site is kept, the game starts with the network off", async () => {
  const context = await site.browser.newContext({viewport: {width: 1024, height: 768}});
  const page = await h.openPage(context, site.server.url);
  await page.evaluate(() => window.pilko.offlineReady);
  await context.setOffline(true);
  await page.reload();
  await page.evaluate(() => window.pilko.ready);
  const front = await h.waitForDump(page, (s) => s.screen === "Welcome" && s.main._GameLoad === 22, "front page");
  assert.ok(front.ui.some((o) => o.text === "Start spil"));
  assert.deepEqual(page.problems, []);
  await context.close();
});

// The game as a family meets it in the browser: the page loads cleanly, draws the front page
// as the desktop does, starts a game by mouse, and a tap makes the boy jump. Without WebGL the
// page says so in Danish.
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const h = require("./harness.cjs");

const viewport = {width: 1024, height: 768};
const site = h.useSite(test);

// The front page once its staged start-up is over (the desktop's e2e scripts wait 120 ticks).
const kSettled = 120;
async function settledFrontPage(page) {
  return h.waitForDump(page, (d) => d.tick >= kSettled && d.screen === "Welcome" && d.main._GameLoad === 22,
                       "front page settled");
}

test("the front page loads without an error and looks as on the desktop", async () => {
  const context = await site.browser.newContext({viewport});
  const page = await h.openPage(context, site.server.url);
  await settledFrontPage(page);
  const seen = await page.locator("#canvas").screenshot();
  const desktop = h.runDesktop(`wait ${kSettled}\nshot front.png\n`, ["front.png"]);
  const difference = await h.comparePictures(page, desktop.shots["front.png"], seen);
  assert.ok(difference.meanDifference < 4 && difference.differingShare < 0.02,
            "the page's front page differs from the desktop's: " + JSON.stringify(difference));
  assert.equal(await page.locator("#loading").isHidden(), true, "the progress bar stays up");
  assert.deepEqual(page.problems, []);
  await context.close();
});

test("a click on Start spil leads through the story intro to the game, and a click makes the boy jump", async () => {
  const context = await site.browser.newContext({viewport});
  const page = await h.openPage(context, site.server.url);
  const front = await settledFrontPage(page);
  const click = async (dump, name) => {
    const at = h.stageToPage(viewport, ...Object.values(h.centreOf(dump, name)));
    await page.mouse.click(at.x, at.y);
  };
  await click(front, "Start spil");
  const intro = await h.waitForDump(page, (d) => d.screen === "gameIntro" && d.ui.some((o) => o.text === "Start spil"),
                                    "story intro with its Start spil");
  await click(intro, "Start spil");
  const playing = await h.waitForDump(page, (d) => d.screen === "InGame" && d.game.pause === false, "game running");
  assert.equal(playing.hero.isJumping, false);
  const jumpAt = h.stageToPage(viewport, 500, 500);
  await page.mouse.click(jumpAt.x, jumpAt.y);
  await h.waitForDump(page, (d) => d.hero.isJumping && d.hero.y < playing.hero.y, "the boy in the air", 40);
  assert.deepEqual(page.problems, []);
  await context.close();
});

test("one click and one touch each reach the game as exactly one pointer press", async () => {
  for (const device of [{viewport}, {viewport, hasTouch: true, isMobile: true}]) {
    const context = await site.browser.newContext(device);
    const page = await h.openPage(context, site.server.url);
    await settledFrontPage(page);
    // What the page hands the game, at the program's own entry.
    await page.evaluate(() => {
      window.delivered = [];
      const original = window.Module.asm.pilko_pointer;
      window.Module._pilko_pointer = (id, phase, x, y) => {
        window.delivered.push(phase);
        original(id, phase, x, y);
      };
    });
    if (device.hasTouch) await page.touchscreen.tap(300, 300);
    else await page.mouse.click(300, 300);
    await page.waitForTimeout(300);
    const phases = await page.evaluate(() => window.delivered);
    assert.deepEqual(phases, [0, 2], (device.hasTouch ? "touch" : "mouse") + ": " + JSON.stringify(phases));
    await context.close();
  }
});

test("a browser that reads English first shows the game in English, and ?lang=da keeps it Danish", async () => {
  for (const c of [{query: "", language: "en", play: "Play"}, {query: "?lang=da", language: "da", play: "Start spil"}]) {
    const context = await site.browser.newContext({viewport, locale: "en-US"});
    const page = await h.openPage(context, site.server.url + c.query);
    const front = await h.waitForDump(page, (d) => d.screen === "Welcome" && d.ui.some((o) => o.name === "playBtn"),
                                      "the front page with its play button");
    assert.equal(front.main.language, c.language);
    assert.equal(front.ui.find((o) => o.name === "playBtn").text, c.play);
    await context.close();
  }
});

test("without WebGL the page says why the game cannot run, in the browser's language", async () => {
  const plain = await h.launch(["--disable-webgl", "--disable-3d-apis"]);
  for (const c of [{locale: "da-DK", says: /mangler WebAssembly eller WebGL/},
                   {locale: "en-US", says: /lacks WebAssembly or WebGL/}]) {
    const page = await (await plain.newContext({viewport, locale: c.locale})).newPage();
    await page.goto(site.server.url);
    const notice = page.locator("#notice");
    await notice.waitFor({state: "visible"});
    assert.match(await notice.textContent(), c.says);
    assert.equal(await page.locator("#canvas").isVisible(), false);
  }
  await plain.close();
});

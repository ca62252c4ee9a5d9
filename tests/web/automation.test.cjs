// index.html?headless=1 and window.pilko: the same scripts give the same dumps and pictures as
// the desktop's --headless, errors are reported as there, and the best score is kept in the
// browser's storage (or, where the browser refuses storage, for the visit).
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const h = require("./harness.cjs");

const e2e = path.join(__dirname, "..", "e2e");
const site = h.useSite(test);

async function headlessPage(contextOptions = {}, initScript = null) {
  const context = await site.browser.newContext({viewport: {width: 1024, height: 768}, ...contextOptions});
  if (initScript) await context.addInitScript(initScript);
  const page = await h.openPage(context, site.server.url + "?headless=1");
  return {context, page};
}

// The desktop's own end-to-end scripts, each run from the start of a fresh page; those marked
// "# desktop only" (the question whether to close the game, which a web page never asks) are
// left out.
const scripts = fs.readdirSync(e2e)
  .filter((f) => f.endsWith(".pilko") && !/^# desktop only/m.test(fs.readFileSync(path.join(e2e, f), "utf8")))
  .sort();
for (const name of scripts) {
  test(`${name}: the page's dumps equal the desktop's`, async () => {
    const script = fs.readFileSync(path.join(e2e, name), "utf8");
    const {context, page} = await headlessPage();
    const web = await h.run(page, script);
    const desktop = h.runDesktop(script);
    assert.equal(web.status, desktop.status, web.errors);
    assert.ok(web.dumps.length > 0 && web.dumps.length === desktop.dumps.length,
              `${web.dumps.length} dumps in the page, ${desktop.dumps.length} on the desktop`);
    web.dumps.forEach((dump, i) => assert.equal(h.firstDifference(dump, desktop.dumps[i]), null, `dump ${i + 1}`));
    assert.deepEqual(page.problems, []);
    await context.close();
  });
}

// ?lang=en: the page shows and speaks English as the desktop's --language en does, and a
// language the site has no catalogue of leaves the game in Danish instead of stopping it.
for (const c of [{query: "&lang=en", options: ["--language", "en"], language: "en", play: "Play"},
                 {query: "&lang=xx", options: [], language: "da", play: "Start spil"}]) {
  test(`?headless=1${c.query}: the game in ${c.language}, as on the desktop`, async () => {
    const script = "wait 120\ndump\npress playBtn\nwait 60\ndump\n";
    const context = await site.browser.newContext({viewport: {width: 1024, height: 768}});
    const page = await h.openPage(context, site.server.url + "?headless=1" + c.query);
    const web = await h.run(page, script);
    const desktop = h.runDesktop(script, [], c.options);
    assert.equal(web.status, 0, web.errors);
    assert.equal(web.dumps[0].main.language, c.language);
    assert.equal(web.dumps[0].ui.find((o) => o.name === "playBtn").text, c.play);
    web.dumps.forEach((dump, i) => assert.equal(h.firstDifference(dump, desktop.dumps[i]), null, `dump ${i + 1}`));
    await context.close();
  });
}

const shotCases = [
  {what: "the front page", script: "wait 120\nshot front.png\n", name: "front.png"},
  {what: "a game under way", name: "play.png",
   script: 'wait 120\npress "Start spil"\nwait 30\npress "Start spil"\nwait 90\ntap 500 500\nwait 20\nshot play.png\n'},
];
for (const c of shotCases) {
  test(`${c.what}: the page's shot is the desktop's`, async () => {
    const {context, page} = await headlessPage();
    const web = await h.run(page, c.script);
    const desktop = h.runDesktop(c.script, [c.name]);
    assert.equal(web.status, 0, web.errors);
    assert.deepEqual(Object.keys(web.shots), [c.name]);
    const difference = await h.comparePictures(page, desktop.shots[c.name], web.shots[c.name]);
    // Both are the software renderer's; a colour level here and there may differ in rounding.
    assert.ok(difference.meanDifference < 2 && difference.differingShare < 0.002, JSON.stringify(difference));
    await context.close();
  });
}

test("a script that cannot be carried out ends with status 2 and names its line, as on the desktop", async () => {
  const script = "wait 1\ndump\npress Nobody\ndump\n";
  const {context, page} = await headlessPage();
  const web = await h.run(page, script);
  const desktop = h.runDesktop(script);
  assert.equal(web.status, 2);
  assert.equal(web.dumps.length, 1);
  assert.equal(web.errors.trim(), desktop.errors.trim());
  assert.match(web.errors, /line 3/);
  // The page takes the next script as a new one.
  const next = await h.run(page, "dump\n");
  assert.equal(next.status, 0);
  assert.equal(next.dumps.length, 1);
  await context.close();
});

// A whole game played by the autoplayer to the end of the countdown sets a new best.
const wholeGame = 'wait 120\npress "Start spil"\nwait 30\npress "Start spil"\nautoplay on\nwait 15000\ndump\n';

test("a new best score survives a reload", async () => {
  const {context, page} = await headlessPage();
  const played = await h.run(page, wholeGame);
  assert.equal(played.status, 0, played.errors);
  const best = played.dumps[0].store.HighScore;
  assert.ok(best > 0, "no new best: " + JSON.stringify(played.dumps[0].store));
  await page.reload();
  await page.evaluate(() => window.pilko.ready);
  const after = await h.run(page, "dump\n");
  assert.equal(after.dumps[0].store.HighScore, best);
  assert.deepEqual(page.problems, []);
  await context.close();
});

test("where the browser refuses storage the game plays on with the best score for the visit", async () => {
  const refuse = () => {
    Object.defineProperty(window, "indexedDB", {
      get() {
        throw new DOMException("refused", "SecurityError");
      },
    });
  };
  const {context, page} = await headlessPage({}, refuse);
  const played = await h.run(page, wholeGame);
  assert.equal(played.status, 0, played.errors);
  assert.ok(played.dumps[0].store.HighScore > 0);
  assert.deepEqual(page.problems, []);
  await context.close();
});

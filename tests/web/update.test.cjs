// Updates on a plain static host (no cache headers, old Last-Modified times, so the browser's
// HTTP cache keeps every file for months): a returning player gets a new build at the next
// start, or at once from the front page's notice, which never shows in a game; a build that
// changes only the page, only the program or only the data is taken whole; and a site that
// holds files of two builds never starts.
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const h = require("./harness.cjs");

const kFirstDeploy = new Date("2020-01-01T00:00:00Z");
const kSecondDeploy = new Date("2020-06-01T00:00:00Z");
const changes = {
  page: (site, sources) => fs.appendFileSync(path.join(sources, "page.js"), "\n// another build of the page\n"),
  program: (site) => {
    fs.appendFileSync(path.join(site, "pilko.js"), "\n// another build of the program\n");
    // An empty custom section "pb" at the end of the module.
    fs.appendFileSync(path.join(site, "pilko.wasm"), Buffer.from([0, 3, 2, 0x70, 0x62]));
  },
  data: (site) => fs.appendFileSync(path.join(site, "assets", "icon_256.png"), Buffer.alloc(16)),
};
const first = h.otherBuild();
const second = Object.fromEntries(Object.entries(changes).map(([what, change]) => [what, h.otherBuild(change)]));
const everything = h.otherBuild((site, sources) => Object.values(changes).forEach((change) => change(site, sources)));

let browser;
test.before(async () => (browser = await h.launch()));
test.after(async () => {
  await browser.close();
  for (const b of [first, everything, ...Object.values(second)]) fs.rmSync(b.folder, {recursive: true, force: true});
});

// A host serving a folder that is deployed to; the first build is on it.
async function host() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "pilko-host-"));
  h.deploy(first.folder, folder, kFirstDeploy);
  const server = await h.serve(folder);
  return {url: server.url, deploy: (b) => h.deploy(b.folder, folder, kSecondDeploy),
          stop() {
            server.stop();
            fs.rmSync(folder, {recursive: true, force: true});
          }};
}

// The build the page runs, once its game has started (the page may start again on its own).
async function runningBuild(page) {
  for (let i = 0; i < 60; ++i) {
    try {
      await page.waitForFunction(() => window.pilko && window.pilko.started, null, {timeout: 60000});
      return await page.evaluate(() => window.pilko.build);
    } catch (e) {
      if (!/context was destroyed|navigat/i.test(e.message)) throw e;
    }
  }
  throw new Error("the page never settled");
}
async function cachesHeld(page) {
  return page.evaluate(() => caches.keys());
}
async function frontPage(page) {
  return h.waitForDump(page, (d) => d.screen === "Welcome" && d.main._GameLoad === 22, "front page", 400);
}

for (const [what, next] of Object.entries(second)) {
  test(`a build that changes the ${what} reaches a returning player at the next start, whole`, async () => {
    const site = await host();
    const context = await browser.newContext({viewport: {width: 1024, height: 768}});
    const page = await h.openPage(context, site.url);
    assert.equal(await runningBuild(page), first.build);
    await page.evaluate(() => window.pilko.offlineReady);
    site.deploy(next);
    // This start still runs the build it has, whole, and finds the new one.
    await page.reload();
    assert.equal(await runningBuild(page), first.build);
    await frontPage(page);
    await page.locator("#update").waitFor({state: "visible", timeout: 60000});
    assert.equal(await page.locator("#update").textContent(), "Ny udgave – tryk for at opdatere");
    // The next start takes it.
    await page.reload();
    assert.equal(await runningBuild(page), next.build);
    assert.deepEqual(await cachesHeld(page), ["pilko-" + next.build]);
    assert.equal(await page.locator("#update").isHidden(), true);
    assert.deepEqual(page.problems, []);
    await context.close();
    site.stop();
  });
}

test("the front page's notice takes a new build at once, and never shows in a game", async () => {
  const site = await host();
  const context = await browser.newContext({viewport: {width: 1024, height: 768}});
  const page = await h.openPage(context, site.url);
  await page.evaluate(() => window.pilko.offlineReady);
  site.deploy(second.program);
  await page.reload();
  await frontPage(page);
  await page.locator("#update").waitFor({state: "visible", timeout: 60000});
  await h.run(page, 'press "Start spil"\nwait 30\npress "Start spil"\nwait 60\n');
  await h.waitForDump(page, (d) => d.screen === "InGame", "in a game");
  assert.equal(await page.locator("#update").isHidden(), true, "the notice shows in a game");
  await h.run(page, "key escape\nwait 30\npress endgameBtn\nwait 60\n");
  await frontPage(page);
  await page.locator("#update").waitFor({state: "visible"});
  await page.locator("#update").click();
  assert.equal(await runningBuild(page), second.program.build);
  assert.deepEqual(page.problems, []);
  await context.close();
  site.stop();
});

// A host halfway through a deploy: the newer build's page with older files beside it.
const mixes = [
  {what: "the listing", from: ["assets.json"]},
  {what: "the program", from: ["pilko.wasm"]},
  {what: "the program's script", from: ["pilko.js"]},
  {what: "a file of the game", from: [path.join("assets", "icon_256.png")]},
  {what: "the page's script", from: ["page.js"]},
];
for (const mix of mixes) {
  test(`a page never runs with ${mix.what} of another build`, async () => {
    const site = await host();
    const mixed = h.otherBuild();
    const newer = everything;
    fs.cpSync(newer.folder, mixed.folder, {recursive: true});
    for (const file of mix.from) fs.copyFileSync(path.join(first.folder, file), path.join(mixed.folder, file));
    site.deploy(mixed);
    const context = await browser.newContext({viewport: {width: 1024, height: 768}});
    const page = await context.newPage();
    await page.goto(site.url);
    const notice = page.locator("#notice");
    await notice.waitFor({state: "visible", timeout: 60000});
    assert.match(await notice.textContent(), /Spillet er ved at blive opdateret/);
    assert.equal(await page.evaluate(() => window.pilko.started), false, "the game started");
    // Once the deploy is whole, the page starts the new build.
    site.deploy(newer);
    await page.reload();
    assert.equal(await runningBuild(page), newer.build);
    await context.close();
    fs.rmSync(mixed.folder, {recursive: true, force: true});
    site.stop();
  });
}

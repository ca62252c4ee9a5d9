// Updates on a plain static host (no cache headers, old Last-Modified times, so the browser's
// HTTP cache keeps every file for months): a returning player gets a new build at the next
// start, or at once from the front page's notice, which never shows in a game; a build that
// changes only the page, only the program or only the data is taken whole; and a site that
// holds files of two builds never starts.
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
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
// Every host still serving, stopped after the last test (a failed test leaves its own).
const hosts = new Set();
test.before(async () => (browser = await h.launch()));
test.after(async () => {
  await browser.close();
  for (const site of hosts) site.stop();
  for (const b of [first, everything, ...Object.values(second)]) fs.rmSync(b.folder, {recursive: true, force: true});
});

// A host with the first build on it; deploy() puts another there.
async function host() {
  const site = await h.staticHost(first, kFirstDeploy);
  const stop = () => {
    hosts.delete(own);
    site.stop();
  };
  const own = {...site, deploy: (b) => site.deploy(b, kSecondDeploy), stop};
  hosts.add(own);
  return own;
}

// The build the page runs, once its game has started (the page may start again on its own).
async function runningBuild(page) {
  for (let i = 0; i < 60; ++i) {
    try {
      await page.waitForFunction(() => window.pilko && window.pilko.started, null, {timeout: 60000}).catch(async (e) => {
        if (/context was destroyed|navigat/i.test(e.message)) throw e;
        throw new Error("the game never started: " + JSON.stringify(await workerState(page)));
      });
      return await page.evaluate(() => window.pilko.build);
    } catch (e) {
      if (!/context was destroyed|navigat/i.test(e.message)) throw e;
    }
  }
  throw new Error("the page never settled");
}
// What the page and its worker are doing, for a failure's message.
async function workerState(page) {
  return page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => ({
    build: window.pilko && window.pilko.build, screen: document.documentElement.dataset.screen,
    loading: !document.getElementById("loading").hidden, notice: document.querySelector("#notice p").textContent,
    controlled: !!navigator.serviceWorker.controller, installing: r && r.installing && r.installing.state,
    waiting: r && r.waiting && r.waiting.state, active: r && r.active && r.active.state,
  })));
}
// The notice of a new build.
async function updateNotice(page) {
  await page.locator("#update").waitFor({state: "visible", timeout: 60000}).catch(async () => {
    throw new Error("no notice of the new build: " + JSON.stringify(await workerState(page)));
  });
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
    await updateNotice(page);
    assert.equal(await page.locator("#update").textContent(), "Ny udgave – tryk for at opdatere");
    await page.evaluate(() => window.pilko.offlineReady);  // the page has all its files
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
  await updateNotice(page);
  // A window loads by time: each button is waited for.
  const begun = await h.run(page, 'waitfor "Start spil"\npress "Start spil"\nwait 30\nwaitfor "Start spil"\npress "Start spil"\nwait 60\n');
  assert.equal(begun.status, 0, begun.errors);
  await h.waitForDump(page, (d) => d.screen === "InGame", "in a game");
  assert.equal(await page.locator("#update").isHidden(), true, "the notice shows in a game");
  await h.run(page, "key escape\nwait 30\npress endgameBtn\nwait 60\n");
  await frontPage(page);
  await page.locator("#update").waitFor({state: "visible"});
  // The page starts again once the new build has taken over.
  await Promise.all([page.waitForEvent("load", {timeout: 60000}), page.locator("#update").click()]);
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
    // Each older file with its compressed copies, which a host sends in its place.
    for (const file of mix.from) {
      for (const copy of [file, file + ".br", file + ".gz"]) {
        if (fs.existsSync(path.join(first.folder, copy))) fs.copyFileSync(path.join(first.folder, copy), path.join(mixed.folder, copy));
      }
    }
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

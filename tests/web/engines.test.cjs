// The page in Firefox ESR and WebKitGTK (PILKO_ENGINE=firefox or webkit), as the Chromium tests
// have it: a returning player gets a new build at the next start, the text beside the canvas
// is what the screen shows, a phone held upright is asked to turn while the game waits, and
// advice.html reads with JavaScript off. PILKO_WEB_SHOTS, when set, names a folder for the
// pictures of the overlay and of advice.html.
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const h = require("./harness.cjs");
const engines = require("./engines.cjs");

const engine = process.env.PILKO_ENGINE;
const notHere = engines.missing(engine);
if (notHere) throw new Error(`${engine} cannot run: ${notHere}`);

const viewport = {width: 1024, height: 768};
let browsers, server;
test.before(async () => {
  browsers = await engines.useEngine(engine);
  server = await h.serve();
});
test.after(async () => {
  await browsers.end();
  server.stop();
});

function keepShot(name, png) {
  if (process.env.PILKO_WEB_SHOTS) fs.writeFileSync(path.join(process.env.PILKO_WEB_SHOTS, `${engine}-${name}.png`), png);
}
function run(session, script) {
  return session.evaluate((text) => window.pilko.run(text), script);
}
async function dump(session) {
  return (await run(session, "dump\n")).dumps[0];
}
async function settle(session, script) {
  const done = await run(session, script + "\nwait 60\n");
  assert.equal(done.status, 0, done.errors);
  return dump(session);
}
async function started(session) {
  return engines.waitInPage(session, () => window.pilko && window.pilko.started && window.pilko.build, null,
                            "the game started", 120000);
}
async function frontPage(session) {
  await started(session);
  for (let i = 0; i < 400; ++i) {
    const d = await dump(session);
    if (d.screen === "Welcome" && d.main._GameLoad === 22) return d;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  throw new Error("the front page never settled");
}
// In the page: whether the element of that id shows, or is hidden.
const shown = (id) => getComputedStyle(document.getElementById(id)).display !== "none";
const hidden = (id) => getComputedStyle(document.getElementById(id)).display === "none";

test(`${engine}: the text beside the canvas is what each screen shows, as headings, lists and links`, async () => {
  const session = await browsers.open(viewport);
  await session.goto(server.url);
  const check = async (d) => {
    assert.deepEqual(await session.evaluate(h.mirrorTextsInPage), h.shownTexts(d), d.screen);
    return d;
  };
  await check(await frontPage(session));
  const hub = await check(await settle(session, "press firstHelpBtn"));
  const calls = await session.evaluate(() => [...document.querySelectorAll("#text a")].map((a) => a.getAttribute("href")));
  const group = hub.ui.find((o) => o.kind === "button" && /^[a-z]+Btn0000$/.test(o.name)).name;
  const first = await check(await settle(session, `press ${group}`));
  const tab = first.ui.filter((o) => o.kind === "button" && o.name.startsWith("faneBtn"))[1].text;
  await check(await settle(session, `press "${tab}"`));
  const reading = await session.evaluate(() => ({
    h1: document.querySelectorAll("#text h1").length, items: document.querySelectorAll("#text ul > li").length,
    paragraphs: document.querySelectorAll("#text p").length,
  }));
  await settle(session, "press backBtn\nwait 30\npress backBtn\nwait 180");
  await check(await settle(session, "press logo"));
  assert.equal(reading.h1, 1);
  assert.ok(reading.items > 0 && reading.paragraphs > 0, JSON.stringify(reading));
  assert.deepEqual(calls, ["tel:+4582121212"]);
  const links = await session.evaluate(() => [...document.querySelectorAll("#text a")].map((a) => a.href));
  assert.ok(links.length > 0 && links.every((l) => /^https:\/\//.test(l)), JSON.stringify(links));
  assert.deepEqual(session.problems, []);
  await session.close();
});

test(`${engine}: a phone held upright is asked to turn; the game waits under the picture and goes on turned`, async () => {
  const sideways = {width: 844, height: 390}, upright = {width: 480, height: 800};
  const session = await browsers.open(sideways);
  await session.goto(server.url);
  await frontPage(session);
  // Neither engine here can be made a touch screen: the page is told it has a phone's
  // coarse pointer and small screen; whether it is upright is the window's own.
  await session.evaluate(() => {
    const matches = Object.getOwnPropertyDescriptor(MediaQueryList.prototype, "matches").get;
    Object.defineProperty(MediaQueryList.prototype, "matches", {
      configurable: true, get() { return this.media.includes("pointer: coarse") || matches.call(this); },
    });
    Object.defineProperty(screen, "width", {get: () => 390});
    Object.defineProperty(screen, "height", {get: () => 844});
  });
  // A window loads by time: each button is waited for.
  const begun = await run(session, 'waitfor "Start spil"\npress "Start spil"\nwait 30\nwaitfor "Start spil"\npress "Start spil"\nwait 90\n');
  assert.equal(begun.status, 0, begun.errors);
  await engines.waitInPage(session, () => window.pilko.run("dump\n").then((r) => r.dumps[0].screen === "InGame" &&
                                                                         r.dumps[0].game.pause === false),
                           null, "the game running").catch(async (e) => {
    const d = await dump(session);
    const seen = await session.evaluate(() => ({hidden: document.hidden, focused: document.hasFocus()}));
    throw new Error(e.message + ": " + JSON.stringify({screen: d.screen, game: d.game, ...seen}));
  });
  assert.equal(await session.evaluate(shown, "turn-device"), false);
  await session.resize(upright.width, upright.height);
  await engines.waitInPage(session, shown, "turn-device", "the overlay shown");
  assert.match(await session.evaluate(() => document.getElementById("turn-device").textContent), /Drej telefonen/);
  const under = await dump(session);
  assert.equal(under.game.pause, true);
  keepShot("turn-device", await session.screenshot());
  await session.resize(sideways.width, sideways.height);
  await engines.waitInPage(session, hidden, "turn-device", "the overlay gone");
  const turned = await settle(session, "press continueBtn\nwait 60");
  assert.equal(turned.game.pause, false);
  assert.ok(turned.game.time !== under.game.time || turned.hero.x !== under.hero.x);
  assert.deepEqual(session.problems, []);
  await session.close();
});

test(`${engine}: advice.html holds the parents' pages with JavaScript off, and the page leads there`, async () => {
  const pages = require("node:child_process").execFileSync(process.env.PILKO_DESKTOP, ["--text-pages"], {encoding: "utf8"})
    .split("\n").filter((l) => l.trim()).map((l) => JSON.parse(l));
  const session = await browsers.open({...viewport, javaScript: false});
  await session.goto(server.url);
  const lead = await session.evaluate(() => {
    const link = document.querySelector('noscript a[href="advice.html"]');
    return {text: link.textContent, seen: link.getClientRects().length > 0,
            loading: getComputedStyle(document.getElementById("loading")).display};
  });
  assert.deepEqual(lead, {text: "Råd til forældre om giftige og ætsende stoffer i hjemmet", seen: true, loading: "none"});
  await session.goto(server.url + "advice.html");
  const sections = await session.evaluate(() => ({
    lang: document.documentElement.lang, hotline: document.getElementById("hotline").innerText,
    sections: [...document.querySelectorAll("section")].map((s) => ({id: s.id, text: s.innerText})),
  }));
  assert.equal(sections.lang, "da");
  assert.deepEqual(sections.sections.map((s) => s.id), pages.map((p) => p.screen));
  const flat = (t) => t.replace(/\s+/g, " ").trim();
  pages.forEach((p, i) => {
    for (const e of p.entries.filter((e) => e.kind !== "button")) {
      const text = flat(e.text);
      assert.ok(flat(sections.sections[i].text).includes(text) || flat(sections.hotline).includes(text), `${p.screen}: ${e.text}`);
    }
  });
  keepShot("advice", await session.screenshot());
  await session.close();
});

test(`${engine}: a returning player gets a new build at the next start, whole`, async () => {
  const first = h.otherBuild();
  const next = h.otherBuild((site) => fs.appendFileSync(path.join(site, "pilko.js"), "\n// another build\n"));
  const host = await h.staticHost(first, new Date("2020-01-01T00:00:00Z"));
  const session = await browsers.open(viewport);
  try {
    await session.goto(host.url);
    assert.equal(await started(session), first.build);
    await session.evaluate(() => window.pilko.offlineReady);
    host.deploy(next, new Date("2020-06-01T00:00:00Z"));
    // Each start opens the game's address anew (WebKitGTK treats opening the address shown as
    // a reload, on which its worker's update never finishes).
    await session.goto(host.url + "?start=2");
    assert.equal(await started(session), first.build);
    await engines.waitInPage(session, shown, "update", "the update notice", 90000);
    await session.evaluate(() => window.pilko.offlineReady);  // the page has all its files
    await session.goto(host.url + "?start=3");
    assert.equal(await started(session), next.build);
    assert.deepEqual(await session.evaluate(() => caches.keys()), ["pilko-" + next.build]);
    assert.deepEqual(session.problems, []);
  } finally {
    await session.close();
    host.stop();
    for (const b of [first, next]) fs.rmSync(b.folder, {recursive: true, force: true});
  }
});

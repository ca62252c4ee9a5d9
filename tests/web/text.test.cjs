// The screen's text as real text: on every information and about page the text beside the
// canvas is what the screen shows (headings, paragraphs, lists and links in the accessibility
// tree); advice.html holds every such page's text, works with JavaScript off and prints on
// two sheets at most; a phone held upright is asked to turn and the game waits under it.
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const {execFileSync} = require("node:child_process");
const h = require("./harness.cjs");

const viewport = {width: 1024, height: 768};
const site = h.useSite(test);

async function settle(page, script) {
  const done = await h.run(page, script + "\nwait 60\n");
  assert.equal(done.status, 0, done.errors);
  return (await h.run(page, "dump")).dumps[0];
}
async function checkScreen(page, dump) {
  assert.deepEqual(await page.evaluate(h.mirrorTextsInPage), h.shownTexts(dump), dump.screen);
}

test("every parents' and about page's text lies beside the canvas as the screen shows it", async () => {
  const context = await site.browser.newContext({viewport});
  const page = await h.openPage(context, site.server.url);
  const front = await h.waitForDump(page, (d) => d.screen === "Welcome" && d.main._GameLoad === 22, "front page", 400);
  await checkScreen(page, front);
  const seen = new Set(["Welcome"]);
  // The advice: the hub, each of its groups, and each tab of a group.
  const hub = await settle(page, "press firstHelpBtn");
  await checkScreen(page, hub);
  // The hotline's button is a link a phone dials.
  const call = page.getByRole("link", {name: "82 12 12 12"});
  assert.equal(await call.getAttribute("href"), "tel:+4582121212");
  seen.add(hub.screen);
  const groups = hub.ui.filter((o) => o.kind === "button" && /^[a-z]+Btn0000$/.test(o.name)).map((o) => o.name);
  for (const group of groups) {
    const first = await settle(page, `press ${group}`);
    await checkScreen(page, first);
    seen.add(first.screen);
    for (const tab of first.ui.filter((o) => o.kind === "button" && o.name.startsWith("faneBtn")).map((o) => o.text)) {
      const shown = await settle(page, `press "${tab}"`);
      await checkScreen(page, shown);
      seen.add(shown.screen);
    }
    await settle(page, "press backBtn");
  }
  // One of them read as a screen reader would: headings, paragraphs, a list.
  await settle(page, `press ${groups[0]}`);
  const tabs = (await h.run(page, "dump")).dumps[0].ui.filter((o) => o.kind === "button" && o.name.startsWith("faneBtn"));
  await settle(page, `press "${tabs[1].text}"`);
  const tree = await page.locator("#text").ariaSnapshot();
  assert.match(tree, /- heading ".+" \[level=1\]/);
  assert.match(tree, /- list:\n\s+- listitem:/);
  assert.match(tree, /- paragraph: .+/);
  // The about pages, from the front page.
  await settle(page, "press backBtn\nwait 30\npress backBtn\nwait 180");
  const about = await settle(page, "press logo");
  await checkScreen(page, about);
  seen.add(about.screen);
  await page.locator("#text a").first().waitFor({timeout: 10000}).catch(() => {});
  const links = await page.locator("#text a").evaluateAll((as) => as.map((a) => a.href));
  assert.ok(links.length > 0 && links.every((l) => /^https:\/\//.test(l)), about.screen + ": " + JSON.stringify(links));
  assert.ok(seen.size >= 6, [...seen].join(" "));
  assert.deepEqual(page.problems, []);
  await context.close();
});

test("a text button beside the canvas presses the game's button", async () => {
  const context = await site.browser.newContext({viewport});
  const page = await h.openPage(context, site.server.url);
  await h.waitForDump(page, (d) => d.screen === "Welcome" && d.main._GameLoad === 22, "front page", 400);
  await page.locator("#text button", {hasText: "Start spil"}).dispatchEvent("click");
  await h.waitForDump(page, (d) => d.screen === "gameIntro", "the story intro");
  await context.close();
});

test("advice.html holds every parents' and about page's text, with JavaScript off, on two sheets", async () => {
  const pages = execFileSync(process.env.PILKO_DESKTOP, ["--text-pages"], {encoding: "utf8"})
    .split("\n").filter((l) => l.trim()).map((l) => JSON.parse(l));
  const context = await site.browser.newContext({viewport, javaScriptEnabled: false});
  const page = await context.newPage();
  await page.goto(site.server.url + "advice.html");
  assert.equal(await page.locator("html").getAttribute("lang"), "da");
  const sections = await page.locator("section").evaluateAll((all) => all.map((s) => ({id: s.id, text: s.innerText})));
  assert.deepEqual(sections.map((s) => s.id), pages.map((p) => p.screen));
  // What every page with the hotline's number says alike stands once, at the top.
  const hotline = await page.locator("#hotline").innerText();
  assert.equal(await page.locator("#hotline a").getAttribute("href"), "tel:+4582121212");
  assert.ok(await page.locator("#hotline li").count() >= 3);
  const flat = (t) => t.replace(/\s+/g, " ").trim();
  pages.forEach((p, i) => {
    for (const e of p.entries.filter((e) => e.kind !== "button")) {
      assert.ok(flat(sections[i].text).includes(flat(e.text)) || flat(hotline).includes(flat(e.text)), `${p.screen}: ${e.text}`);
    }
  });
  assert.ok(await page.locator("h2").count() >= pages.length - 1);
  await page.emulateMedia({media: "print"});
  const pdf = (await page.pdf({format: "A4"})).toString("latin1");
  const sheets = (pdf.match(/\/Type\s*\/Page[^s]/g) || []).length;
  assert.ok(sheets >= 1 && sheets <= 2, `${sheets} sheets`);
  await context.close();
});

test("with JavaScript off the page leads to advice.html; without WebGL its notice does", async () => {
  const context = await site.browser.newContext({viewport, javaScriptEnabled: false});
  const page = await context.newPage();
  await page.goto(site.server.url);
  const link = page.getByRole("link", {name: /Råd til forældre/});
  await link.waitFor({state: "visible"});
  assert.equal(await link.getAttribute("href"), "advice.html");
  assert.equal(await page.locator("#loading").isVisible(), false);
  await context.close();
  const plain = await h.launch(["--disable-webgl", "--disable-3d-apis"]);
  const noGl = await (await plain.newContext({viewport})).newPage();
  await noGl.goto(site.server.url);
  await noGl.locator("#notice a").waitFor({state: "visible"});
  assert.equal(await noGl.locator("#notice a").getAttribute("href"), "advice.html");
  await plain.close();
});

test("a phone held upright is asked to turn; the game waits under the picture and goes on turned", async () => {
  const sideways = {width: 844, height: 390}, upright = {width: 390, height: 844};
  const context = await site.browser.newContext({viewport: sideways, deviceScaleFactor: 3, isMobile: true, hasTouch: true});
  const page = await h.openPage(context, site.server.url);
  const overlay = page.locator("#turn-device");
  assert.equal(await overlay.isHidden(), true);
  await h.waitForDump(page, (d) => d.screen === "Welcome" && d.main._GameLoad === 22, "front page", 400);
  // A window loads by time: each button is waited for.
  const begun = await h.run(page, 'waitfor "Start spil"\npress "Start spil"\nwait 30\nwaitfor "Start spil"\npress "Start spil"\nwait 90\n');
  assert.equal(begun.status, 0, begun.errors);
  await h.waitForDump(page, (d) => d.screen === "InGame" && d.game.pause === false, "game running");
  await page.setViewportSize(upright);
  await overlay.waitFor({state: "visible"});
  assert.match(await overlay.textContent(), /Drej telefonen/);
  const under = await h.waitForDump(page, (d) => d.game.pause === true, "the game paused");
  await page.setViewportSize(sideways);
  await overlay.waitFor({state: "hidden"});
  const turned = await settle(page, "press continueBtn");
  assert.equal(turned.game.pause, false);
  assert.ok(turned.hero.x !== under.hero.x || turned.game.time !== under.game.time);
  assert.deepEqual(page.problems, []);
  await context.close();
});

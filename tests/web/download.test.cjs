// The first download, as a phone on a slow line meets it: what is transferred before the front
// page stays within its budget, in the compressed copies the host sends; the program is
// compiled from its response while it arrives and run only once it has proved to be this
// build's; and on a host that sends it with the wrong type the game starts all the same.
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const h = require("./harness.cjs");

const viewport = {width: 1024, height: 768};
const site = h.useSite(test);
// Bytes on the wire before the front page on a 1x screen (bench/web_budget prints them file by
// file).
const kFirstDownloadBudget = 2.5e6;

test("a 1x screen transfers at most 2.5 MB before the front page, brotli wherever the site has a copy", async () => {
  const visit = await h.firstDownload(site.browser, site.server.url, {viewport, deviceScaleFactor: 1});
  const listing = (name) => visit.files.find((f) => f.path === name);
  for (const name of ["pilko.wasm", "pilko.js", "page.js", "assets/Andika-Bold.ttf"]) {
    assert.ok(listing(name), name + " was not fetched before the front page");
    assert.equal(listing(name).encoding, "br", name);
  }
  assert.ok(visit.total <= kFirstDownloadBudget,
            `${visit.total} bytes before the front page: ` +
            JSON.stringify(visit.files.map((f) => [f.path, f.transferred, f.encoding])));
});

// Records what the page hands WebAssembly: the responses it compiles while they stream, and
// whether the program was instantiated from a compiled module.
async function watchCompiles(context) {
  await context.addInitScript(() => {
    window.compiles = {streamed: [], instantiated: []};
    const streaming = WebAssembly.compileStreaming;
    WebAssembly.compileStreaming = (source) => {
      Promise.resolve(source).then((response) => window.compiles.streamed.push(response.url));
      return streaming.call(WebAssembly, source);
    };
    const instantiate = WebAssembly.instantiate;
    WebAssembly.instantiate = (what, imports) => {
      window.compiles.instantiated.push(what instanceof WebAssembly.Module ? "module" : "bytes");
      return instantiate.call(WebAssembly, what, imports);
    };
  });
}

test("the program is compiled from its response as it downloads, then started", async () => {
  const context = await site.browser.newContext({viewport});
  await watchCompiles(context);
  const page = await h.openPage(context, site.server.url);
  const compiles = await page.evaluate(() => window.compiles);
  assert.equal(compiles.streamed.length, 1, JSON.stringify(compiles));
  assert.match(compiles.streamed[0], /\/pilko\.wasm\?v=[0-9a-f]{16}$/);
  assert.deepEqual(compiles.instantiated, ["module"]);
  await h.waitForDump(page, (d) => d.screen === "Welcome", "front page");
  assert.deepEqual(page.problems, []);
  await context.close();
});

test("a host that sends the program as application/octet-stream still starts the game", async () => {
  const server = await h.serve(undefined, {".wasm": "application/octet-stream"});
  const context = await site.browser.newContext({viewport});
  try {
    await watchCompiles(context);
    const page = await h.openPage(context, server.url);
    await h.waitForDump(page, (d) => d.screen === "Welcome", "front page");
    assert.deepEqual(await page.evaluate(() => window.compiles.instantiated), ["module"]);
    assert.deepEqual(page.problems, []);
  } finally {
    await context.close();
    server.stop();
  }
});

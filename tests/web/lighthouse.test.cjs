// Lighthouse's accessibility audits (mobile preset) on the front page pass in full.
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const h = require("./harness.cjs");

test("Lighthouse's accessibility score is 1", async () => {
  const server = await h.serve();
  try {
    const lhr = await h.lighthouseReport(server.url, ["accessibility"]);
    const failed = Object.values(lhr.audits).filter((a) => a.score !== null && a.score < 1 &&
      lhr.categories.accessibility.auditRefs.some((r) => r.id === a.id && r.weight > 0)).map((a) => a.id);
    assert.equal(lhr.categories.accessibility.score, 1, "failed: " + failed.join(", "));
  } finally {
    server.stop();
  }
});

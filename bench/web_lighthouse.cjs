// Lighthouse (npm lighthouse, mobile preset) on the built site served locally, in Debian's
// Chromium: the performance and accessibility scores and the figures behind performance.
// Usage: PILKO_SITE=build/web/site node bench/web_lighthouse.cjs [--reps N]
// (cmake --build build/web --target web_lighthouse). The accessibility score is also checked
// by the browser tests (tests/web/lighthouse.test.cjs).
"use strict";

const path = require("node:path");
const h = require(path.join(__dirname, "..", "tests", "web", "harness.cjs"));

const reps = Number((process.argv.indexOf("--reps") > 0 && process.argv[process.argv.indexOf("--reps") + 1]) || 3);
const figures = ["first-contentful-paint", "largest-contentful-paint", "total-blocking-time", "speed-index",
                 "cumulative-layout-shift", "interactive"];

(async () => {
  const server = await h.serve();
  const rows = [];
  try {
    for (let i = 0; i < reps; ++i) {
      const lhr = await h.lighthouseReport(server.url, ["performance", "accessibility"]);
      rows.push({performance: lhr.categories.performance.score, accessibility: lhr.categories.accessibility.score,
                 ...Object.fromEntries(figures.map((f) => [f, lhr.audits[f].numericValue]))});
    }
  } finally {
    server.stop();
  }
  const sorted = (key) => rows.map((r) => r[key]).sort((a, b) => a - b);
  const line = (name, key, unit = "", scale = 1) => {
    const v = sorted(key);
    const f = (x) => (x * scale).toFixed(unit === "" ? 2 : 0).padStart(8);
    console.log(`  ${name.padEnd(28)}${f(v[0])} / ${f(v[Math.floor(v.length / 2)])} / ${f(v[v.length - 1])} ${unit}`);
  };
  console.log(`Lighthouse, mobile preset: ${reps} runs (min / median / max)`);
  line("performance score", "performance");
  line("accessibility score", "accessibility");
  line("first contentful paint", "first-contentful-paint", "ms");
  line("largest contentful paint", "largest-contentful-paint", "ms");
  line("total blocking time", "total-blocking-time", "ms");
  line("speed index", "speed-index", "ms");
  line("time to interactive", "interactive", "ms");
  line("cumulative layout shift", "cumulative-layout-shift", "", 1);
})().catch((e) => {
  console.error(e);
  process.exit(1);
});

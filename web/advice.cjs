// Writes advice.html, the parents' and about pages as one plain page (no script: it works with
// JavaScript off and prints on one or two sheets), from the texts the game shows on them.
// Usage: node advice.cjs TEXT_PAGES.jsonl OUT.html, where the first is what `pilko --text-pages`
// printed. Each page becomes a section: its first heading a heading of the page, the later
// ones under it, bulleted lines lists, links links; the game's own buttons (tabs, back) stay
// in the game. What every page with the hotline's number shows alike (the number and when to
// call) stands once at the top, where a printed sheet is read first.
"use strict";

const fs = require("node:fs");
const {mirrorBlocks} = require("./mirror.js");

const [input, output] = process.argv.slice(2);
if (!input || !output) throw new Error("usage: node advice.cjs TEXT_PAGES.jsonl OUT.html");

const escape = (text) => text.replace(/[&<>"]/g, (c) => ({"&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;"})[c]);
const lines = (text) => escape(text).replace(/\n/g, "<br>");

// What every page with the hotline's tel: link shows alike (the number and when to call):
// the texts, and those entries as the first such page has them.
function hotlineBlock(pages) {
  const isCall = (e) => e.kind === "link" && e.address.startsWith("tel:");
  const withCall = pages.filter((p) => p.entries.some(isCall));
  if (!withCall.length) throw new Error("no page with the hotline's number");
  const shared = (e) => e.kind !== "button" && e.kind !== "heading" &&
    withCall.every((p) => p.entries.some((o) => o.kind === e.kind && o.text === e.text));
  const entries = withCall[0].entries.filter(shared);
  return {screens: new Set(withCall.map((p) => p.screen)), texts: new Set(entries.map((e) => e.text)), entries};
}

function blocksHtml(entries) {
  let headings = 0;
  const parts = [];
  for (const block of mirrorBlocks(entries)) {
    if (block.kind === "list") parts.push("<ul>\n" + block.items.map((i) => `  <li>${lines(i.text)}</li>`).join("\n") + "\n</ul>");
    else if (block.kind === "heading") parts.push(headings++ ? `<h3>${lines(block.text)}</h3>` : `<h2>${lines(block.text)}</h2>`);
    else if (block.kind === "link") parts.push(`<p class="link"><a href="${escape(block.address)}">${lines(block.text)}</a></p>`);
    else if (block.kind === "paragraph") parts.push(`<p>${lines(block.text)}</p>`);
  }
  return parts.join("\n");
}
function section(page, hotline) {
  const entries = hotline.screens.has(page.screen) ? page.entries.filter((e) => !hotline.texts.has(e.text)) : page.entries;
  return `<section id="${escape(page.screen)}">\n${blocksHtml(entries)}\n</section>`;
}

const pages = fs.readFileSync(input, "utf8").split("\n").filter((l) => l.trim()).map((l) => JSON.parse(l));
if (!pages.length) throw new Error(input + ": no pages");
const hotline = hotlineBlock(pages);
fs.writeFileSync(output, `<!doctype html>
<html lang="da">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<meta name="description" content="Råd til forældre om giftige og ætsende stoffer i hjemmet, fra spillet Pilko Grabsnut.">
<title>Pilko Grabsnut – råd til forældre</title>
<style>
  body { margin: 0 auto; max-width: 46em; padding: 1em 1.2em 3em; font: 1.05rem/1.5 "Andika", "Trebuchet MS", system-ui, sans-serif;
         color: #3d2b3a; background: #fff; }
  h1 { color: #19662c; font-size: 1.8em; margin: 0.4em 0; }
  h2 { color: #19662c; font-size: 1.35em; margin: 1.4em 0 0.4em; }
  h3 { color: #19662c; font-size: 1.1em; margin: 1em 0 0.3em; }
  p, ul { margin: 0 0 0.6em; }
  a { color: #7b447e; }
  #hotline { border: 3px solid #19662c; border-radius: 0.8em; padding: 0.6em 1em; margin: 0.8em 0 1.2em; }
  #hotline a { font-size: 1.6em; font-weight: bold; }
  @media print {
    @page { size: A4; margin: 12mm; }
    body { max-width: none; padding: 0; font-size: 8.5pt; line-height: 1.3; columns: 2; column-gap: 8mm; }
    h1 { font-size: 14pt; margin-top: 0; column-span: all; }
    #hotline { column-span: all; padding: 0.3em 0.8em; margin: 0.3em 0 0.6em; }
    h2 { font-size: 11pt; margin: 0.8em 0 0.2em; break-after: avoid; }
    h3 { font-size: 9.5pt; margin: 0.5em 0 0.1em; break-after: avoid; }
    p, ul { margin: 0 0 0.35em; }
    ul { padding-left: 1.2em; }
    li, p { break-inside: avoid; }
    a { color: inherit; text-decoration: none; }
    .link a::after { content: " (" attr(href) ")"; }
  }
</style>
</head>
<body>
<main>
<h1>Pilko Grabsnut</h1>
<aside id="hotline">
${blocksHtml(hotline.entries)}
</aside>
${pages.map((page) => section(page, hotline)).join("\n")}
</main>
</body>
</html>
`);

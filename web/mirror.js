// How the game's text reads as a page, for the text beside the canvas (page.js) and for the
// static advice.html (advice.cjs): the entries the game hands over (src/engine/TextMirror.h),
// in order, as blocks. Bulleted lines that follow one another make one list; every other
// entry is a block of its own.
function mirrorBlocks(entries) {
  const blocks = [];
  for (const entry of entries) {
    const last = blocks[blocks.length - 1];
    if (entry.kind === "item" && last && last.kind === "list") last.items.push(entry);
    else if (entry.kind === "item") blocks.push({kind: "list", items: [entry]});
    else blocks.push(entry);
  }
  return blocks;
}
if (typeof module === "object") module.exports = {mirrorBlocks};

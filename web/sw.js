// Keeps the whole site of one build on the device, so that the game starts and plays without a
// network. The build writes its id and the files with their SHA-256: each is kept only if it
// is this build's, so that the cache never holds files of two builds. A new build waits until
// the page hands over (at its next start, or from its notice), then replaces the old cache.
const VERSION = "@VERSION@";
const CACHE = "pilko-" + VERSION;
// [address, SHA-256]: kept when the worker is installed, and kept when the page asks (the
// pictures of the resolution it uses).
const FILES = [
  @FILES@
];
const ON_REQUEST = [
  @ON_REQUEST@
];
const expected = new Map([...FILES, ...ON_REQUEST].map(([address, hash]) => [new URL(address, self.location).href, hash]));

async function sha256(buffer) {
  const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", buffer));
  return Array.from(digest, (b) => b.toString(16).padStart(2, "0")).join("");
}

// This build's file from the network; anything else is an error. A file asked for by its
// hash or the build's id may come from the browser's HTTP cache (where a first visit's page has
// just put it): it is checked, and asked for again past that cache when it is not this
// build's. Every other file comes past it.
async function fetchOwn(address) {
  const modes = /\?v=[0-9a-f]+$/.test(address) ? ["default", "reload"] : ["reload"];
  for (let i = 0; ; ++i) {
    const response = await fetch(address, {cache: modes[i]});
    if (!response.ok) throw new Error(address + ": " + response.status);
    try {
      await checkOwn(address, response.clone());
      return response;
    } catch (e) {
      if (i + 1 === modes.length) throw e;
    }
  }
}
async function checkOwn(address, response) {
  const hash = await sha256(await response.arrayBuffer());
  if (hash !== expected.get(new URL(address, self.location).href)) throw new Error(address + " is not from build " + VERSION);
}

async function keep(cache, address) {
  if (!(await cache.match(address))) await cache.put(address, await fetchOwn(address));
}

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => Promise.all(FILES.map(([address]) => keep(cache, address)))));
});

// A page open now keeps the build it started with: the worker serves the pages started after
// it (a page of the game that a worker takes over while it runs can hold up the browser's
// next update check for as long as it is open).
self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith("pilko-") && n !== CACHE).map((n) => caches.delete(n)))));
});

self.addEventListener("message", (event) => {
  const data = event.data || {};
  // The page hands over to this waiting build.
  if (data.takeOver) {
    event.waitUntil(self.skipWaiting());
    return;
  }
  // The page names the pictures of the resolution it uses.
  if (!Array.isArray(data.keep)) return;
  const own = data.keep.filter((address) => typeof address === "string" && expected.has(new URL(address, self.location).href));
  event.waitUntil(caches.open(CACHE).then((cache) => Promise.all(own.map((address) => keep(cache, address)))).then(() => {
    if (event.source) event.source.postMessage({kept: own.length});
  }));
});

// From the cache first (the page's address with any query is the page). What is not there
// comes from the network; this build's files are kept once they prove to be this build's.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const hit = await cache.match(request, {ignoreSearch: request.mode === "navigate"});
    if (hit) return hit;
    const response = await fetch(request);
    if (response.ok && response.type === "basic" && expected.has(request.url)) {
      const copy = response.clone();
      event.waitUntil(checkOwn(request.url, copy.clone()).then(() => cache.put(request, copy)).catch(() => {}));
    }
    return response;
  })());
});

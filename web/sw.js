// Keeps the whole site on the device, so that the game starts and plays without a network.
// The build writes the version and the list of files; a new version replaces the old cache.
const VERSION = "@VERSION@";
const CACHE = "pilko-" + VERSION;
const FILES = [
  @FILES@
];

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches.open(CACHE).then((cache) => cache.addAll(["./", ...FILES])).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith("pilko-") && n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

// The page names the pictures of the resolution it uses; they are kept too.
self.addEventListener("message", (event) => {
  const keep = event.data && event.data.keep;
  if (!Array.isArray(keep)) return;
  const own = keep.filter((path) => typeof path === "string" && !path.includes("..") && !/^[a-z]+:/i.test(path));
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(own)).then(() => {
    if (event.source) event.source.postMessage({kept: own.length});
  }));
});

// From the cache first (the page's address with any query is the page); what is not there
// comes from the network and is kept for next time.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const hit = await cache.match(request, {ignoreSearch: request.mode === "navigate"});
    if (hit) return hit;
    const response = await fetch(request);
    if (response.ok && response.type === "basic") cache.put(request, response.clone());
    return response;
  })());
});

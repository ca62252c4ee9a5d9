// The page around the game. It checks that the browser can run it, loads the program and the
// game's files of its own build with a progress bar, hands the game pointers and the page's
// lifecycle notices, keeps the high score in the browser's storage, keeps the site for offline
// play and takes a new build when there is one, keeps the screen's text as real text beside
// the canvas, asks a phone held upright to be turned, and offers window.pilko for automation
// scripts (index.html?headless=1 runs the game on its virtual clocks, as the desktop's
// --headless does).
(() => {
  "use strict";
  // The build this page belongs to (the site's build stamps it, and index.html's script tag).
  const kBuild = "@BUILD@";
  // @MIRROR@

  const headless = new URLSearchParams(location.search).get("headless") === "1";
  const canvas = document.getElementById("canvas");
  const loading = document.getElementById("loading");
  const fill = loading.querySelector(".fill");
  const notice = document.getElementById("notice");
  const kDataDir = "/data";
  const ownScript = document.currentScript;

  // ---- Texts. The page's own words come from the game's catalogues (assets/po/CODE.mo, as
  // msgfmt writes them), in the language the game takes: ?lang= when the site has it, otherwise
  // the browser's first language the site speaks (po/LINGUAS), Danish when it speaks none and
  // in a headless page. A text the catalogue lacks stays Danish.
  let catalogue = new Map();
  let language = "da";
  function tr(danish) {
    return catalogue.get(danish) || danish;
  }
  // A .mo file's originals and translations (the first form of each).
  function readCatalogue(bytes) {
    const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    const little = view.getUint32(0, true) === 0x950412de;
    if (!little && view.getUint32(0, false) !== 0x950412de) return new Map();
    const word = (at) => view.getUint32(at, little);
    const decoder = new TextDecoder();
    const text = (table, i) => {
      const length = word(table + 8 * i), offset = word(table + 8 * i + 4);
      return decoder.decode(bytes.subarray(offset, offset + length)).split("\0")[0];
    };
    const texts = new Map();
    for (let i = 0, n = word(8); i < n; ++i) {
      const original = text(word(12), i), translation = text(word(16), i);
      if (original && translation) texts.set(original, translation);
    }
    return texts;
  }
  async function loadTexts() {
    try {
      const spoken = (await (await fetch("assets/po/LINGUAS")).text()).split("\n").filter((l) => /^[a-z]/.test(l));
      const known = (code) => code === "da" || spoken.includes(code);
      const asked = new URLSearchParams(location.search).get("lang");
      const wanted = known(asked) ? [asked] : headless ? [] : navigator.languages.map((l) => l.split("-")[0].toLowerCase());
      language = wanted.find(known) || "da";
      document.documentElement.lang = language;
      if (language !== "da") catalogue = readCatalogue(new Uint8Array(await (await fetch(`assets/po/${language}.mo`)).arrayBuffer()));
    } catch (e) {
      console.warn("pilko: the page's texts stay Danish:", e);
    }
  }

  // `advice`: the notice also leads to the parents' advice as a plain page.
  function showNotice(text, advice = false) {
    canvas.style.display = "none";
    loading.hidden = true;
    notice.querySelector("p").textContent = text;
    notice.querySelector("a").hidden = !advice;
    notice.hidden = false;
  }

  function hasWebGL() {
    try {
      const probe = document.createElement("canvas");
      return !!(probe.getContext("webgl") || probe.getContext("experimental-webgl"));
    } catch (e) {
      return false;
    }
  }

  // The game's choice (its stage fitted into the canvas's pixels, turned to its wider side,
  // reaches 1536 across) made before it starts, so that only the pictures it will ask for are
  // fetched; a phone opened upright gets the pictures it will play with once turned.
  function doubleResolution() {
    if (headless) return false;
    const ratio = window.devicePixelRatio || 1;
    const width = Math.floor(canvas.clientWidth * ratio), height = Math.floor(canvas.clientHeight * ratio);
    return Math.min(Math.max(width, height) / 1024, Math.min(width, height) / 768) * 1024 >= 1536;
  }

  // Fetches the files all at once, reporting the bytes received so far; resolves to their
  // contents in the order asked for. `onResponse(response, i)` sees each response before its
  // body is read (it may read a clone).
  async function fetchAll(paths, total, onBytes, onResponse = () => {}) {
    let received = 0;
    return Promise.all(paths.map(async (path, i) => {
      const response = await fetch(path, fetchOptions);
      if (!response.ok) throw new Error(path + ": " + response.status);
      onResponse(response, i);
      if (!response.body) {
        const whole = new Uint8Array(await response.arrayBuffer());
        received += whole.length;
        onBytes(received, total);
        return whole;
      }
      const reader = response.body.getReader();
      const parts = [];
      let length = 0;
      for (;;) {
        const {done, value} = await reader.read();
        if (done) break;
        parts.push(value);
        length += value.length;
        received += value.length;
        onBytes(received, total);
      }
      const whole = new Uint8Array(length);
      let at = 0;
      for (const part of parts) {
        whole.set(part, at);
        at += part.length;
      }
      return whole;
    }));
  }

  // The program is compiled from a copy of its response while it downloads (compiling runs
  // nothing); it is instantiated only once its bytes have proved to be this build's. Where
  // streaming is refused (a host that sends it with another type than application/wasm, a
  // browser without), it is compiled from the checked bytes.
  function compileWhileFetching(response) {
    const compiled = typeof WebAssembly.compileStreaming === "function"
      ? WebAssembly.compileStreaming(response.clone()) : Promise.reject(new Error("no streaming"));
    compiled.catch(() => {});
    return compiled;
  }
  function instantiateChecked(compiled, bytes) {
    return (imports, receive) => {
      compiled.catch(() => WebAssembly.compile(bytes))
        .then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
        .catch(failed);
      return {};  // the exports come later, through receive
    };
  }

  // ---- One build: the listing comes by the page's build id and the program and the game's
  // files by their own hashes, and each is used only if it is this build's, so that a page,
  // its program and its data never come from two builds.
  class OtherBuild extends Error {}
  function hashedAddress(path, file) {
    return path + "?v=" + file.sha256.slice(0, 16);
  }
  function hex(buffer) {
    return Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, "0")).join("");
  }
  async function checkOwn(what, bytes, file) {
    if (bytes.length !== file.size) throw new OtherBuild(what);
    // Outside a secure context (plain http) there is no digest: the size is all there is.
    if (!window.crypto || !crypto.subtle) return;
    if (hex(await crypto.subtle.digest("SHA-256", bytes)) !== file.sha256) throw new OtherBuild(what);
  }
  async function fetchListing() {
    if (ownScript && ownScript.dataset.build !== kBuild) throw new OtherBuild("index.html");
    const listing = await (await fetch("assets.json?v=" + kBuild, fetchOptions)).json();
    if (listing.build !== kBuild) throw new OtherBuild("assets.json");
    return listing;
  }
  // Files of two builds met (a host halfway through an update, an older page from the browser's
  // cache): the page is fetched again past that cache and started again, twice at most, and a
  // worker that kept such files is let go; then the notice. A start again fetches every file
  // past the HTTP cache (a host sends what it has for any query, so that cache may hold a file
  // of the other build under this build's address, with the same date as the right one).
  const kRetries = "pilko-other-build";
  const fetchOptions = (() => {
    try {
      return sessionStorage.getItem(kRetries) ? {cache: "reload"} : {};
    } catch (e) {
      return {};
    }
  })();
  function startAgain(error) {
    console.info("Pilko Grabsnut: " + error.message + " is from another build; starting again");
    let tries = 2;
    try {
      tries = Number(sessionStorage.getItem(kRetries) || 0);
      sessionStorage.setItem(kRetries, String(tries + 1));
    } catch (e) { /* no session storage: no second try */ }
    if (tries >= 2) {
      forgetRetries();
      showNotice(tr("Spillet er ved at blive opdateret. Genindlæs siden om et øjeblik."));
      return;
    }
    const worker = navigator.serviceWorker && navigator.serviceWorker.controller
      ? navigator.serviceWorker.getRegistration().then((r) => r && r.unregister())
      : Promise.resolve();
    // The page and the script it names, so that the next start meets them as the host has them.
    const again = (address) => fetch(address, {cache: "reload"}).then((r) => r.text());
    worker.then(() => again("./")).then((html) => {
      const script = /<script src="(page\.js\?v=[^"]*)"/.exec(html);
      return script && again(script[1]);
    }).catch(() => {}).then(() => location.reload());
  }
  function forgetRetries() {
    try {
      sessionStorage.removeItem(kRetries);
    } catch (e) { /* nothing kept */ }
  }

  function setProgress(done, total) {
    const percent = total > 0 ? Math.min(100, Math.round((done / total) * 100)) : 0;
    fill.style.width = percent + "%";
    loading.querySelector(".track").setAttribute("aria-valuenow", String(percent));
  }

  // ---- Storage: the data folder lives in memory. Each store file the game writes goes at once
  // into localStorage (which a reload or a closed tab cannot take back) and then into IndexedDB,
  // under a lock every tab and installed app of the site shares (Web Locks): there it is merged
  // with what is stored, keeping the greater best, and the other tabs are told
  // (BroadcastChannel). A start reads the greater of the two. A store that refuses or hangs is
  // told once and given up after kStorageWait, so that nothing waits for it.
  const kStorageWait = 5000, kMirror = "pilko:";
  const storage = {database: null, saving: Promise.resolve(), told: false, sent: new Map(),
                   channel: "BroadcastChannel" in window ? new BroadcastChannel("pilko-storage") : null};
  function withTimeout(promise, ms) {
    return Promise.race([promise, new Promise((_, reject) => setTimeout(() => reject(new Error("no answer")), ms))]);
  }
  // A store file's lines by their (escaped) keys; null when it is not a whole store.
  function storeLines(text) {
    const lines = typeof text === "string" ? text.replace(/\r/g, "").replace(/\n$/, "").split("\n") : [];
    if (lines[0] !== "pilko-store 1" || lines[lines.length - 1] !== "end") return null;
    const values = new Map();
    for (const line of lines.slice(1, -1)) {
      const eq = line.indexOf("=");
      if (eq <= 0) return null;
      values.set(line.slice(0, eq), line.slice(eq + 1));
    }
    return values;
  }
  // The newer file's values over the older's, with the greater best of the two.
  function mergeStores(older, newer) {
    const a = storeLines(older), b = storeLines(newer);
    if (!a || !b) return b ? newer : older;
    const score = (v) => (/^[0-9]+$/.test(v || "") && Number(v) <= 2147483647 ? Number(v) : -1);
    const merged = new Map([...a, ...b]);
    const best = Math.max(score(a.get("HighScore")), score(b.get("HighScore")));
    if (best >= 0) merged.set("HighScore", String(best));
    return "pilko-store 1\n" + [...merged].map(([k, v]) => k + "=" + v + "\n").join("") + "end\n";
  }
  function tellStorageRefused(error) {
    console.warn("pilko: the best score cannot be saved in this browser's storage:", error);
    if (storage.told) return;
    storage.told = true;
    const note = document.createElement("p");
    note.setAttribute("role", "status");
    note.id = "storage-note";
    note.textContent = tr("Den bedste score kunne ikke gemmes i browserens lager (det er fuldt eller slået fra). " +
                          "Spillet husker den, så længe siden er åben.");
    note.style.cssText = "position:fixed;left:0;right:0;bottom:0;margin:0;padding:0.6em 1em;background:#fff6c8;" +
                         "color:#222;font:16px sans-serif;text-align:center;z-index:10";
    note.addEventListener("click", () => note.remove());
    document.body.appendChild(note);
  }
  function mirror(name, text) {
    try {
      if (text !== undefined) localStorage.setItem(kMirror + name, mergeStores(localStorage.getItem(kMirror + name), text));
      return localStorage.getItem(kMirror + name);
    } catch (e) {
      return null;
    }
  }
  // Runs `work` on the files' object store in one transaction; resolves when it is done.
  function transact(mode, work) {
    return storage.database.then((db) => new Promise((resolve, reject) => {
      const tx = db.transaction("files", mode);
      const result = work(tx.objectStore("files"));
      tx.oncomplete = () => resolve(result);
      tx.onerror = tx.onabort = () => reject(tx.error || new Error("aborted"));
    }));
  }
  function fileOnPage(name, text) {
    if (storeLines(text)) Module.FS.writeFile(kDataDir + "/" + name, mergeStores(readOnPage(name), text));
  }
  function readOnPage(name) {
    try {
      return Module.FS.readFile(kDataDir + "/" + name, {encoding: "utf8"});
    } catch (e) {
      return undefined;
    }
  }
  function saveFile(name, text) {
    mirror(name, text);
    // Re-read under the lock, kept the greater, written; a damaged stored file is kept aside.
    const merge = () => withTimeout(transact("readwrite", (files) => {
      const result = {};
      const get = files.get(name);
      get.onsuccess = () => {
        if (get.result !== undefined && !storeLines(get.result)) files.put(get.result, name + ".damaged-" + Date.now());
        result.text = mergeStores(get.result, text);
        files.put(result.text, name);
      };
      return result;
    }), kStorageWait);
    const saved = (navigator.locks ? navigator.locks.request("pilko-storage", merge) : merge()).then((result) => {
      fileOnPage(name, result.text);
      if (storage.channel) storage.channel.postMessage({name, text: result.text});
    }, tellStorageRefused);
    storage.saving = Promise.all([storage.saving, saved.catch(() => {})]);
  }
  function storageWritten() {
    for (const name of Module.FS.readdir(kDataDir)) {
      if (!/^[A-Za-z0-9]+\.store$/.test(name)) continue;
      const text = readOnPage(name);
      if (storage.sent.get(name) === text) continue;
      storage.sent.set(name, text);
      saveFile(name, text);
    }
  }
  function openStorage() {
    Module.FS.mkdirTree(kDataDir);
    storage.database = new Promise((resolve, reject) => {
      const open = window.indexedDB.open("pilko", 1);
      open.onupgradeneeded = () => open.result.createObjectStore("files");
      open.onsuccess = () => resolve(open.result);
      open.onerror = () => reject(open.error);
    });
    storage.database.catch(() => {});  // told at the first save
    if (storage.channel) storage.channel.onmessage = (event) => fileOnPage(event.data.name, event.data.text);
    Module.addRunDependency("pilko-storage");
    const stored = {};
    withTimeout(transact("readonly", (files) => {
      const all = files.openCursor();
      all.onsuccess = () => {
        if (!all.result) return;
        stored[all.result.key] = all.result.value;
        all.result.continue();
      };
    }), kStorageWait).catch(() => {}).then(() => {
      let keys = [];
      try {
        keys = Object.keys(localStorage).filter((k) => k.startsWith(kMirror)).map((k) => k.slice(kMirror.length));
      } catch (e) { /* no localStorage either */ }
      for (const name of new Set([...Object.keys(stored), ...keys])) {
        if (/^[A-Za-z0-9]+\.store$/.test(name)) fileOnPage(name, mergeStores(stored[name], mirror(name)));
      }
      for (const name of Module.FS.readdir(kDataDir)) if (name.endsWith(".store")) storage.sent.set(name, readOnPage(name));
    }).finally(() => Module.removeRunDependency("pilko-storage"));
  }

  // ---- Input: one pointer per finger or mouse button (never the mouse events a browser makes
  // up after a touch). Until the voice lines and the music are there, pointers wait in line.
  let started = false;
  let inputOpen = headless;
  const waiting = [];
  const down = new Set();
  let firstTap = true;

  function deliver(id, phase, x, y) {
    if (inputOpen) Module._pilko_pointer(id, phase, x, y);
    else waiting.push([id, phase, x, y]);
  }
  function openInput() {
    inputOpen = true;
    loading.hidden = true;
    for (const [id, phase, x, y] of waiting.splice(0)) Module._pilko_pointer(id, phase, x, y);
  }
  function pointer(event, phase) {
    const rect = canvas.getBoundingClientRect();
    const id = event.pointerType === "mouse" ? -1 : event.pointerId & 0x7fffffff;
    deliver(id, phase, event.clientX - rect.left, event.clientY - rect.top);
  }
  function onFirstTap(event) {
    if (!firstTap) return;
    firstTap = false;
    // A phone plays in full screen; a tablet or a computer keeps the browser's own frame.
    const phone = event.pointerType === "touch" && Math.min(screen.width, screen.height) < 600;
    const root = document.documentElement;
    if (phone && root.requestFullscreen && !document.fullscreenElement) {
      root.requestFullscreen({navigationUI: "hide"})
        .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock("landscape"))
        .catch(() => {});
    }
  }
  // Browsers start sound only after a gesture: the game starts silent and is heard from the
  // first tap on, from where its sounds have got to.
  function unlockAudio() {
    const context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state !== "running") context.resume().catch(() => {});
  }

  function listenToPointers() {
    canvas.addEventListener("pointerdown", (event) => {
      if (event.pointerType === "mouse" && event.button !== 0) return;
      event.preventDefault();
      canvas.focus({preventScroll: true});
      try {
        canvas.setPointerCapture(event.pointerId);
      } catch (e) { /* the pointer is gone already */ }
      down.add(event.pointerId);
      unlockAudio();
      if (!inputOpen) loading.hidden = false;
      pointer(event, 0);
    });
    canvas.addEventListener("pointermove", (event) => {
      if (down.has(event.pointerId)) pointer(event, 1);
    });
    const end = (event) => {
      if (!down.delete(event.pointerId)) return;
      pointer(event, 2);
      if (event.type === "pointerup") onFirstTap(event);
    };
    canvas.addEventListener("pointerup", end);
    canvas.addEventListener("pointercancel", end);
    for (const type of ["contextmenu", "selectstart", "dragstart", "gesturestart", "dblclick"])
      document.addEventListener(type, (event) => event.preventDefault());
    document.addEventListener("touchmove", (event) => event.preventDefault(), {passive: false});
  }

  // ---- Going to the background and coming back.
  function listenToLifecycle() {
    const deactivate = () => started && Module._pilko_deactivate();
    const activate = () => {
      if (!started || document.hidden || turnedAway) return;
      unlockAudio();
      Module._pilko_activate();
    };
    document.addEventListener("visibilitychange", () => (document.hidden ? deactivate() : activate()));
    window.addEventListener("blur", deactivate);
    window.addEventListener("focus", activate);
    window.addEventListener("pagehide", deactivate);
  }

  // ---- Automation: scripts of the desktop's commands, one after another.
  let capture = null;
  let readyResolve;
  const ready = new Promise((resolve) => (readyResolve = resolve));
  let chain = Promise.resolve();
  let runs = 0;

  // The FILE of every shot command, as the game reads it.
  function shotNames(text) {
    const names = [];
    for (const raw of text.split("\n")) {
      let line = "";
      let quoted = false;
      for (const c of raw) {
        if (c === '"') quoted = !quoted;
        if (c === "#" && !quoted) break;
        line += c;
      }
      const match = /^[ \t\r]*shot[ \t]+(?:"([^"]*)"|([^ \t\r]+))[ \t\r]*$/.exec(line);
      if (match) names.push(match[1] !== undefined ? match[1] : match[2]);
    }
    return names;
  }
  function pngDataUrl(bytes) {
    let binary = "";
    for (let i = 0; i < bytes.length; i += 0x8000) binary += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return "data:image/png;base64," + btoa(binary);
  }

  function runScript(text) {
    return new Promise((resolve) => {
      const FS = Module.FS;
      const folder = "/runs/" + ++runs;
      FS.mkdirTree(folder);
      FS.chdir(folder);
      capture = {dumps: [], errors: "", done: null};
      capture.done = (status) => {
        const result = {status, dumps: capture.dumps, shots: {}, errors: capture.errors};
        capture = null;
        for (const name of shotNames(text)) {
          try {
            result.shots[name] = pngDataUrl(FS.readFile(name));
          } catch (e) { /* the script ended before this shot */ }
        }
        FS.chdir("/");
        storage.saving.then(() => resolve(result));
      };
      Module.ccall("pilko_script_start", null, ["string"], [String(text)]);
      if (!headless) return;  // the frame loop runs it
      const channel = new MessageChannel();
      channel.port1.onmessage = () => {
        if (!capture) return;
        Module._pilko_script_step(25);
        if (capture) channel.port2.postMessage(0);
      };
      channel.port2.postMessage(0);
    });
  }

  window.pilko = {
    build: kBuild,
    started: false,
    ready,
    run(text) {
      const result = chain.then(() => ready).then(() => runScript(text));
      chain = result.catch(() => {});
      return result;
    },
  };

  // ---- Offline: the service worker keeps the site; the page tells it which pictures it uses.
  // Where there can be none (plain http, a browser without, a host that serves sw.js with the
  // wrong type), a quiet line says so in the console and on the loading screen.
  let offlineResolve;
  window.pilko.offlineReady = new Promise((resolve) => (offlineResolve = resolve));
  let registered = null;
  function registerWorker() {
    if (!registered) {
      registered = !window.isSecureContext ? Promise.reject(new Error("the page is not served over https"))
        : !("serviceWorker" in navigator) ? Promise.reject(new Error("this browser has no service workers"))
        : navigator.serviceWorker.register("sw.js", {updateViaCache: "none"});
      registered.then(watchForUpdates, (error) => {
        console.info("Pilko Grabsnut: offline play is not available here: " + error.message);
        document.getElementById("offline-note").hidden = false;
      });
    }
    return registered;
  }
  function keepOffline(paths) {
    if (headless) return;
    registerWorker().then(() => navigator.serviceWorker.ready).then((registration) => {
      navigator.serviceWorker.addEventListener("message", (event) => {
        if (event.data && typeof event.data.kept === "number") offlineResolve(true);
      });
      registration.active.postMessage({keep: paths});
    }).catch(() => {});
  }

  // ---- Updates: a new build's worker is looked for at start and whenever the page is seen
  // again. Once it has kept its files it waits; it takes over at the next start, or at once
  // from the notice on the front page (never in the middle of a game).
  const updateButton = document.getElementById("update");
  let updateWaiting = false;
  let handingOver = false;
  let handOverGivenUp = false;
  // Resolves once the new build is active, when the page starts again for it.
  function handOver(registration) {
    const worker = registration.waiting;
    if (!worker || handingOver) return new Promise(() => {});
    handingOver = true;
    return new Promise((resolve) => {
      worker.addEventListener("statechange", () => {
        if (worker.state !== "activated" || handOverGivenUp) return;
        resolve();
        location.reload();
      });
      worker.postMessage({takeOver: true});
    });
  }
  function showUpdateNotice() {
    updateButton.hidden = !(updateWaiting && shownScreen === "Welcome");
  }
  // Bounded: where the check hangs, the game starts all the same.
  function lookForUpdate(registration) {
    return Promise.race([registration.update(), new Promise((resolve) => setTimeout(resolve, 3000))]).catch(() => {});
  }
  function watchForUpdates(registration) {
    const look = () => lookForUpdate(registration);
    const noticeWaiting = () => {
      if (!registration.waiting || !navigator.serviceWorker.controller) return;
      updateWaiting = true;
      showUpdateNotice();
    };
    registration.addEventListener("updatefound", () => {
      const worker = registration.installing;
      if (worker) worker.addEventListener("statechange", noticeWaiting);
    });
    document.addEventListener("visibilitychange", look);
    updateButton.addEventListener("click", () => handOver(registration));
    noticeWaiting();
  }
  function loaded() {
    if (document.readyState === "complete") return Promise.resolve();
    return new Promise((resolve) => window.addEventListener("load", resolve, {once: true}));
  }
  // Resolves once the browser has fetched the page's icon, or after `ms` where it does not.
  async function iconFetched(ms) {
    const icon = document.querySelector('link[rel="icon"]');
    if (!icon || typeof PerformanceObserver !== "function") return;
    const seen = () => performance.getEntriesByName(icon.href).some((entry) => entry.responseEnd > 0);
    let observer;
    const fetched = new Promise((resolve) => {
      observer = new PerformanceObserver(() => seen() && resolve());
      observer.observe({type: "resource"});
      if (seen()) resolve();
    });
    await withTimeout(fetched, ms).catch(() => {});
    observer.disconnect();
  }
  // A build that got ready during an earlier visit takes over before anything of the old one
  // is loaded; true when the page starts again for it.
  async function takeWaitingBuild() {
    if (headless || !("serviceWorker" in navigator) || !navigator.serviceWorker.controller) return false;
    const registration = await navigator.serviceWorker.getRegistration();
    if (!registration || !registration.waiting) return false;
    // Chromium activates the new worker only once the old one has gone idle. The page's icon,
    // which the browser fetches once the page has loaded, goes through the old worker: fetched
    // after the page has asked, it starts that worker again with its usual half minute before
    // it counts as idle. So the page asks once its icon has come.
    await loaded();
    await iconFetched(1000);
    // Where the old worker is kept busy all the same (a page reloaded while it loaded can hold
    // a request open for minutes), rather than wait on the loading screen, this start runs the
    // build it has, and the new one takes over at a later start.
    const taken = await withTimeout(handOver(registration).then(() => true), 5000).catch(() => false);
    if (!taken) handOverGivenUp = true;
    return taken;
  }

  // ---- The screen's text as real text, lying where the game draws it (transparent: the
  // canvas shows it), for a screen reader, the browser's translation and its search. The game
  // hands it over whenever the screen or its text changes; its buttons press the game's.
  const textLayer = document.getElementById("text");
  let shownScreen = "";
  let shownEntries = [];
  function showText(message) {
    const {screen, entries} = JSON.parse(message);
    shownScreen = screen;
    shownEntries = entries;
    document.documentElement.dataset.screen = screen;
    layOutText();
    showUpdateNotice();
  }
  function stageFit() {
    const width = canvas.clientWidth, height = canvas.clientHeight;
    const factor = Math.min(width / 1024, height / 768);
    return {factor, x: (width - 1024 * factor) / 2, y: (height - 768 * factor) / 2};
  }
  function layOutText() {
    const fit = stageFit();
    const make = (tag, entry) => {
      const element = document.createElement(tag);
      element.textContent = entry.text;
      Object.assign(element.style, {
        left: fit.x + entry.x * fit.factor + "px", top: fit.y + entry.y * fit.factor + "px",
        width: entry.w * fit.factor + "px", height: entry.h * fit.factor + "px", fontSize: entry.size * fit.factor + "px",
      });
      return element;
    };
    let headings = 0;
    const elements = mirrorBlocks(shownEntries).map((block) => {
      if (block.kind === "list") {
        const list = document.createElement("ul");
        list.append(...block.items.map((item) => make("li", item)));
        return list;
      }
      if (block.kind === "heading") return make(headings++ ? "h2" : "h1", block);
      if (block.kind === "link") {
        const link = make("a", block);
        link.href = block.address;
        link.tabIndex = -1;
        if (/^https?:/.test(block.address)) Object.assign(link, {target: "_blank", rel: "noopener"});
        return link;
      }
      if (block.kind === "button") {
        // The game's own keys reach its buttons; this one is for a screen reader.
        const button = make("button", block);
        button.type = "button";
        button.tabIndex = -1;
        button.addEventListener("click", () => tapStage(block));
        return button;
      }
      return make("p", block);
    });
    textLayer.replaceChildren(...elements);
  }
  function tapStage(entry) {
    const fit = stageFit();
    const x = fit.x + (entry.x + entry.w / 2) * fit.factor, y = fit.y + (entry.y + entry.h / 2) * fit.factor;
    const kReader = 0x7ffffffe;  // a pointer of its own, apart from the mouse (-1) and fingers
    deliver(kReader, 0, x, y);
    deliver(kReader, 2, x, y);
  }

  // ---- A phone held upright: a picture asks to turn it, and the game waits under it.
  const turnDevice = document.getElementById("turn-device");
  let turnedAway = false;
  function watchOrientation() {
    const upright = matchMedia("(orientation: portrait)");
    const coarse = matchMedia("(pointer: coarse)");
    const check = () => {
      const away = upright.matches && coarse.matches && Math.min(screen.width, screen.height) < 600;
      if (away === turnedAway) return;
      turnedAway = away;
      turnDevice.hidden = !away;
      if (!started) return;
      if (away) {
        Module._pilko_deactivate();
      } else if (!document.hidden) {
        unlockAudio();
        Module._pilko_activate();
      }
    };
    upright.addEventListener("change", check);
    window.addEventListener("resize", check);
    check();
  }

  // ---- Start.
  let frontPageDrawn = () => {};
  const Module = (window.Module = {
    canvas,
    arguments: headless ? ["--headless", "--data-dir", kDataDir] : ["--windowed", "--data-dir", kDataDir],
    print(line) {
      if (capture) {
        try {
          capture.dumps.push(JSON.parse(line));
        } catch (e) {
          capture.errors += line + "\n";
        }
      } else {
        console.log(line);
      }
    },
    printErr(line) {
      if (capture) capture.errors += line + "\n";
      else console.warn(line);
    },
    pilkoStarted() {
      started = true;
      window.pilko.started = true;
      forgetRetries();
      if (turnedAway) Module._pilko_deactivate();
      requestAnimationFrame(() => requestAnimationFrame(() => {
        performance.mark("pilko-front-page");
        if (inputOpen || waiting.length === 0) loading.hidden = true;
        frontPageDrawn();
      }));
      readyResolve();
    },
    pilkoScriptEnded(status) {
      if (capture) capture.done(status);
    },
    pilkoStorageWritten() {
      storageWritten();
    },
    pilkoText: showText,
    onAbort() {
      showNotice(tr("Spillet stødte på en fejl og måtte stoppe. Genindlæs siden for at spille igen."));
    },
  });

  // The page's own elements, written in Danish in index.html, in the language the game takes.
  function translatePage() {
    const texts = [
      ["#offline-note", tr("Spillet kan ikke gemmes til brug uden net på denne adresse.")],
      ["#notice a", tr("Råd til forældre")],
      ["#update", tr("Ny udgave – tryk for at opdatere")],
      ["#turn-device p", tr("Drej telefonen om på siden for at spille.")],
    ];
    for (const [selector, text] of texts) {
      const element = document.querySelector(selector);
      if (element) element.textContent = text;
    }
  }

  async function start() {
    await loadTexts();
    translatePage();
    if (typeof WebAssembly !== "object" || (!headless && !hasWebGL())) {
      showNotice(tr("Pilko Grabsnut kan ikke køre i denne browser, fordi den mangler WebAssembly eller WebGL. " +
                    "Prøv med en nyere udgave af Chrome, Safari, Firefox eller Edge."), true);
      return;
    }
    if (headless) {
      loading.hidden = true;
    } else {
      if (await takeWaitingBuild()) return;
      watchOrientation();
      // A returning player's worker looks for a new build before the game's loop runs. Both
      // are bounded, so that where they hang the game starts all the same (WebKitGTK's
      // register() on a reload that finds a new build never settles). A first visit registers
      // its worker once the front page is up and its sounds are in (keepOffline): the worker's
      // install keeps the whole site, which is not to share the line with what the front page
      // waits for, and finds what the page has fetched in the HTTP cache.
      if (navigator.serviceWorker && navigator.serviceWorker.controller)
        await withTimeout(registerWorker(), 10000).then(lookForUpdate).catch(() => {});
      else if (!window.isSecureContext || !navigator.serviceWorker) registerWorker();  // says why not
    }
    const listing = await fetchListing();
    // The game speaks the language the page has taken (?lang= when the site has it, otherwise
    // the browser's, Danish headless), so that the voice lines fetched are the ones it asks for.
    Module.arguments.push("--language", language);
    const resolution = doubleResolution() ? "x2" : "x1";
    // The voice lines of the language the game speaks; Danish too, as the game speaks a line
    // in Danish where its language's catalogue lacks a text of it.
    const heard = (f) => f.group === "later" || f.group === "later-" + language;
    const first = listing.files.filter((f) => f.group === "core" || f.group === resolution || (headless && heard(f)));
    const later = headless ? [] : listing.files.filter(heard);
    const program = [["pilko.js", listing.program["pilko.js"]], ["pilko.wasm", listing.program["pilko.wasm"]]];
    const firstFiles = [...program, ...first.map((f) => ["assets/" + f.key, f])];
    const firstTotal = firstFiles.reduce((sum, [, f]) => sum + f.size, 0);
    let compiled = null;
    const fetched = await fetchAll(firstFiles.map(([path, f]) => hashedAddress(path, f)), firstTotal, setProgress,
                                   (response, i) => {
                                     if (firstFiles[i][0] === "pilko.wasm") compiled = compileWhileFetching(response);
                                   });
    await Promise.all(fetched.map((bytes, i) => checkOwn(firstFiles[i][0], bytes, firstFiles[i][1])));
    const [js, wasm, ...files] = fetched;

    Module.instantiateWasm = instantiateChecked(compiled, wasm);
    Module.preRun = [() => {
      for (let i = 0; i < first.length; ++i) writeAsset(first[i].key, files[i]);
      openStorage();
    }];
    if (!headless) {
      listenToPointers();
      listenToLifecycle();
      // The rest once the front page is up.
      new Promise((resolve) => (frontPageDrawn = resolve)).then(async () => {
        const voices = await fetchAll(later.map((f) => hashedAddress("assets/" + f.key, f)), 0, () => {});
        await Promise.all(voices.map((bytes, i) => checkOwn(later[i].key, bytes, later[i])));
        voices.forEach((bytes, i) => writeAsset(later[i].key, bytes));
        openInput();
        keepOffline(listing.files.filter((f) => f.group === resolution).map((f) => hashedAddress("assets/" + f.key, f)));
      }).catch(failed);
    }
    // The program as it was checked, not fetched a second time.
    const script = document.createElement("script");
    script.src = URL.createObjectURL(new Blob([js], {type: "text/javascript"}));
    script.onerror = failed;
    document.body.appendChild(script);
  }
  function writeAsset(key, bytes) {
    const path = "/assets/" + key;
    Module.FS.mkdirTree(path.slice(0, path.lastIndexOf("/")));
    Module.FS.writeFile(path, bytes);
  }
  function failed(error) {
    if (error instanceof OtherBuild) startAgain(error);
    else showNotice(tr("Spillet kunne ikke hentes. Tjek forbindelsen til internettet, og prøv igen."));
  }

  start().catch(failed);
})();

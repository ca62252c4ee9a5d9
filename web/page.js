// The page around the game. It checks that the browser can run it, loads the program and the
// game's files with a progress bar, hands the game pointers and the page's lifecycle
// notices, keeps the high score in the browser's storage, keeps the site for offline play,
// and offers window.pilko for automation scripts (index.html?headless=1 runs the game on its
// virtual clocks, as the desktop's --headless does).
(() => {
  "use strict";

  const headless = new URLSearchParams(location.search).get("headless") === "1";
  const canvas = document.getElementById("canvas");
  const loading = document.getElementById("loading");
  const fill = loading.querySelector(".fill");
  const notice = document.getElementById("notice");
  const kDataDir = "/data";

  function showNotice(text) {
    canvas.style.display = "none";
    loading.hidden = true;
    notice.querySelector("p").textContent = text;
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

  // The game's choice (its stage fitted into the canvas's pixels reaches 1536 across) made
  // before it starts, so that only the pictures it will ask for are fetched.
  function doubleResolution() {
    if (headless) return false;
    const ratio = window.devicePixelRatio || 1;
    const width = Math.floor(canvas.clientWidth * ratio), height = Math.floor(canvas.clientHeight * ratio);
    return Math.min(width / 1024, height / 768) * 1024 >= 1536;
  }

  // Fetches the files all at once, reporting the bytes received so far; resolves to their
  // contents in the order asked for.
  async function fetchAll(paths, total, onBytes) {
    let received = 0;
    return Promise.all(paths.map(async (path) => {
      const response = await fetch(path);
      if (!response.ok) throw new Error(path + ": " + response.status);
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

  function setProgress(done, total) {
    const percent = total > 0 ? Math.min(100, Math.round((done / total) * 100)) : 0;
    fill.style.width = percent + "%";
    loading.setAttribute("aria-valuenow", String(percent));
  }

  // ---- Storage: the data folder lives in memory and is copied to IndexedDB after each write.
  const storage = {usable: false, busy: null, again: false};
  function syncStorage() {
    if (!storage.usable) return Promise.resolve();
    if (storage.busy) {
      storage.again = true;
      return storage.busy;
    }
    storage.busy = new Promise((resolve) => {
      Module.FS.syncfs(false, () => resolve());
    }).then(() => {
      storage.busy = null;
      if (storage.again) {
        storage.again = false;
        return syncStorage();
      }
    });
    return storage.busy;
  }
  function openStorage() {
    const FS = Module.FS;
    FS.mkdirTree(kDataDir);
    try {
      if (!window.indexedDB) throw new Error("no IndexedDB");
      FS.mount(FS.filesystems.IDBFS, {}, kDataDir);
    } catch (e) {
      return;  // the score is kept in memory for this visit
    }
    Module.addRunDependency("pilko-storage");
    try {
      FS.syncfs(true, (error) => {
        storage.usable = !error;
        Module.removeRunDependency("pilko-storage");
      });
    } catch (e) {
      Module.removeRunDependency("pilko-storage");
    }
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
      if (!started || document.hidden) return;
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
        syncStorage().then(() => resolve(result));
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
    ready,
    run(text) {
      const result = chain.then(() => ready).then(() => runScript(text));
      chain = result.catch(() => {});
      return result;
    },
  };

  // ---- Offline: the service worker keeps the site; the page tells it which pictures it uses.
  let offlineResolve;
  window.pilko.offlineReady = new Promise((resolve) => (offlineResolve = resolve));
  function keepOffline(paths) {
    if (headless || !("serviceWorker" in navigator)) return;
    navigator.serviceWorker.register("sw.js").catch(() => {});
    navigator.serviceWorker.ready.then((registration) => {
      navigator.serviceWorker.addEventListener("message", (event) => {
        if (event.data && typeof event.data.kept === "number") offlineResolve(true);
      });
      registration.active.postMessage({keep: paths});
    });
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
      syncStorage();
    },
    onAbort() {
      showNotice("Spillet stødte på en fejl og måtte stoppe. Genindlæs siden for at spille igen.");
    },
  });

  async function start() {
    if (typeof WebAssembly !== "object" || (!headless && !hasWebGL())) {
      showNotice("Pilko Grabsnut kan ikke køre i denne browser, fordi den mangler WebAssembly eller WebGL. " +
                 "Prøv med en nyere udgave af Chrome, Safari, Firefox eller Edge.");
      return;
    }
    if (headless) loading.hidden = true;
    const listing = await (await fetch("assets.json")).json();
    const resolution = doubleResolution() ? "x2" : "x1";
    const first = listing.files.filter((f) => f.group === "core" || f.group === resolution || (headless && f.group === "later"));
    const later = headless ? [] : listing.files.filter((f) => f.group === "later");
    const firstTotal = first.reduce((sum, f) => sum + f.size, 0) + listing.program["pilko.wasm"];
    const [wasm, ...files] = await fetchAll(["pilko.wasm", ...first.map((f) => "assets/" + f.key)], firstTotal, setProgress);

    Module.wasmBinary = wasm.buffer;
    Module.preRun = [() => {
      for (let i = 0; i < first.length; ++i) writeAsset(first[i].key, files[i]);
      openStorage();
    }];
    if (!headless) {
      listenToPointers();
      listenToLifecycle();
      // The rest once the front page is up.
      new Promise((resolve) => (frontPageDrawn = resolve)).then(() => fetchAll(later.map((f) => "assets/" + f.key), 0, () => {})).then((voices) => {
        voices.forEach((bytes, i) => writeAsset(later[i].key, bytes));
        openInput();
        keepOffline(listing.files.filter((f) => f.group === resolution).map((f) => "assets/" + f.key));
      }).catch(failed);
    }
    const script = document.createElement("script");
    script.src = "pilko.js";
    script.onerror = failed;
    document.body.appendChild(script);
  }
  function writeAsset(key, bytes) {
    const path = "/assets/" + key;
    Module.FS.mkdirTree(path.slice(0, path.lastIndexOf("/")));
    Module.FS.writeFile(path, bytes);
  }
  function failed() {
    showNotice("Spillet kunne ikke hentes. Tjek forbindelsen til internettet, og prøv igen.");
  }

  start().catch(failed);
})();

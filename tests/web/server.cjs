// A plain static host of a folder, as the deploying guide asks for one: each file with its
// type, its time as Last-Modified (a conditional request answered 304) and no cache headers,
// and a precompressed copy beside it (FILE.br, FILE.gz) sent for the same address with
// Content-Encoding when the browser accepts it, as nginx's brotli_static and gzip_static do.
// The browser tests serve the site with it, so that they see what a phone would download.
//
// Usage: node tests/web/server.cjs FOLDER [PORT]   (scripts/web serves build/web/site so)
"use strict";

const fs = require("node:fs");
const http = require("node:http");
const path = require("node:path");

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".wasm": "application/wasm",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  ".png": "image/png",
  ".ogg": "audio/ogg",
  ".ttf": "font/ttf",
  ".atlas": "text/plain; charset=utf-8",
  ".txt": "text/plain; charset=utf-8",
};
// The encodings a copy may be in, in the order a server prefers them.
const encodings = [["br", ".br"], ["gzip", ".gz"]];

function accepted(header, encoding) {
  return (header || "").split(",").some((part) => {
    const [name, ...params] = part.trim().split(";");
    const q = params.map((p) => /^\s*q=([0-9.]+)/.exec(p)).find(Boolean);
    return name.trim().toLowerCase() === encoding && (!q || Number(q[1]) > 0);
  });
}

// Serves `folder` on 127.0.0.1:`port` (0: one the system picks), every request written to
// stderr when `log`, with `types` ({".wasm": "..."}) in place of the right ones. Resolves to
// {url, sent, close()}; `sent` lists every file sent: {path, encoding, bytes, at}.
function serveFolder(folder, {port = 0, log = false, types: ownTypes = {}} = {}) {
  const root = path.resolve(folder);
  const sent = [];
  const server = http.createServer((request, response) => {
    if (log) response.on("finish", () => console.error(`${request.method} ${request.url} ${response.statusCode}`));
    let name;
    try {
      name = decodeURIComponent(new URL(request.url, "http://host").pathname);
    } catch (e) {
      name = "\0";
    }
    let file = path.join(root, name);
    if (name.includes("\0") || (file !== root && !file.startsWith(root + path.sep))) {
      response.writeHead(400).end();
      return;
    }
    if (name.endsWith("/")) file = path.join(file, "index.html");
    let stat;
    try {
      stat = fs.statSync(file);
    } catch (e) {
      stat = null;
    }
    if (!stat || !stat.isFile()) {
      response.writeHead(404, {"Content-Type": "text/plain"}).end("not found\n");
      return;
    }
    const type = ownTypes[path.extname(file)] || types[path.extname(file)] || "application/octet-stream";
    const headers = {"Content-Type": type,
                     "Last-Modified": stat.mtime.toUTCString()};
    const since = Date.parse(request.headers["if-modified-since"] || "");
    if (!Number.isNaN(since) && Math.floor(stat.mtimeMs / 1000) * 1000 <= since) {
      response.writeHead(304, headers).end();
      return;
    }
    let body = file, encoding = null;
    for (const [coding, suffix] of encodings) {
      if (accepted(request.headers["accept-encoding"], coding) && fs.existsSync(file + suffix)) {
        body = file + suffix;
        encoding = coding;
        break;
      }
    }
    if (encodings.some(([, suffix]) => fs.existsSync(file + suffix))) headers["Vary"] = "Accept-Encoding";
    if (encoding) headers["Content-Encoding"] = encoding;
    const bytes = fs.statSync(body).size;
    headers["Content-Length"] = String(bytes);
    response.writeHead(200, headers);
    sent.push({path: path.relative(root, file), encoding, bytes, at: Date.now()});
    if (request.method === "HEAD") response.end();
    else fs.createReadStream(body).pipe(response);
  });
  return new Promise((resolve, reject) => {
    server.on("error", reject);
    server.listen(port, "127.0.0.1", () => {
      const url = `http://127.0.0.1:${server.address().port}/`;
      resolve({url, sent, close: () => new Promise((done) => {
        server.close(done);
        server.closeAllConnections();
      })});
    });
  });
}

module.exports = {serveFolder};

if (require.main === module) {
  const [folder, port] = process.argv.slice(2);
  if (!folder) {
    console.error("usage: node tests/web/server.cjs FOLDER [PORT]");
    process.exit(2);
  }
  serveFolder(folder, {port: Number(port || 8080), log: true}).then((s) => console.log(`Serving ${folder} on ${s.url} (Ctrl-C ends)`));
}

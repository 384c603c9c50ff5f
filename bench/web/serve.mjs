// A static server that sends what a real host sends: over HTTP/2 (TLS with a certificate of its
// own, made here: the browser is told to accept it), text and WebAssembly compressed (brotli
// when the browser takes it, else gzip; compressed once per file), pictures, fonts and sounds
// as they are. Several folders at once, each under its own first path part: /NAME/...
import fs from 'node:fs';
import http from 'node:http';
import http2 from 'node:http2';
import os from 'node:os';
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import zlib from 'node:zlib';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png', '.webp': 'image/webp', '.mp3': 'audio/mpeg',
  '.woff2': 'font/woff2', '.webmanifest': 'application/manifest+json', '.json': 'application/json',
  '.txt': 'text/plain; charset=utf-8',
};
const STORED = new Set(['.png', '.webp', '.woff2', '.mp3']);  // compressed already

export function compressed(file, encoding) {
  const bytes = fs.readFileSync(file);
  if (encoding === 'br')
    return zlib.brotliCompressSync(bytes, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11,
      [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length } });
  return zlib.gzipSync(bytes, { level: 9 });
}

function certificate() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'mz-cert-'));
  const key = path.join(dir, 'key.pem'), cert = path.join(dir, 'cert.pem');
  execFileSync('openssl', ['req', '-x509', '-newkey', 'rsa:2048', '-nodes', '-keyout', key, '-out', cert, '-days', '1',
    '-subj', '/CN=127.0.0.1'], { stdio: 'ignore' });
  const pair = { key: fs.readFileSync(key), cert: fs.readFileSync(cert) };
  fs.rmSync(dir, { recursive: true, force: true });
  return pair;
}
// The browser flag that lets it take the server's own certificate.
export const CERT_ARGS = ['--ignore-certificate-errors'];

// roots: { name: folder }. Resolves to { url(name), stop() }. secure: false serves plain HTTP/1.1
// (for a tool that cannot be told to take the certificate).
export async function serveSites(roots, { secure = true } = {}) {
  const cache = new Map();
  const handler = (req, res) => {
    const parts = decodeURIComponent(new URL(req.url, 'http://x').pathname).split('/').filter(Boolean);
    const root = roots[parts.shift()];
    let rel = parts.join('/');
    if (!rel || req.url.endsWith('/')) rel = path.join(rel, 'index.html');
    const file = root && path.join(root, path.normalize(rel).replace(/^(\.\.[/\\])+/, ''));
    if (!file || !file.startsWith(root) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404);
      res.end();
      return;
    }
    const ext = path.extname(file);
    const headers = { 'Content-Type': TYPES[ext] || 'application/octet-stream', 'Cache-Control': 'no-cache' };
    const accepts = String(req.headers['accept-encoding'] || '');
    const encoding = STORED.has(ext) ? null : /\bbr\b/.test(accepts) ? 'br' : /\bgzip\b/.test(accepts) ? 'gzip' : null;
    let body;
    if (encoding) {
      const key = encoding + ':' + file;
      if (!cache.has(key)) cache.set(key, compressed(file, encoding));
      body = cache.get(key);
      headers['Content-Encoding'] = encoding;
      headers.Vary = 'Accept-Encoding';
    } else {
      body = fs.readFileSync(file);
    }
    headers['Content-Length'] = body.length;
    res.writeHead(200, headers);
    res.end(body);
  };
  const server = secure ? http2.createSecureServer({ ...certificate(), allowHTTP1: true }, handler)
    : http.createServer(handler);
  const sockets = new Set();
  server.on('connection', (s) => { sockets.add(s); s.on('close', () => sockets.delete(s)); });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const base = `${secure ? 'https' : 'http'}://127.0.0.1:${server.address().port}/`;
  return {
    url: (name) => base + name + '/',
    async stop() {
      for (const s of sockets) s.destroy();
      await new Promise((resolve) => server.close(resolve));
    },
  };
}

// node bench/web/serve.mjs NAME=DIR...: serves them until stopped (for Lighthouse or a look).
if (import.meta.url === `file://${process.argv[1]}`) {
  const roots = Object.fromEntries(process.argv.slice(2).map((a) => { const [n, d] = a.split('='); return [n, path.resolve(d)]; }));
  const s = await serveSites(roots);
  for (const n of Object.keys(roots)) console.log(s.url(n));
}

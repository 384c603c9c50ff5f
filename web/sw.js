// Offline copy of the whole site. A new version (other files, so another digest) is fetched in
// the background while the old one plays; the old one and its cache stay until no page of it
// is open, so an open page always finishes on its own files.
'use strict';
const DIGEST = '@DIGEST@';
const FILES = @FILES@;
// The scope is part of every cache name: two copies of the site in two folders of one origin
// each keep (and clear) only their own.
const SCOPE = ' ' + self.registration.scope;
const CACHE = 'mizunagi-' + DIGEST + SCOPE;
const ours = (k) => k.startsWith('mizunagi-') && k.endsWith(SCOPE);
const LISTED = new Set(FILES.map((f) => new URL(f, self.registration.scope).href));

self.addEventListener('install', (e) => {
  e.waitUntil(caches.open(CACHE).then((c) => c.addAll(FILES.map((f) => new Request(f, { cache: 'reload' })))));
});

self.addEventListener('activate', (e) => {
  e.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => ours(k) && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

// The whole offline copy, checked: what is missing is fetched again; what cannot be had is named.
async function check() {
  const c = await caches.open(CACHE);
  const missing = [];
  await Promise.all(FILES.map(async (f) => {
    const req = new Request(f, { cache: 'reload' });
    if (await c.match(req, { ignoreSearch: true })) return;
    try {
      const r = await fetch(req);
      if (r.ok) { await c.put(req, r); return; }
    } catch (err) { /* offline */ }
    missing.push(f);
  }));
  return missing;
}

self.addEventListener('message', (e) => {
  const port = e.ports[0];
  if (e.data === 'check') {
    e.waitUntil(check().then((missing) => port && port.postMessage({ missing }), () => port && port.postMessage({ missing: null })));
  } else if (e.data === 'take-over') {
    // Asked by a page at its start: this version takes over only when no other page of the
    // old one is open to be left without its files.
    e.waitUntil(self.clients.matchAll({ type: 'window', includeUncontrolled: true }).then((open) => {
      const alone = open.length <= 1;
      if (port) port.postMessage({ alone });
      if (alone) return self.skipWaiting();
      return undefined;
    }));
  }
});

self.addEventListener('fetch', (e) => {
  const req = e.request;
  if (req.method !== 'GET' || new URL(req.url).origin !== self.location.origin) return;
  e.respondWith(caches.open(CACHE).then((c) => c.match(req, { ignoreSearch: true }).then((hit) => hit ||
    fetch(req).then((r) => {
      // A file of the copy that was missing is kept once it comes.
      const url = new URL(req.url);
      url.search = '';
      if (r.ok && LISTED.has(url.href)) c.put(url.href, r.clone()).catch(() => {});
      return r;
    }))));
});

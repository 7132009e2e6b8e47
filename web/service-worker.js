// The page's service worker: keeps the files of one build (listed at build time) so that the game opens
// and plays without the network. Each build's cache is named after a hash of its files; a worker of a
// new build fetches its files while the page plays on, takes over once the page asks it to (when the
// game has started, so no page ever mixes two builds' files), and deletes the older caches.
const version = '@CRATEWICK_VERSION@';
const files = [@CRATEWICK_FILES@];
const cachePrefix = 'cratewick-';
const cacheName = cachePrefix + version;
const pagePath = 'cratewick.html';

self.addEventListener('install', (event) => {
  // Fetched afresh, past the browser's HTTP cache, so that the cache holds this build's files.
  event.waitUntil(caches.open(cacheName).then((cache) =>
    cache.addAll(files.map((file) => new Request(file, { cache: 'reload' })))));
});

self.addEventListener('message', (event) => {
  if (event.data === 'take over') {
    self.skipWaiting();
  }
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names
      .filter((name) => name.startsWith(cachePrefix) && name !== cacheName)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The build's files come from the cache (the folder's address opens the page); anything else from the
// network as if there were no worker.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) {
    return;
  }
  const scope = new URL(self.registration.scope);
  const path = url.pathname.startsWith(scope.pathname) ? url.pathname.slice(scope.pathname.length) : null;
  const file = path === '' && request.mode === 'navigate' ? pagePath : path;
  if (!files.includes(file)) {
    return;
  }
  event.respondWith(caches.open(cacheName)
    .then((cache) => cache.match(file))
    .then((cached) => cached || fetch(request)));
});

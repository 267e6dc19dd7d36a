// Keeps the game's files so that it starts without a network after the first visit. The cache's name
// changes with every build (stamped when the page is built), and the old one is dropped.
const CACHE = 'industry-@CACHE_VERSION@';
const FILES = ['./', 'index.html', 'page.js', 'manifest.webmanifest', 'icon-192.png', 'icon-512.png',
               'industry.js', 'industry.wasm', 'industry.data'];

self.addEventListener('install', function(event) {
    event.waitUntil(caches.open(CACHE).then(function(cache) { return cache.addAll(FILES); })
                        .then(function() { return self.skipWaiting(); }));
});

self.addEventListener('activate', function(event) {
    event.waitUntil(caches.keys().then(function(names) {
        return Promise.all(names.filter(function(name) { return name !== CACHE; })
                                .map(function(name) { return caches.delete(name); }));
    }).then(function() { return self.clients.claim(); }));
});

// The cached copy first: the files change only with a new build, which comes with a new worker.
self.addEventListener('fetch', function(event) {
    if (event.request.method !== 'GET') {
        return;
    }
    event.respondWith(caches.match(event.request, {ignoreSearch: true}).then(function(cached) {
        return cached || fetch(event.request);
    }));
});

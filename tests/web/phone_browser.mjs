// Headless Chromium as a phone, for the browser test, the web screenshots and the web figures: a
// 390×844 screen at three device pixels a point, touch only, a phone's user agent.
import {execFileSync, spawn} from 'node:child_process';
import fs from 'node:fs';
import process from 'node:process';

import puppeteer from 'puppeteer-core';

export const PHONE = {
    viewport: {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true},
    userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) ' +
        'Chrome/124.0 Mobile Safari/537.36',
};
const DESIGN = {width: 1080, height: 1920};

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The test's checks, each printed as it is made; the failed ones are kept for the verdict.
const failures = [];
export function check(condition, what) {
    console.log(`${condition ? 'ok  ' : 'FAIL'} ${what}`);
    if (!condition) {
        failures.push(what);
    }
}

// Ends the test: it passes when every check held and the page logged no error.
export function finish(consoleErrors, passed) {
    check(consoleErrors.length === 0, `no console errors${consoleErrors.length ? ': ' + consoleErrors.join(' | ') : ''}`);
    if (failures.length > 0) {
        console.log(`${failures.length} check(s) failed`);
        process.exit(1);
    }
    console.log(passed);
}

// Arguments as --name value pairs.
export function namedArguments() {
    return Object.fromEntries(process.argv.slice(2).reduce((pairs, word, i, all) => {
        if (word.startsWith('--')) {
            pairs.push([word.slice(2), all[i + 1]]);
        }
        return pairs;
    }, []));
}

// A save file through the desktop save inspector, as JSON; --exact fails it unless the browser wrote the
// very bytes the desktop game writes for its record.
export function inspectSave(saveInspector, file) {
    return JSON.parse(execFileSync(saveInspector, ['--exact', file]).toString());
}

// A plain static server, as web.sh serves the page, on a free port.
export async function serve(directory) {
    const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', directory],
                         {stdio: ['ignore', 'pipe', 'ignore']});
    const port = await new Promise((resolve, reject) => {
        server.stdout.on('data', (data) => {
            const found = /port (\d+)/.exec(String(data));
            if (found) {
                resolve(Number(found[1]));
            }
        });
        server.on('exit', () => reject(new Error('the static server did not start')));
    });
    return {server, url: `http://127.0.0.1:${port}/`};
}

function chromiumPath() {
    for (const candidate of [process.env.CHROMIUM, '/usr/bin/chromium', '/usr/bin/chromium-browser']) {
        if (candidate && fs.existsSync(candidate)) {
            return candidate;
        }
    }
    return execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser']).toString().trim();
}

// Without the background-networking flags Chromium keeps calling out of this closed network.
export async function launch(profile) {
    const flags = ['--disable-gpu', '--enable-unsafe-swiftshader', '--no-first-run', '--disable-background-networking',
                   '--disable-component-update', '--disable-sync', '--disable-quic', `--user-data-dir=${profile}`];
    if (process.getuid?.() === 0) {
        flags.push('--no-sandbox');  // Chromium will not start as root with its sandbox
    }
    return puppeteer.launch({executablePath: chromiumPath(), headless: true, args: flags});
}

export async function waitForFirstFrame(page) {
    await page.waitForFunction(() => window.industry && window.industry.firstFrameAt !== null, {timeout: 60000});
}

// Waits until the game has stepped this many seconds since the page opened: a slow machine's frames
// are capped at a tenth of a second each, so the game's clock can fall behind the wall's.
export async function waitForGameTime(page, seconds) {
    await page.waitForFunction((seconds) => window.industry.gameTime >= seconds, {timeout: 120000, polling: 50},
                               seconds);
}

// The screens the layout is checked and pictured on, in CSS pixels: phones from 9:16 to 19.5:9, a
// tablet, and a phone on its side.
export const SCREENS = [
    {width: 390, height: 844, deviceScaleFactor: 3}, {width: 360, height: 640, deviceScaleFactor: 2},
    {width: 412, height: 915, deviceScaleFactor: 2.625}, {width: 820, height: 1180, deviceScaleFactor: 2},
    {width: 844, height: 390, deviceScaleFactor: 3},
].map((viewport) => ({...PHONE, viewport: {...PHONE.viewport, ...viewport}}));

// The 390×844 phone with a notch's band at the top and a home indicator's at the bottom, in CSS pixels.
export const NOTCHED_PHONE = {...PHONE, safeArea: {top: 47, bottom: 34}};

// Plays an input script (the desktop's --input format) through the game's own replay, its times
// counted from the page's start; throws when the game refuses it.
export async function playScript(page, text) {
    const played = await page.evaluate((text) => Module.ccall('industry_play_script', 'number', ['string'], [text]),
                                       text);
    if (played !== 1) {
        throw new Error('the game refused the input script');
    }
}

// A new phone page at url, once the game has drawn its first frame; onError hears console errors.
export async function openPhonePage(target, url, onError = () => {}, device = PHONE) {
    const page = await target.newPage();
    await page.emulate(device);
    if (device.safeArea) {
        // A notch and a home indicator, as env(safe-area-inset-*) tells the page of them.
        const session = await page.createCDPSession();
        await session.send('Emulation.setSafeAreaInsetsOverride', {insets: device.safeArea});
    }
    page.on('console', (message) => {
        if (message.type() === 'error') {
            onError(message.text());
        }
    });
    page.on('pageerror', (error) => onError(String(error)));
    await page.goto(url, {waitUntil: 'load'});
    await waitForFirstFrame(page);
    return page;
}

// A point of the 1080×1920 layout (design units, y up from the bottom left) as a CSS point on the page.
// The game's screen follows the phone's shape: the bars at the bottom (tabs, monitor, sell slider and
// the market's kinds, all below 500) keep their height from the bottom, the rest its distance from the
// top; a screen wider than 3:4 sees the design area with bands at its sides.
// A page laid out from its bottom edge alone (the widget demo) is asked with fixed.
const BOTTOM_BARS = 500;
export async function designToPage(page, x, y, fixed = false) {
    const box = await page.evaluate(() => {
        const r = document.getElementById('canvas').getBoundingClientRect();
        return {left: r.left, top: r.top, width: r.width, height: r.height, design: window.industry.design};
    });
    const design = box.design ?? DESIGN;
    const scale = Math.min(box.width / design.width, box.height / design.height);
    const laidOut = fixed || y < BOTTOM_BARS ? y : y + design.height - DESIGN.height;
    return {
        x: box.left + (box.width - design.width * scale) / 2 + x * scale,
        y: box.top + (box.height - design.height * scale) / 2 + (design.height - laidOut) * scale,
    };
}

export async function tap(page, x, y, fixed = false) {
    const point = await designToPage(page, x, y, fixed);
    await page.touchscreen.tap(point.x, point.y);
    await sleep(250);  // a frame or more between the player's taps
}

export async function swipe(page, from, to, seconds) {
    const start = await designToPage(page, from.x, from.y);
    const end = await designToPage(page, to.x, to.y);
    await page.touchscreen.touchStart(start.x, start.y);
    const steps = 10;
    for (let i = 1; i <= steps; ++i) {
        await sleep(seconds * 1000 / steps);
        await page.touchscreen.touchMove(start.x + (end.x - start.x) * i / steps, start.y + (end.y - start.y) * i / steps);
    }
    await page.touchscreen.touchEnd();
    await sleep(250);
}

// Two fingers about a point, gap apart along x, spread (or closed) to toGap; puppeteer's touchscreen has
// one finger, so the touches go to the DevTools protocol.
export async function pinch(page, centre, gap, toGap, seconds, fixed = false) {
    const a = await designToPage(page, centre.x - gap / 2, centre.y, fixed);
    const b = await designToPage(page, centre.x + gap / 2, centre.y, fixed);
    const c = await designToPage(page, centre.x, centre.y, fixed);
    const half = (b.x - a.x) / 2;
    const grown = half * toGap / gap;
    const touches = (h) => [{x: c.x - h, y: c.y, id: 1}, {x: c.x + h, y: c.y, id: 2}];
    const session = await page.createCDPSession();
    await session.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: touches(half)});
    const steps = 12;
    for (let i = 1; i <= steps; ++i) {
        await sleep(seconds * 1000 / steps);
        await session.send('Input.dispatchTouchEvent',
                           {type: 'touchMove', touchPoints: touches(half + (grown - half) * i / steps)});
    }
    await session.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
    await session.detach();
    await sleep(250);
}

// IndexedDB as the game's data folder keeps it (Emscripten's IDBFS): one entry per file path.
export const SAVE_KEY = '/data/UserData.dat';

export async function readStoredFile(page, key) {
    const bytes = await page.evaluate((key) => new Promise((resolve, reject) => {
        const open = indexedDB.open('/data');
        open.onerror = () => reject(open.error);
        open.onsuccess = () => {
            const database = open.result;
            if (!database.objectStoreNames.contains('FILE_DATA')) {
                database.close();
                resolve(null);
                return;
            }
            const read = database.transaction('FILE_DATA').objectStore('FILE_DATA').get(key);
            read.onsuccess = () => {
                database.close();
                resolve(read.result ? Array.from(read.result.contents) : null);
            };
            read.onerror = () => reject(read.error);
        };
    }), key);
    return bytes ? Buffer.from(bytes) : null;
}

// Puts a file where the game's next start finds it; call it from a page of the site that does not run
// the game.
export async function writeStoredFile(page, key, bytes) {
    await page.evaluate((key, bytes) => new Promise((resolve, reject) => {
        const open = indexedDB.open('/data', 21);  // IDBFS's version of its database
        open.onupgradeneeded = () => {
            const store = open.result.createObjectStore('FILE_DATA');
            store.createIndex('timestamp', 'timestamp', {unique: false});
        };
        open.onerror = () => reject(open.error);
        open.onsuccess = () => {
            const database = open.result;
            const transaction = database.transaction('FILE_DATA', 'readwrite');
            const store = transaction.objectStore('FILE_DATA');
            const now = new Date();
            store.put({timestamp: now, mode: 0o40777}, key.slice(0, key.lastIndexOf('/')));
            store.put({timestamp: now, mode: 0o100666, contents: new Uint8Array(bytes)}, key);
            transaction.oncomplete = () => {
                database.close();
                resolve();
            };
            transaction.onerror = () => reject(transaction.error);
        };
    }), key, Array.from(bytes));
}

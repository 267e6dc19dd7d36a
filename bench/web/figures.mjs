// The browser build's figures for docs/performance.md, each beside a floor measured in the same run:
// what a phone downloads (against the widget demo built the same way), navigation to the first drawn
// frame and to the whole scene shown behind the splash (against an empty page opening the same canvas
// to its first frame), plain and with the CPU throttled 4x as a mid-range phone's, and the frame's work
// (against the widget demo, and throttled), in headless Chromium as a 390×844 phone at three device
// pixels a point.
//
//   node bench/web/figures.mjs [--runs N] [--seconds S]     (web.sh --bench builds first and runs this)

import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import process from 'node:process';
import {fileURLToPath} from 'node:url';
import zlib from 'node:zlib';

// The browser test's helpers and its copy of puppeteer-core, installed by web.sh from its lock file.
import {launch, PHONE, serve, sleep, waitForFirstFrame} from '../../tests/web/phone_browser.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');

const option = (name, fallback) => {
    const at = process.argv.indexOf(`--${name}`);
    return at > 0 ? Number(process.argv[at + 1]) : fallback;
};
const runs = option('runs', 7);
const seconds = option('seconds', 10);
const web = path.join(root, 'build-web');

function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.floor(sorted.length / 2)];
}
function percentile(values, share) {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * share))];
}

// Compressed as a static server compresses what it sends (gzip at its usual level 6).
function transfer(files) {
    let raw = 0;
    let gzip = 0;
    for (const name of files) {
        const bytes = fs.readFileSync(path.join(web, name));
        raw += bytes.length;
        gzip += zlib.gzipSync(bytes, {level: 6}).length;
    }
    return {raw, gzip};
}

// A fresh profile each time: nothing cached, no service worker, as a first visit. A throttle above 1
// slows Chromium's CPU that many times, as a mid-range phone's.
async function visit(browser, url, throttle) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.emulate(PHONE);
    const session = await page.createCDPSession();
    await session.send('Emulation.setCPUThrottlingRate', {rate: throttle});
    await page.goto(url, {waitUntil: 'load'});
    await waitForFirstFrame(page);
    return {context, page};
}

// Navigation to the first drawn frame, when the page's largest downloads had arrived and, for the game,
// to the first frame drawn with its whole scene built behind the splash.
async function firstFrame(browser, url, throttle, game) {
    const {context, page} = await visit(browser, url, throttle);
    if (game) {
        await page.waitForFunction(() => window.industry.milestones.scene_built !== undefined, {timeout: 60000});
    }
    const at = await page.evaluate(() => {
        const arrived = (suffix) => performance.getEntriesByType('resource')
                                        .filter((entry) => entry.name.endsWith(suffix))
                                        .map((entry) => entry.responseEnd)[0] ?? 0;
        return {frame: window.industry.firstFrameAt, built: window.industry.milestones?.scene_built ?? 0,
                wasm: arrived('.wasm'), data: arrived('.data')};
    });
    await context.close();
    return at;
}

async function frameWork(browser, url, throttle) {
    const {context, page} = await visit(browser, url, throttle);
    await sleep(3000);  // past the game's splash
    await page.evaluate(() => { window.industry.frameWork = []; });
    await sleep(seconds * 1000);
    const work = await page.evaluate(() => window.industry.frameWork);
    await context.close();
    return {frames: work.length, median: median(work), p99: percentile(work, 0.99)};
}

// The game's first frame against the empty page's, visited in turns so that both see the same machine.
async function firstFrames(browser, url, throttle) {
    const game = [];
    const empty = [];
    for (let i = 0; i < runs; ++i) {
        empty.push((await firstFrame(browser, url + 'bench/web/empty_page.html', throttle, false)).frame);
        game.push(await firstFrame(browser, url + 'build-web/index.html', throttle, true));
    }
    return {
        game: median(game.map((at) => at.frame)),
        built: median(game.map((at) => at.built)),
        empty: median(empty),
        downloaded: median(game.map((at) => Math.max(at.wasm, at.data))),
    };
}

const game = transfer(['index.html', 'page.js', 'industry.js', 'industry.wasm', 'industry.data']);
const demo = transfer(['demo.html', 'page.js', 'web_demo.js', 'web_demo.wasm']);
const {server, url} = await serve(root);
const browser = await launch(fs.mkdtempSync(path.join(os.tmpdir(), 'industry-figures-')));
try {
    const plain = await firstFrames(browser, url, 1);
    const throttled = await firstFrames(browser, url, 4);
    const gameWork = await frameWork(browser, url + 'build-web/index.html', 1);
    const demoWork = await frameWork(browser, url + 'build-web/demo.html', 1);
    const throttledWork = await frameWork(browser, url + 'build-web/index.html', 4);
    const kb = (bytes) => (bytes / 1024).toFixed(0);
    const ms = (value) => `${value.toFixed(0)} ms`;
    console.log(`transfer, gzip: game ${kb(game.gzip)} KiB (${kb(game.raw)} KiB raw), ` +
                `widget demo ${kb(demo.gzip)} KiB (${kb(demo.raw)} KiB raw)`);
    for (const [name, first] of [['plain', plain], ['CPU throttled 4x', throttled]]) {
        console.log(`navigation to the first drawn frame, ${name}, median of ${runs}: game ${ms(first.game)} ` +
                    `(downloads in by ${ms(first.downloaded)}), empty canvas ${ms(first.empty)}, ratio ` +
                    `${(first.game / first.empty).toFixed(2)}; to the whole scene shown ${ms(first.built)}, ratio ` +
                    `${(first.built / first.empty).toFixed(2)}`);
    }
    const work = (figures) => `median ${figures.median.toFixed(2)} ms, p99 ${figures.p99.toFixed(2)} ms ` +
                              `(${figures.frames} frames)`;
    console.log(`frame work over ${seconds} s: game ${work(gameWork)}; widget demo ${work(demoWork)}`);
    console.log(`frame work over ${seconds} s, CPU throttled 4x: game ${work(throttledWork)}`);
} finally {
    await browser.close();
    server.kill();
}

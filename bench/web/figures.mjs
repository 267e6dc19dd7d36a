// The browser build's figures for docs/performance.md, each beside a floor measured in the same run:
// what a phone downloads (against the widget demo built the same way), navigation to the first drawn
// frame (against an empty page opening the same canvas) and the frame's work (against the widget
// demo), in headless Chromium as a 390×844 phone at three device pixels a point.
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

// A fresh profile each time: nothing cached, no service worker, as a first visit.
async function visit(browser, url) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.emulate(PHONE);
    await page.goto(url, {waitUntil: 'load'});
    await waitForFirstFrame(page);
    return {context, page};
}

async function firstFrame(browser, url) {
    const {context, page} = await visit(browser, url);
    const at = await page.evaluate(() => window.industry.firstFrameAt);
    await context.close();
    return at;
}

async function frameWork(browser, url) {
    const {context, page} = await visit(browser, url);
    await sleep(3000);  // past the game's splash
    await page.evaluate(() => { window.industry.frameWork = []; });
    await sleep(seconds * 1000);
    const work = await page.evaluate(() => window.industry.frameWork);
    await context.close();
    return {frames: work.length, median: median(work), p99: percentile(work, 0.99)};
}

const game = transfer(['index.html', 'page.js', 'industry.js', 'industry.wasm', 'industry.data']);
const demo = transfer(['demo.html', 'page.js', 'web_demo.js', 'web_demo.wasm']);
const {server, url} = await serve(root);
const browser = await launch(fs.mkdtempSync(path.join(os.tmpdir(), 'industry-figures-')));
try {
    const gameFirst = [];
    const emptyFirst = [];
    for (let i = 0; i < runs; ++i) {
        emptyFirst.push(await firstFrame(browser, url + 'bench/web/empty_page.html'));
        gameFirst.push(await firstFrame(browser, url + 'build-web/index.html'));
    }
    const gameWork = await frameWork(browser, url + 'build-web/index.html');
    const demoWork = await frameWork(browser, url + 'build-web/demo.html');
    const kb = (bytes) => (bytes / 1024).toFixed(0);
    console.log(`transfer, gzip: game ${kb(game.gzip)} KiB (${kb(game.raw)} KiB raw), ` +
                `widget demo ${kb(demo.gzip)} KiB (${kb(demo.raw)} KiB raw)`);
    console.log(`navigation to the first drawn frame, median of ${runs}: game ${median(gameFirst).toFixed(0)} ms, ` +
                `empty canvas ${median(emptyFirst).toFixed(0)} ms`);
    console.log(`frame work over ${seconds} s: game median ${gameWork.median.toFixed(2)} ms, p99 ` +
                `${gameWork.p99.toFixed(2)} ms (${gameWork.frames} frames); widget demo median ` +
                `${demoWork.median.toFixed(2)} ms, p99 ${demoWork.p99.toFixed(2)} ms (${demoWork.frames} frames)`);
} finally {
    await browser.close();
    server.kill();
}

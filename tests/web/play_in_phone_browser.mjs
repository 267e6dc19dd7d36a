// Plays the browser build in headless Chromium as a phone: a 390×844 screen at three device pixels a
// point, touch only. It loses the WebGL context and gets it back; by taps and a drag it plays the
// tutorial's first stages, counts the frames stepped when left alone and after a tap, stalls the page
// and finds the stall credited, reloads and finds the
// money and the tutorial's flags back, leaves the page hidden and finds the time away credited, closes
// the page and finds the quit saved, goes offline once the service worker is in and starts again, and
// checks its screenshots. The save is read out of IndexedDB and checked by the desktop save_inspector.
// Any console error fails the test.
//
//   node play_in_phone_browser.mjs --page BUILD_WEB_DIR --save-inspector PATH [--screenshots DIR]

import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import {check, designToPage, finish, inspectSave, launch, namedArguments, openPhonePage, PHONE, pinch, readStoredFile,
        SAVE_KEY, SCREENS, serve, sleep, swipe, tap, waitForFirstFrame, waitForGameTime} from './phone_browser.mjs';
import {decodePng} from './png.mjs';

const args = namedArguments();
const pageDir = path.resolve(args.page ?? 'build-web');
const saveInspector = path.resolve(args['save-inspector'] ?? 'build/save_inspector');
const screenshotDir = args.screenshots ? path.resolve(args.screenshots) : null;

const consoleErrors = [];
const noteError = (text) => consoleErrors.push(text);

// The stored save through the desktop save inspector, as JSON; fails unless it is byte for byte the
// desktop game's.
let saveCount = 0;
async function inspectedSave(page) {
    const bytes = await readStoredFile(page, SAVE_KEY);
    if (!bytes) {
        return null;
    }
    const file = path.join(workDir, `UserData-${++saveCount}.dat`);
    fs.writeFileSync(file, bytes);
    return inspectSave(saveInspector, file);
}

async function waitForSave(page, what, accept) {
    for (let tries = 0; tries < 100; ++tries) {
        const save = await inspectedSave(page);
        if (save && accept(save)) {
            return save;
        }
        await sleep(200);
    }
    check(false, what);
    return null;
}

// Screenshots are of the phone's whole screen in device pixels; the game fills it to its edges, with
// no black band, and shows its dark panels, its green upgrade button and its copper.
async function checkScreenshot(page, name, edges = true) {
    const png = await page.screenshot({type: 'png'});
    if (screenshotDir) {
        fs.mkdirSync(screenshotDir, {recursive: true});
        fs.writeFileSync(path.join(screenshotDir, `${name}.png`), png);
    }
    const image = decodePng(png);
    const expected = {width: PHONE.viewport.width * 3, height: PHONE.viewport.height * 3};
    check(image.width === expected.width && image.height === expected.height,
          `${name}: the screenshot is ${expected.width}×${expected.height} device pixels (${image.width}×${image.height})`);
    const at = (x, y) => image.pixel(Math.floor(x), Math.floor(y));
    if (edges) {
        check(!blackRow(image, 2) && !blackRow(image, image.height - 3), `${name}: no black band above or below the game`);
    }
    let lit = 0;
    let colours = new Set();
    for (let y = image.height * 0.1; y < image.height * 0.9; y += 16) {
        for (let x = 0; x < image.width; x += 16) {
            const [r, g, b] = at(x, y);
            lit += r + g + b > 30 ? 1 : 0;
            colours.add(`${r >> 4},${g >> 4},${b >> 4}`);
        }
    }
    check(lit > 1000, `${name}: the game's area is drawn (${lit} lit samples)`);
    check(colours.size > 20, `${name}: the game's area has pictures and text, not one colour (${colours.size} colours)`);
    return image;
}

// Over the next milliseconds, a second each: the animation frames the browser offered the game, the
// frames it stepped, those of them it showed (drew anew) and those it stepped paced faster than the idle
// rate, counted on the page. A loaded machine offers fewer frames while every one is drawn, fewer at
// times than the idle rate, so the full rate is told by the pace the game keeps and by its taking every
// frame offered, not by a number of frames.
async function frameRates(page, milliseconds, idleRate) {
    return page.evaluate((milliseconds, idleRate) => new Promise((resolve) => {
        const start = performance.now();
        const first = {stepped: window.industry.frames, shown: window.industry.shownFrames};
        let offered = 0;
        let fast = 0;
        let stepped = first.stepped;
        const count = () => {
            const elapsed = performance.now() - start;
            if (window.industry.frames > stepped && window.industry.pacedAt > idleRate) {
                fast += window.industry.frames - stepped;
            }
            stepped = window.industry.frames;
            if (elapsed < milliseconds) {
                ++offered;
                requestAnimationFrame(count);
                return;
            }
            const perSecond = (n) => n * 1000 / elapsed;
            resolve({offered: perSecond(offered), stepped: perSecond(stepped - first.stepped),
                     shown: perSecond(window.industry.shownFrames - first.shown), fast: perSecond(fast)});
        };
        requestAnimationFrame(count);
    }), milliseconds, idleRate);
}

// Whether a row of the picture is black from edge to edge, as a letterbox band is.
function blackRow(image, y) {
    for (let x = 0; x < image.width; x += 8) {
        const [r, g, b] = image.pixel(x, y);
        if (r + g + b > 24) {
            return false;
        }
    }
    return true;
}

function blackColumn(image, x) {
    for (let y = 0; y < image.height; y += 8) {
        const [r, g, b] = image.pixel(x, y);
        if (r + g + b > 24) {
            return false;
        }
    }
    return true;
}

// Loses (or restores) the canvas's WebGL context as a phone short of memory would.
async function loseContext(page, lose) {
    return page.evaluate((lose) => {
        // Kept from before the loss: a lost context offers no extensions.
        if (lose) {
            const canvas = document.getElementById('canvas');
            const gl = canvas.getContext('webgl2') || canvas.getContext('webgl');
            window.loseContextExtension = gl && gl.getExtension('WEBGL_lose_context');
        }
        const extension = window.loseContextExtension;
        if (!extension) {
            return false;
        }
        lose ? extension.loseContext() : extension.restoreContext();
        return true;
    }, lose);
}

// The share of sampled pixels that are not black.
function litShare(image) {
    let lit = 0;
    let all = 0;
    for (let y = 0; y < image.height; y += 16) {
        for (let x = 0; x < image.width; x += 16) {
            const [r, g, b] = image.pixel(x, y);
            lit += r + g + b > 30 ? 1 : 0;
            ++all;
        }
    }
    return lit / all;
}

// The share of sampled pixels two pictures of the same size have alike.
function sameShare(a, b) {
    let same = 0;
    let all = 0;
    for (let y = 0; y < a.height; y += 16) {
        for (let x = 0; x < a.width; x += 16) {
            const p = a.pixel(x, y);
            const q = b.pixel(x, y);
            same += Math.abs(p[0] - q[0]) + Math.abs(p[1] - q[1]) + Math.abs(p[2] - q[2]) < 48 ? 1 : 0;
            ++all;
        }
    }
    return same / all;
}

function hasGreen(image) {
    for (let y = 0; y < image.height; y += 8) {
        for (let x = 0; x < image.width; x += 8) {
            const [r, g, b] = image.pixel(x, y);
            if (g > 90 && g > r * 1.3 && g > b * 1.2) {
                return true;
            }
        }
    }
    return false;
}

const workDir = fs.mkdtempSync(path.join(os.tmpdir(), 'industry-web-'));
const {server, url} = await serve(pageDir);
const browser = await launch(path.join(workDir, 'profile'));
try {
    // A new player's first stages, by touch, on the times the tutorial gives them.
    let page = await openPhonePage(browser, url, noteError);
    // The first frame is the splash alone; the game behind it, and its first save, come after it.
    await waitForSave(page, 'a new game is saved in IndexedDB at the start',
                      (save) => save.learnStage0Finished === false);
    check(await page.evaluate(() => { const c = document.getElementById('canvas'); return c.width === 1170 && c.height === 2532; }),
          'the canvas has one pixel per device pixel, sharp on a dense screen');
    check(await page.evaluate(() => document.querySelector('meta[name=viewport]').content.includes('user-scalable=no') &&
                                    getComputedStyle(document.getElementById('canvas')).touchAction === 'none'),
          'the browser neither zooms nor scrolls on a double tap or a pinch');
    await checkScreenshot(page, 'splash');
    await waitForGameTime(page, 3);                        // the splash takes no taps for its first 2.5 s
    const firstLook = await checkScreenshot(page, 'tutorial_tip');
    check(hasGreen(firstLook), 'tutorial_tip: the upgrade button is green, as the player can afford it');

    // The browser takes the drawing context away: the screen goes black and a tap on the upgrade buys
    // nothing; given back, the same screen is drawn again and play goes on.
    await waitForGameTime(page, 5);                        // the tip and its fader are up
    const beforeLoss = decodePng(await page.screenshot({type: 'png'}));
    check(await loseContext(page, true), 'the page\'s WebGL context can be lost');
    await page.waitForFunction(() => window.industry.contextLost);
    await tap(page, 890, 1519);                            // where the upgrade is, unseen
    await sleep(500);
    const unseen = await inspectedSave(page);
    check(unseen !== null && (unseen.entities.Copper?.times ?? 0) === 0 && !unseen.learnStage0Finished, 'a tap while the context is lost buys nothing');
    check(litShare(decodePng(await page.screenshot({type: 'png'}))) < 0.01, 'the lost context leaves the screen black');
    await loseContext(page, false);
    await page.waitForFunction(() => !window.industry.contextLost);
    await waitForGameTime(page, await page.evaluate(() => window.industry.gameTime) + 0.5);
    const restored = await checkScreenshot(page, 'context_restored');
    check(sameShare(beforeLoss, restored) > 0.9,
          `the restored context draws the screen as it was (${(100 * sameShare(beforeLoss, restored)).toFixed(1)} % alike)`);
    await tap(page, 890, 1519);                            // upgrade Copper
    check(await page.evaluate(() => Module.audioContext !== null && Module.audioContext.state === 'running'),
          'the first touch starts the page\'s audio');
    await tap(page, 270, 95);                              // the Market tab
    const marketOpened = await page.evaluate(() => window.industry.gameTime);
    await waitForGameTime(page, marketOpened + 4.5);       // the market's tip hides itself after 4 s
    await tap(page, 540, 1582);                            // Copper's row
    await swipe(page, {x: 560, y: 374}, {x: 700, y: 374}, 0.3);  // the slider's handle to its end
    await checkScreenshot(page, 'market');
    await tap(page, 865, 362);                             // sell Copper
    await tap(page, 90, 95);                               // back to the ores
    const played = await waitForSave(page, 'the tutorial\'s first stages are saved as finished',
                                     (save) => save.learnStage0Finished && save.learnStage1Finished);
    console.log(`after the first stages: ${played?.money} money, stages 0 and 1 finished`);
    check(played !== null && played.money > 0 && played.entities.Copper.times >= 1,
          'the upgrade and the sale are in the save');
    await checkScreenshot(page, 'ore_list');
    check(!await page.evaluate(() => window.industry.keepAsked), 'the browser is not asked to keep the storage at once');
    for (let i = 0; i < 14; ++i) {
        await tap(page, 540, 1705);                        // the header, which does nothing
    }
    check(await page.evaluate(() => window.industry.keepAsked),
          'after a little play the browser is asked to keep the game\'s storage');

    // Left alone, the game steps at the idle rate; a tap brings the full rate back at once: every frame
    // the browser offers is stepped, paced at the full rate.
    const idleRate = 20;
    await sleep(3500);                                     // the rate drops 3 s after the last touch
    const idle = await frameRates(page, 10000, idleRate);
    await tap(page, 540, 1705);                            // the header, which does nothing
    const woken = await frameRates(page, 1000, idleRate);
    const rates = (r) => `${r.offered.toFixed(1)} offered, ${r.stepped.toFixed(1)} stepped (` +
        `${r.fast.toFixed(1)} at the full rate), ${r.shown.toFixed(1)} shown`;
    console.log(`frames a second: ${rates(idle)} left alone for 10 s; ${rates(woken)} after a tap`);
    check(idle.stepped <= idleRate * 1.25 && idle.fast === 0,
          `left alone, the game steps at most ${idleRate * 1.25} frames a second, none at the full rate (${rates(idle)})`);
    check(idle.shown <= 0.5 * idle.stepped,
          `left alone, at most half the frames stepped show a new picture: a mine's bar filling waits for every fourth (${rates(idle)})`);
    check(woken.stepped >= 0.8 * woken.offered && woken.fast >= 0.8 * woken.stepped,
          `a tap brings the full frame rate back: the frames offered are stepped at it (${rates(woken)})`);

    // A page stalled by a long task gets its time: the stall is credited as time away, and the game's
    // clock keeps up with the wall's.
    const beforeStall = await page.evaluate(() => ({clock: window.industry.gameTime + window.industry.skippedTime,
                                                    skipped: window.industry.skippedTime, at: performance.now()}));
    await page.evaluate(() => { const t = performance.now(); while (performance.now() - t < 3000) {} });
    const stallFrames = await page.evaluate(() => window.industry.frames);
    await page.waitForFunction((frames) => window.industry.frames >= frames + 5, {polling: 50}, stallFrames);
    const afterStall = await page.evaluate(() => ({clock: window.industry.gameTime + window.industry.skippedTime,
                                                   skipped: window.industry.skippedTime, at: performance.now()}));
    const wall = (afterStall.at - beforeStall.at) / 1000;
    const credited = afterStall.skipped - beforeStall.skipped;
    console.log(`a 3 s stall: ${credited.toFixed(2)} s credited, the clock ran ${(afterStall.clock - beforeStall.clock).toFixed(2)} s in ${wall.toFixed(2)} s`);
    check(credited >= 2.5, `a 3 s stall is credited as time away (${credited.toFixed(2)} s)`);
    check(afterStall.clock - beforeStall.clock >= wall - 0.5, 'over the stall the game\'s clock follows the wall\'s');

    // A reload starts from the save: hiding the page then saves the same money and flags again.
    await page.reload({waitUntil: 'load'});
    await waitForFirstFrame(page);
    await sleep(1000);
    const other = await browser.newPage();
    await other.bringToFront();
    const hidden = await waitForSave(page, 'hiding the page stamps the save with the time it left',
                                     (save) => save.dateTimeOfPause.ticks > 0);
    check(hidden !== null && played !== null && Math.abs(hidden.money - played.money) < 1e-6 && hidden.learnStage1Finished &&
          !hidden.learnStage2Finished, 'after the reload the money and the tutorial flags are back');

    // Time away is credited when the page is shown again, and the stamp cleared; nothing ran meanwhile.
    const framesWhenHidden = await page.evaluate(() => window.industry.frameWork.length);
    await sleep(6000);
    check(await page.evaluate(() => window.industry.frameWork.length) === framesWhenHidden,
          'no frame runs while the page is hidden');
    await page.bringToFront();
    const back = await waitForSave(page, 'coming back clears the stamp', (save) => save.dateTimeOfPause.ticks === 0);
    const minedBefore = hidden?.entities.Copper.currentCount ?? 0;
    const minedAfter = back?.entities.Copper.currentCount ?? minedBefore;
    console.log(`copper: ${minedBefore} when hidden, ${minedAfter} when back after about 6 s away`);
    check(minedAfter > minedBefore, 'the time away is credited to the copper mine');

    // Closing the page is the quit: it stamps and saves. The save is read from a page of the same site
    // that does not start the game.
    const beforeQuit = await inspectedSave(page);
    await page.close({runBeforeUnload: true});
    await other.goto(url + 'manifest.webmanifest');
    const quit = await waitForSave(other, 'closing the page stamps and saves the game',
                                   (save) => save.dateTimeOfPause.ticks > 0);
    check(quit !== null && quit.money === beforeQuit?.money, 'the quit keeps the money');
    await other.close();
    page = await openPhonePage(browser, url, noteError);

    // Offline: once the service worker holds the files, the game starts without a network.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload({waitUntil: 'load'});  // the worker now controls the page
    await waitForFirstFrame(page);
    check(await page.evaluate(() => navigator.serviceWorker.controller !== null), 'the service worker controls the page');
    await page.setOfflineMode(true);
    await page.reload({waitUntil: 'load'});
    await waitForFirstFrame(page);
    const offline = await inspectedSave(page);
    check(offline !== null && offline.learnStage1Finished, 'offline, the game starts again from its save');
    await checkScreenshot(page, 'offline');
    await page.setOfflineMode(false);

    // Where the browser keeps nothing (storage refused), the page says so and the game plays on.
    const refused = await browser.newPage();
    await refused.emulate(PHONE);
    await refused.evaluateOnNewDocument(() => Object.defineProperty(window, 'indexedDB', {value: undefined}));
    refused.on('pageerror', (error) => consoleErrors.push(String(error)));
    await refused.goto(url, {waitUntil: 'load'});
    await waitForFirstFrame(refused);
    check(await refused.evaluate(() => getComputedStyle(document.getElementById('notice')).display !== 'none' &&
                                       /no storage/.test(document.getElementById('notice').textContent)),
          'without storage the page says that progress is not kept');
    await waitForGameTime(refused, 3);
    await checkScreenshot(refused, 'without_storage', false);  // its edges: the notice's page is shot scrolled
    await refused.close();

    // Every portrait screen is filled to its edges; a phone on its side is asked to turn upright.
    for (const device of SCREENS) {
        const {width, height, deviceScaleFactor} = device.viewport;
        const name = `screen_${width}x${height}`;
        const shown = await openPhonePage(browser, url, noteError, device);
        await waitForGameTime(shown, 3);
        const image = decodePng(await shown.screenshot({type: 'png'}));
        if (screenshotDir) {
            fs.writeFileSync(path.join(screenshotDir, `${name}.png`), await shown.screenshot({type: 'png'}));
        }
        const upright = await shown.evaluate(() => getComputedStyle(document.getElementById('upright')).display !== 'none');
        if (width > height) {
            check(upright, `${name}: a phone on its side is asked to turn upright`);
        } else {
            const design = await shown.evaluate(() => window.industry.design);
            check(!upright && design && design.width === 1080 && Math.abs(design.height / design.width - height / width) < 0.01,
                  `${name}: the design area is 1080 wide and of the screen's shape (${JSON.stringify(design)})`);
            check(image.width === Math.round(width * deviceScaleFactor) && !blackRow(image, 1) &&
                  !blackRow(image, image.height - 2) && !blackColumn(image, 1) && !blackColumn(image, image.width - 2),
                  `${name}: the game fills the screen, no black band at any edge`);
            check(litShare(image) > 0.9, `${name}: the whole screen is drawn (${(100 * litShare(image)).toFixed(0)} % lit)`);
        }
        await shown.close();
    }

    // Two fingers pinch and one taps in the widget demo built the same way, which reports what it got
    // when its page goes.
    const demo = await openPhonePage(browser, url + 'demo.html', noteError);
    await tap(demo, 290, 1690, true);                      // "Tap me"
    await pinch(demo, {x: 540, y: 180}, 200, 500, 0.5, true);  // spread over the zoom area
    const button = await designToPage(demo, 290, 1690, true);
    await demo.mouse.click(button.x, button.y);          // a desktop browser's mouse presses it too
    await sleep(250);
    const report = await demo.evaluate(() => {
        window.dispatchEvent(new PageTransitionEvent('pagehide', {persisted: false}));
        return JSON.parse(new TextDecoder().decode(Module.FS.readFile('/data/widget_demo_report.json')));
    });
    check(report.button.clicks === 2, 'a tap and a mouse click press the demo\'s button once each');
    check(report.pinch.twoFingerPresses >= 1 && report.pinch.scale > 1.5,
          `two fingers spread zoom the demo's map in (x${report.pinch.scale.toFixed(2)})`);
    check(report.quitCount === 1, 'the page going is the demo\'s quit');
    await demo.close();

    const manifest = await page.evaluate(async () => (await fetch('manifest.webmanifest')).json());
    check(manifest.display === 'standalone' && manifest.orientation === 'portrait' &&
          manifest.icons.some((icon) => icon.sizes === '512x512'), 'the manifest makes it installable in portrait');
} finally {
    await browser.close();
    server.kill();
    fs.rmSync(workDir, {recursive: true, force: true});
}

finish(consoleErrors, 'the browser build plays on a phone');

// Carries the save out of the browser build and back, as a player on a phone does, by taps in the
// settings: "Export save" downloads the very bytes the page keeps, which the desktop save_inspector reads;
// "Import save" opens the page's file picker. A damaged file, a foreign one and one far too large are
// refused with the game's answer, and the save stays as it was; a save of the game replaces the current
// one, which is kept as the backup, and the page starts again and plays it. Last, on a phone with a notch
// and a home indicator, the settings' screenshot script switches the music off. The game starts from the
// save screenshot_save makes (the tutorial done, some way in). Any console error fails the test.
//
//   node carry_save_in_phone_browser.mjs --page BUILD_WEB_DIR --save-inspector PATH --save-maker PATH
//                                        [--screenshots DIR]

import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

import {check, finish, inspectSave, launch, namedArguments, NOTCHED_PHONE, openPhonePage, playScript, readStoredFile,
        SAVE_KEY, serve, sleep, tap, waitForFirstFrame, waitForGameTime, writeStoredFile} from './phone_browser.mjs';

const args = namedArguments();
const pageDir = path.resolve(args.page ?? 'build-web');
const saveInspector = path.resolve(args['save-inspector'] ?? 'build/save_inspector');
const saveMaker = path.resolve(args['save-maker'] ?? 'build/tests/e2e/screenshot_save');
const screenshotDir = args.screenshots ? path.resolve(args.screenshots) : null;

const repository = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const DESIGN_HEIGHT = 1920;
const COG = {x: 996, y: 1835};                  // the top bar's settings button
const COPPER_UPGRADE = {x: 890, y: 1519};       // on the ore list
// On the settings card, which stays in the middle of a taller screen.
const EXPORT = {x: 345, y: 860};
const IMPORT = {x: 735, y: 860};

const consoleErrors = [];
const warnings = [];

const workDir = fs.mkdtempSync(path.join(os.tmpdir(), 'industry-web-carry-'));
const downloads = path.join(workDir, 'downloads');
fs.mkdirSync(downloads);

async function screenshot(page, name) {
    if (screenshotDir) {
        fs.mkdirSync(screenshotDir, {recursive: true});
        await page.screenshot({path: path.join(screenshotDir, `${name}.png`)});
    }
}

// A tap on the settings card, whose place on a taller screen moves down by half the extra height.
async function tapOnCard(page, point) {
    const design = await page.evaluate(() => window.industry.design);
    await tap(page, point.x, point.y + (design.height - DESIGN_HEIGHT) / 2, true);
}

let inspected = 0;
function inspectBytes(bytes) {
    const file = path.join(workDir, `inspected-${++inspected}.dat`);
    fs.writeFileSync(file, bytes);
    return inspectSave(saveInspector, file);
}

async function storedSave(page) {
    return readStoredFile(page, SAVE_KEY);
}

// Waits until the page keeps a save other than `than`, and gives its bytes.
async function changedSave(page, than, what) {
    for (let tries = 0; tries < 100; ++tries) {
        const bytes = await storedSave(page);
        if (bytes && !bytes.equals(than)) {
            return bytes;
        }
        await sleep(100);
    }
    check(false, what);
    return than;
}

// Opens a phone page whose console errors fail the test and whose warnings are kept.
async function openGame(browser, url) {
    const page = await openPhonePage(browser, url, (text) => consoleErrors.push(text));
    page.on('console', (message) => {
        if (message.type() === 'warn') {
            warnings.push(message.text());
        }
    });
    await waitForGameTime(page, 3);  // the splash takes no taps for its first 2.5 s
    return page;
}

// Picks the file in the page's picker that a tap on Import opens.
async function importFile(page, file) {
    const chooser = page.waitForFileChooser({timeout: 10000});
    await tap(page, COG.x, COG.y);
    await tapOnCard(page, IMPORT);
    await (await chooser).accept([file]);
}

execFileSync(saveMaker, [path.join(workDir, 'prepared')], {stdio: 'ignore'});
const {server, url} = await serve(pageDir);
const browser = await launch(path.join(workDir, 'profile'));
try {
    const site = await browser.newPage();
    await site.goto(url + 'manifest.webmanifest');
    await writeStoredFile(site, SAVE_KEY, fs.readFileSync(path.join(workDir, 'prepared', 'UserData.dat')));
    await site.close();

    const cdp = await browser.target().createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: downloads, eventsEnabled: true});
    const downloadNames = new Map();
    const downloaded = new Promise((resolve) => {
        cdp.on('Browser.downloadWillBegin', (event) => downloadNames.set(event.guid, event.suggestedFilename));
        cdp.on('Browser.downloadProgress', (event) => {
            if (event.state === 'completed') {
                resolve(downloadNames.get(event.guid));
            }
        });
    });

    let page = await openGame(browser, url);

    // Export: the download is the save the page keeps, byte for byte, and the desktop reads it.
    await tap(page, COG.x, COG.y);
    await screenshot(page, 'settings_save_buttons');
    const kept = await storedSave(page);
    await tapOnCard(page, EXPORT);
    const name = await Promise.race([downloaded, sleep(15000).then(() => null)]);
    check(name !== null && /^IdleIndustry-save-\d{4}-\d\d-\d\d\.dat$/.test(name),
          `Export save downloads a file named after the game and the day (${name})`);
    const exportedFile = path.join(downloads, name ?? 'none');
    const exported = fs.existsSync(exportedFile) ? fs.readFileSync(exportedFile) : Buffer.alloc(0);
    const afterExport = await storedSave(page);
    check(exported.length > 0 && exported.equals(afterExport),
          `the download is the save the page keeps, byte for byte (${exported.length} bytes)`);
    const exportedRecord = inspectBytes(exported);
    check(exportedRecord.money === 36500 && exportedRecord.learnStage5Finished && exportedRecord.entities.Copper.times === 11,
          `the desktop reads the download as the game it was (${exportedRecord.money} money, Copper upgraded ` +
          `${exportedRecord.entities.Copper.times} times)`);
    check(kept !== null && inspectBytes(kept).money === exportedRecord.money, 'exporting changes nothing in the game');

    // The game goes on past the copy: an upgrade.
    await tap(page, COPPER_UPGRADE.x, COPPER_UPGRADE.y);
    const played = await changedSave(page, afterExport, 'the upgrade after the export is saved');
    const playedRecord = inspectBytes(played);
    check(playedRecord.entities.Copper.times === 12 && playedRecord.money < 36500,
          `the game goes on past the copy (${playedRecord.money} money, Copper upgraded 12 times)`);

    // Files that are no save of the game are refused, said so, and the save stays; the page goes on.
    const cut = path.join(workDir, 'cut.dat');
    fs.writeFileSync(cut, exported.subarray(0, exported.length >> 1));
    const text = path.join(workDir, 'notes.txt');
    fs.writeFileSync(text, 'money=1000000000\n');
    const huge = path.join(workDir, 'huge.dat');
    fs.writeFileSync(huge, Buffer.concat([exported, Buffer.alloc(2 << 20)]));
    await page.evaluate(() => { window.industry.sameGame = true; });
    for (const [file, what, answer] of [[cut, 'a cut-off save', /imported save is refused/],
                                        [text, 'a text file', /imported save is refused/],
                                        [huge, 'a file far larger than a save', /Nothing imported: .*larger than a save/]]) {
        const warned = warnings.length;
        await importFile(page, file);
        await sleep(1500);
        await screenshot(page, `import_refused_${path.basename(file, path.extname(file))}`);
        check(warnings.slice(warned).some((line) => answer.test(line)), `${what} is refused`);
        const still = await storedSave(page);
        check(still.equals(played), `${what} leaves the save as it was`);
        check(await page.evaluate(() => window.industry.sameGame === true), `${what} does not start the page again`);
        }

    // The exported save brought back: the current one becomes the backup, and the page starts again
    // from the one brought.
    const restarted = page.waitForNavigation({waitUntil: 'load', timeout: 20000});
    await importFile(page, exportedFile);
    await restarted;
    await waitForFirstFrame(page);
    check(await page.evaluate(() => window.industry.sameGame === undefined), 'the import starts the page again');
    const backup = await readStoredFile(page, SAVE_KEY + '.backup');
    check(backup !== null && backup.equals(played), 'the save it replaced is kept as the backup');
    const imported = await storedSave(page);
    check(inspectBytes(imported).money === 36500, 'the page keeps the save brought');
    await waitForGameTime(page, 3);
    await tap(page, COPPER_UPGRADE.x, COPPER_UPGRADE.y);
    const replayed = inspectBytes(await changedSave(page, imported, 'an upgrade after the import is saved'));
    check(replayed.entities.Copper.times === 12 && replayed.money === playedRecord.money,
          `the game played is the one brought: the same upgrade again costs the same (${replayed.money} money)`);
    await screenshot(page, 'after_import');
    await page.close();

    // On a tall phone with a notch and a home indicator, the settings' screenshot script, written on the
    // 1920-high screen, taps the cog below the notch and the music's switch on the card.
    check(replayed.playMusic, 'the music is on before the notched phone plays');
    const notched = await openPhonePage(browser, url, (text) => consoleErrors.push(text), NOTCHED_PHONE);
    await playScript(notched, fs.readFileSync(path.join(repository, 'scripts/screenshots/sound_settings.txt'), 'utf8'));
    let musicOff = false;
    for (let tries = 0; tries < 100 && !musicOff; ++tries) {
        await sleep(100);
        const bytes = await storedSave(notched);
        musicOff = bytes !== null && !inspectBytes(bytes).playMusic;
    }
    check(musicOff, 'on a notched phone the settings script switches the music off');
    await screenshot(notched, 'notched_settings');
} finally {
    await browser.close();
    server.kill();
    fs.rmSync(workDir, {recursive: true, force: true});
}

finish(consoleErrors, 'the save is carried out of the browser and back');

// Takes docs/screenshots/web/: each main panel of the browser build on a phone's screen, played from the
// same input scripts as the desktop screenshots (scripts/screenshots/), replayed by the game itself, from
// a new game or from the save screenshot_save prepares. Run by web.sh --screenshots.
//
//   node scripts/web_screenshots.mjs --save-maker build/tests/e2e/screenshot_save

import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import process from 'node:process';
import {fileURLToPath} from 'node:url';

import {launch, NOTCHED_PHONE, openPhonePage, PHONE, playScript, SAVE_KEY, SCREENS, serve, waitForGameTime,
        writeStoredFile} from '../tests/web/phone_browser.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const saveMaker = path.resolve(process.argv[process.argv.indexOf('--save-maker') + 1]);
const out = path.join(root, 'docs/screenshots/web');

// name, the game it starts from, and the game's seconds before the picture is taken, on the 390×844
// phone; then the ore list and the market on every screen the layout is checked on, and on that phone
// with a notch and a home indicator
const shots = [
    ['tutorial_tip', 'new', 3.2], ['ore_list', 'prepared', 3.5], ['market', 'prepared', 4.6],
    ['item_selection', 'prepared', 4.0], ['alloy_section', 'prepared', 7.0], ['invention_map', 'prepared', 4.0],
    ['booster_panel', 'prepared', 4.5], ['sound_settings', 'prepared', 4.2],
].map(([name, start, seconds]) => [name, start, seconds, PHONE, name]);
for (const [device, suffix] of [...SCREENS.map((d) => [d, `${d.viewport.width}x${d.viewport.height}`]),
                                [NOTCHED_PHONE, '390x844_notched']]) {
    for (const [name, seconds] of [['ore_list', 3.5], ['market', 4.6]]) {
        shots.push([name, 'prepared', seconds, device, `${name}_${suffix}`]);
    }
}

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'industry-web-shots-'));
execFileSync(saveMaker, [path.join(work, 'prepared')], {stdio: 'ignore'});
const prepared = fs.readFileSync(path.join(work, 'prepared', 'UserData.dat'));
const {server, url} = await serve(path.join(root, 'build-web'));
const browser = await launch(path.join(work, 'profile'));
fs.mkdirSync(out, {recursive: true});
try {
    for (const [name, start, seconds, device, file] of shots) {
        const context = await browser.createBrowserContext();
        if (start === 'prepared') {
            const site = await context.newPage();
            await site.goto(url + 'manifest.webmanifest');
            await writeStoredFile(site, SAVE_KEY, prepared);
            await site.close();
        }
        const page = await openPhonePage(context, url, (text) => console.error(`${file}: ${text}`), device);
        // Replayed by the game itself, through the same parser and replay as the desktop's --input.
        await playScript(page, fs.readFileSync(path.join(root, 'scripts/screenshots', `${name}.txt`), 'utf8'));
        await waitForGameTime(page, seconds);
        await page.screenshot({path: path.join(out, `${file}.png`)});
        console.log(`== ${file}`);
        await context.close();
    }
} finally {
    await browser.close();
    server.kill();
    fs.rmSync(work, {recursive: true, force: true});
}

// The page around the game: sizes the canvas to the screen's pixels and hands the game the safe area,
// passes pointer and page events to the game, unlocks audio on the first touch, says when progress
// cannot be kept, registers the worker.
'use strict';

const canvas = document.getElementById('canvas');
const notice = document.getElementById('notice');

// What the browser test and the figures read.
window.industry = {firstFrameAt: null, gameTime: 0, skippedTime: 0, frames: 0, shownFrames: 0, pacedAt: 0,
                   frameWork: [], storageRefused: null, contextLost: false, design: null, keepAsked: false,
                   milestones: {}};

function showNotice(text) {
    notice.textContent = text;
    notice.style.display = 'block';
}

var Module = {
    canvas: canvas,
    print: function(line) { console.log(line); },
    // The engine's log: "[error] ..." and "[warning] ..." lines at their own level in the console.
    printErr: function(line) {
        line.startsWith('[error]') ? console.error(line) : line.startsWith('[warning]') ? console.warn(line)
                                                                                          : console.log(line);
    },
    storageRefused: function(reason) {
        window.industry.storageRefused = reason;
        showNotice('This browser keeps no storage for the game here: progress is lost when the page closes.');
    },
    // Every frame stepped; shown when it put a new picture on the canvas; paced at the full rate or the
    // idle one.
    frameDrawn: function(stepSeconds, skippedSeconds, workMilliseconds, shown, framesPerSecond) {
        if (window.industry.firstFrameAt === null) {
            window.industry.firstFrameAt = performance.now();
        }
        window.industry.gameTime += stepSeconds;
        ++window.industry.frames;  // frameWork is trimmed, this is not
        window.industry.shownFrames += shown ? 1 : 0;
        window.industry.pacedAt = framesPerSecond;
        window.industry.skippedTime += skippedSeconds;
        window.industry.frameWork.push(workMilliseconds);
        if (window.industry.frameWork.length > 10000) {
            window.industry.frameWork.splice(0, 5000);
        }
    },
    // When the first frame showing each milestone of the start was drawn ("scene_built", "playable").
    milestoneShown: function(name) {
        window.industry.milestones[name] = performance.now();
    },
    designSize: function(width, height) {
        window.industry.design = {width: width, height: height};
    },
    safeInsets: {top: 0, bottom: 0},  // canvas pixels
    audioContext: null,
};

// The canvas in device pixels, so that a phone's dense screen draws sharp.
function fitCanvas() {
    const ratio = window.devicePixelRatio || 1;
    const box = canvas.getBoundingClientRect();
    const width = Math.max(1, Math.round(box.width * ratio));
    const height = Math.max(1, Math.round(box.height * ratio));
    if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
    }
}
// The notch's and the home indicator's bands, measured on an element padded by the safe area.
function readSafeInsets() {
    const ratio = window.devicePixelRatio || 1;
    const style = getComputedStyle(document.getElementById('safe-area'));
    Module.safeInsets = {top: Math.round((parseFloat(style.paddingTop) || 0) * ratio),
                         bottom: Math.round((parseFloat(style.paddingBottom) || 0) * ratio)};
}
fitCanvas();
readSafeInsets();
window.addEventListener('resize', function() {
    fitCanvas();
    readSafeInsets();
});
new ResizeObserver(fitCanvas).observe(canvas);

const kinds = {pointerdown: 0, pointermove: 1, pointerup: 2, pointercancel: 3};
function onPointer(event) {
    if (!Module._industry_pointer) {
        return;
    }
    event.preventDefault();
    const box = canvas.getBoundingClientRect();
    const x = (event.clientX - box.left) * canvas.width / box.width;
    const y = (event.clientY - box.top) * canvas.height / box.height;
    const mouse = event.pointerType === 'mouse';
    let kind = kinds[event.type];
    if (mouse && event.type === 'pointermove' && event.buttons === 0) {
        kind = 4;  // hover
    }
    if (mouse && (event.type === 'pointerdown' || event.type === 'pointerup') && event.button !== 0) {
        return;
    }
    if (event.type === 'pointerdown') {
        canvas.setPointerCapture(event.pointerId);
    }
    Module._industry_pointer(kind, event.pointerId, mouse ? 1 : 0, x, y);
}
for (const type of Object.keys(kinds)) {
    canvas.addEventListener(type, onPointer, {passive: false});
}
// No zoom on a double tap or a pinch, no scrolling, no menu on a long press.
for (const type of ['touchstart', 'touchmove', 'gesturestart', 'dblclick', 'contextmenu']) {
    canvas.addEventListener(type, function(event) { event.preventDefault(); }, {passive: false});
}

// A phone short of memory may take the drawing context away; preventing the default lets it be given
// back. Meanwhile the canvas is black and the game takes no taps.
canvas.addEventListener('webglcontextlost', function(event) {
    event.preventDefault();
    window.industry.contextLost = true;
    if (Module._industry_drawing_context) {
        Module._industry_drawing_context(0);
    }
});
canvas.addEventListener('webglcontextrestored', function() {
    window.industry.contextLost = false;
    if (Module._industry_drawing_context) {
        Module._industry_drawing_context(1);
    }
});

// Browsers let sound start only from a user's gesture.
function unlockAudio() {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) {
        return;
    }
    if (!Module.audioContext) {
        Module.audioContext = new Context();
    }
    if (Module.audioContext.state === 'suspended' && !document.hidden) {
        Module.audioContext.resume();
    }
}
for (const type of ['pointerup', 'touchend', 'keydown']) {
    window.addEventListener(type, unlockAudio, {capture: true});
}

document.addEventListener('visibilitychange', function() {
    if (Module.audioContext) {
        document.hidden ? Module.audioContext.suspend() : Module.audioContext.resume();
    }
    if (Module._industry_visibility) {
        Module._industry_visibility(document.hidden ? 1 : 0);
    }
});
window.addEventListener('pagehide', function() {
    if (Module._industry_page_closed) {
        Module._industry_page_closed();
    }
});
// A page kept in the back-forward cache has quit its game: start afresh from the save.
window.addEventListener('pageshow', function(event) {
    if (event.persisted) {
        location.reload();
    }
});

// Once the player has played a little, the browser is asked to keep the game's storage when it clears
// space (asked at once, a browser may refuse a page the player has not used yet).
const kTapsBeforeAskingToKeep = 20;
let taps = 0;
canvas.addEventListener('pointerdown', function countTap() {
    if (++taps < kTapsBeforeAskingToKeep) {
        return;
    }
    canvas.removeEventListener('pointerdown', countTap);
    window.industry.keepAsked = true;
    if (navigator.storage && navigator.storage.persist) {
        navigator.storage.persist().catch(function() {});
    }
});
if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('sw.js').catch(function(error) {
        console.warn('No offline copy: ' + error);
    });
}

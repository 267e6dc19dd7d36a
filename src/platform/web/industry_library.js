// The browser's side of the web backend: WebGL drawing, canvas text, Web Audio, the IndexedDB
// folder and the files handed to the player and brought back. The C++ side calls these by name; the page (shell/index.html) owns the canvas and the events.

mergeInto(LibraryManager.library, {
    $IndustryGl: {
        gl: null,
        textures: [null],  // id 0 is no texture
        freeIds: [],
        white: null,
        vertexBuffer: null,
        indexBuffer: null,
        indexScratch: null,  // Uint16Array reused for each draw's indices
        colorUniform: null,
        screenUniform: null,
        textCanvas: null,
        textContext: null,
        add: function(texture) {
            const id = IndustryGl.freeIds.length > 0 ? IndustryGl.freeIds.pop() : IndustryGl.textures.length;
            IndustryGl.textures[id] = texture;
            return id;
        },
        upload: function(source, width, height, pixels) {
            const gl = IndustryGl.gl;
            const texture = gl.createTexture();
            gl.bindTexture(gl.TEXTURE_2D, texture);
            if (pixels) {
                gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, width, height, 0, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
            } else {
                gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, source);
            }
            gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
            gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.LINEAR);
            gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
            gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
            return texture;
        },
    },

    // Compiles the program and makes the buffers and the white picture on the page's context: at the
    // start and again when the browser gives back a context it took away.
    $IndustryGlPrepare__deps: ['$IndustryGl'],
    $IndustryGlPrepare: function() {
        const gl = IndustryGl.gl;
        const compile = function(type, source) {
            const shader = gl.createShader(type);
            gl.shaderSource(shader, source);
            gl.compileShader(shader);
            return shader;
        };
        const program = gl.createProgram();
        gl.attachShader(program, compile(gl.VERTEX_SHADER,
            'attribute vec2 position; attribute vec2 uv; uniform vec2 screen; varying vec2 textureUv;' +
            'void main() { textureUv = uv;' +
            ' gl_Position = vec4(position.x / screen.x * 2.0 - 1.0, 1.0 - position.y / screen.y * 2.0, 0, 1); }'));
        gl.attachShader(program, compile(gl.FRAGMENT_SHADER,
            'precision mediump float; uniform sampler2D picture; uniform vec4 color; varying vec2 textureUv;' +
            'void main() { gl_FragColor = texture2D(picture, textureUv) * color; }'));
        gl.bindAttribLocation(program, 0, 'position');
        gl.bindAttribLocation(program, 1, 'uv');
        gl.linkProgram(program);
        if (!gl.getProgramParameter(program, gl.LINK_STATUS)) {
            return false;
        }
        gl.useProgram(program);
        // The pictures of a lost context are gone; the game uploads them again.
        IndustryGl.textures = [null];
        IndustryGl.freeIds = [];
        IndustryGl.colorUniform = gl.getUniformLocation(program, 'color');
        IndustryGl.screenUniform = gl.getUniformLocation(program, 'screen');
        IndustryGl.vertexBuffer = gl.createBuffer();
        IndustryGl.indexBuffer = gl.createBuffer();
        gl.bindBuffer(gl.ARRAY_BUFFER, IndustryGl.vertexBuffer);
        gl.bindBuffer(gl.ELEMENT_ARRAY_BUFFER, IndustryGl.indexBuffer);
        gl.enableVertexAttribArray(0);
        gl.enableVertexAttribArray(1);
        gl.vertexAttribPointer(0, 2, gl.FLOAT, false, 16, 0);
        gl.vertexAttribPointer(1, 2, gl.FLOAT, false, 16, 8);
        // Plain colour is a texture of one white pixel, so every draw takes the same path.
        IndustryGl.white = IndustryGl.upload(null, 1, 1, new Uint8Array([255, 255, 255, 255]));
        gl.enable(gl.BLEND);
        gl.blendFuncSeparate(gl.SRC_ALPHA, gl.ONE_MINUS_SRC_ALPHA, gl.ONE, gl.ONE_MINUS_SRC_ALPHA);
        return true;
    },

    industry_gl_open__deps: ['$IndustryGl', '$IndustryGlPrepare'],
    industry_gl_open: function() {
        const canvas = Module['canvas'];
        const options = {alpha: false, antialias: false, premultipliedAlpha: false, depth: false, stencil: false};
        const gl = canvas.getContext('webgl2', options) || canvas.getContext('webgl', options);
        if (!gl) {
            return 0;
        }
        IndustryGl.gl = gl;
        if (!IndustryGlPrepare()) {
            return 0;
        }
        IndustryGl.textCanvas = document.createElement('canvas');
        IndustryGl.textContext = IndustryGl.textCanvas.getContext('2d', {willReadFrequently: false});
        return 1;
    },

    industry_gl_restore__deps: ['$IndustryGlPrepare'],
    industry_gl_restore: function() {
        return IndustryGlPrepare() ? 1 : 0;
    },

    industry_gl_clear__deps: ['$IndustryGl'],
    industry_gl_clear: function() {
        const gl = IndustryGl.gl;
        const canvas = Module['canvas'];
        gl.viewport(0, 0, canvas.width, canvas.height);
        gl.uniform2f(IndustryGl.screenUniform, canvas.width, canvas.height);
        gl.disable(gl.SCISSOR_TEST);
        gl.clearColor(0, 0, 0, 1);
        gl.clear(gl.COLOR_BUFFER_BIT);
    },

    industry_gl_clip__deps: ['$IndustryGl'],
    industry_gl_clip: function(x, y, width, height) {
        const gl = IndustryGl.gl;
        gl.enable(gl.SCISSOR_TEST);
        // Scissor boxes count from the bottom left.
        gl.scissor(x, Module['canvas'].height - y - height, Math.max(0, width), Math.max(0, height));
    },

    industry_gl_texture__deps: ['$IndustryGl'],
    industry_gl_texture: function(rgba, width, height) {
        const pixels = HEAPU8.subarray(rgba, rgba + width * height * 4);
        return IndustryGl.add(IndustryGl.upload(null, width, height, pixels));
    },

    industry_gl_free__deps: ['$IndustryGl'],
    industry_gl_free: function(id) {
        if (id > 0 && IndustryGl.textures[id]) {
            IndustryGl.gl.deleteTexture(IndustryGl.textures[id]);
            IndustryGl.textures[id] = null;
            IndustryGl.freeIds.push(id);
        }
    },

    industry_gl_draw__deps: ['$IndustryGl'],
    industry_gl_draw: function(id, vertices, vertexCount, indices, indexCount, r, g, b, a) {
        const gl = IndustryGl.gl;
        gl.bindTexture(gl.TEXTURE_2D, id > 0 ? IndustryGl.textures[id] : IndustryGl.white);
        gl.uniform4f(IndustryGl.colorUniform, r / 255, g / 255, b / 255, a / 255);
        gl.bufferData(gl.ARRAY_BUFFER, HEAPF32.subarray(vertices >> 2, (vertices >> 2) + vertexCount * 4),
                      gl.STREAM_DRAW);
        // One scratch array, grown as needed, spares a new one per draw.
        if (IndustryGl.indexScratch === null || IndustryGl.indexScratch.length < indexCount) {
            const grown = IndustryGl.indexScratch === null ? 0 : 2 * IndustryGl.indexScratch.length;
            IndustryGl.indexScratch = new Uint16Array(Math.max(indexCount, grown));
        }
        const scratch = IndustryGl.indexScratch;
        scratch.set(HEAP32.subarray(indices >> 2, (indices >> 2) + indexCount));
        gl.bufferData(gl.ELEMENT_ARRAY_BUFFER, scratch.subarray(0, indexCount), gl.STREAM_DRAW);
        gl.drawElements(gl.TRIANGLES, indexCount, gl.UNSIGNED_SHORT, 0);
    },

    // Text broken into lines at the spaces where the next word would pass the width (a word wider
    // than it has a line of its own), with each line's width; measured and rendered alike.
    $IndustryText: {
        layout: function(context, text, pixelSize, bold, wrapWidth) {
            const font = (bold ? 'bold ' : '') + pixelSize + 'px "DejaVu Sans", sans-serif';
            context.font = font;
            const lines = [];
            for (const paragraph of text.split('\n')) {
                let line = '';
                for (const word of paragraph.split(' ')) {
                    const tried = line === '' ? word : line + ' ' + word;
                    if (wrapWidth > 0 && line !== '' && context.measureText(tried).width > wrapWidth) {
                        lines.push(line);
                        line = word;
                    } else {
                        line = tried;
                    }
                }
                lines.push(line);
            }
            const widths = lines.map(function(line) { return Math.ceil(context.measureText(line).width); });
            const lineHeight = Math.ceil(pixelSize * 1.17);
            return {
                font: font,
                lines: lines,
                widths: widths,
                lineHeight: lineHeight,
                width: Math.max(1, Math.max.apply(null, widths)),
                height: lineHeight * lines.length,
            };
        },
    },

    // Writes the width and height in pixels that industry_text would render the text at to size[0],
    // size[1], without rendering it.
    industry_text_size__deps: ['$IndustryGl', '$IndustryText'],
    industry_text_size: function(textPointer, pixelSize, bold, wrapWidth, size) {
        const layout = IndustryText.layout(IndustryGl.textContext, UTF8ToString(textPointer), pixelSize, bold,
                                           wrapWidth);
        HEAP32[size >> 2] = layout.width;
        HEAP32[(size >> 2) + 1] = layout.height;
    },

    // Renders white text into a texture; writes its width and height in pixels to size[0], size[1].
    industry_text__deps: ['$IndustryGl', '$IndustryText'],
    industry_text: function(textPointer, pixelSize, bold, align, wrapWidth, size) {
        const context = IndustryGl.textContext;
        const layout = IndustryText.layout(context, UTF8ToString(textPointer), pixelSize, bold, wrapWidth);
        const width = layout.width;
        const height = layout.height;
        const canvas = IndustryGl.textCanvas;
        canvas.width = width;
        canvas.height = height;
        context.font = layout.font;  // a resized canvas forgets its state
        context.fillStyle = '#fff';
        context.textBaseline = 'middle';
        layout.lines.forEach(function(line, i) {
            const x = align === 0 ? 0 : align === 2 ? width - layout.widths[i] : (width - layout.widths[i]) / 2;
            context.fillText(line, x, layout.lineHeight * (i + 0.5));
        });
        HEAP32[size >> 2] = width;
        HEAP32[(size >> 2) + 1] = height;
        return IndustryGl.add(IndustryGl.upload(canvas, width, height, null));
    },

    $IndustryAudio: {
        context: null,
        buffers: [null],
        voices: [null],
        freeVoices: [],
    },

    // Whether the page has an audio context running; browsers start one only after the first touch.
    industry_audio_ready__deps: ['$IndustryAudio'],
    industry_audio_ready: function() {
        if (!IndustryAudio.context && Module['audioContext']) {
            IndustryAudio.context = Module['audioContext'];
        }
        return IndustryAudio.context && IndustryAudio.context.state === 'running' ? 1 : 0;
    },

    industry_audio_clip__deps: ['$IndustryAudio'],
    industry_audio_clip: function(samples, count, rate) {
        const context = IndustryAudio.context;
        const buffer = context.createBuffer(1, Math.max(1, count), rate);
        const channel = buffer.getChannelData(0);
        const source = HEAP16.subarray(samples >> 1, (samples >> 1) + count);
        for (let i = 0; i < count; ++i) {
            channel[i] = source[i] / 32768;
        }
        IndustryAudio.buffers.push(buffer);
        return IndustryAudio.buffers.length - 1;
    },

    industry_audio_forget_clip__deps: ['$IndustryAudio'],
    industry_audio_forget_clip: function(clip) {
        IndustryAudio.buffers[clip] = null;  // a node still playing it keeps it until it ends
    },

    industry_audio_play__deps: ['$IndustryAudio'],
    industry_audio_play: function(clip, volume, pitch, loop, offset) {
        const context = IndustryAudio.context;
        const node = context.createBufferSource();
        node.buffer = IndustryAudio.buffers[clip];
        node.loop = !!loop;
        node.playbackRate.value = pitch;
        const gain = context.createGain();
        gain.gain.value = volume;
        node.connect(gain).connect(context.destination);
        node.start(0, offset);
        const id = IndustryAudio.freeVoices.length > 0 ? IndustryAudio.freeVoices.pop() : IndustryAudio.voices.length;
        IndustryAudio.voices[id] = {node: node, gain: gain};
        return id;
    },

    industry_audio_volume__deps: ['$IndustryAudio'],
    industry_audio_volume: function(voice, volume) {
        const playing = IndustryAudio.voices[voice];
        if (playing && playing.gain.gain.value !== volume) {
            playing.gain.gain.value = volume;
        }
    },

    industry_audio_stop__deps: ['$IndustryAudio'],
    industry_audio_stop: function(voice) {
        const playing = IndustryAudio.voices[voice];
        if (playing) {
            try {
                playing.node.stop();
            } catch (ended) {
                // already over
            }
            playing.gain.disconnect();
            IndustryAudio.voices[voice] = null;
            IndustryAudio.freeVoices.push(voice);
        }
    },

    $IndustryStorage: {
        folder: '',
        database: null,  // IDBFS's own database for the folder, so that a mount reads back what we write
        busy: false,
    },

    // Writes the data folder's files to IndexedDB in one transaction, started before this returns (a
    // page being closed still gets it under way) and in the entries IDBFS reads at the next mount. The
    // frame loop waits while it is under way.
    industry_storage_sync__deps: ['$IndustryStorage'],
    industry_storage_sync: function() {
        const database = IndustryStorage.database;
        if (!database) {
            return;
        }
        const folder = IndustryStorage.folder;
        let transaction;
        try {
            transaction = database.transaction(['FILE_DATA'], 'readwrite');
        } catch (error) {
            IndustryStorage.database = null;
            Module['storageRefused'](String(error));
            return;
        }
        const store = transaction.objectStore('FILE_DATA');
        const kept = new Set();
        for (const name of FS.readdir(folder)) {
            const file = folder + '/' + name;
            const stat = FS.stat(file);
            if (FS.isFile(stat.mode)) {
                store.put({timestamp: stat.mtime, mode: stat.mode, contents: FS.readFile(file)}, file);
                kept.add(file);
            }
        }
        // Files gone from the folder (a save's temporary file, say) go from IndexedDB too.
        const keys = store.getAllKeys(IDBKeyRange.bound(folder + '/', folder + '/\uffff'));
        keys.onsuccess = function() {
            for (const key of keys.result) {
                if (!kept.has(key)) {
                    store.delete(key);
                }
            }
        };
        IndustryStorage.busy = true;
        transaction.oncomplete = function() {
            IndustryStorage.busy = false;
        };
        transaction.onerror = transaction.onabort = function() {
            IndustryStorage.busy = false;
            IndustryStorage.database = null;
            Module['storageRefused'](String(transaction.error));
        };
    },

    industry_storage_busy__deps: ['$IndustryStorage'],
    industry_storage_busy: function() {
        return IndustryStorage.busy ? 1 : 0;
    },

    // Mounts the data folder on IndexedDB and reads back what it holds, then calls ready(persistent).
    industry_storage_mount__deps: ['$IndustryStorage', '$IDBFS'],
    industry_storage_mount: function(folderPointer, ready) {
        const folder = UTF8ToString(folderPointer);
        const done = function(persistent) {
            {{{ makeDynCall('vi', 'ready') }}}(persistent ? 1 : 0);
        };
        IndustryStorage.folder = folder;
        FS.mkdir(folder);
        if (typeof indexedDB === 'undefined') {
            Module['storageRefused']('no IndexedDB');
            done(false);
            return;
        }
        FS.mount(IDBFS, {}, folder);
        FS.syncfs(true, function(error) {
            IndustryStorage.database = error ? null : IDBFS.dbs[folder] || null;
            if (error || !IndustryStorage.database) {
                Module['storageRefused'](String(error || 'no database'));
            }
            done(IndustryStorage.database !== null);
        });
    },

    // Once the save just written is in IndexedDB, and the player has had a moment to read the game's
    // answer, the page loads again, so that the game starts from it. A page that keeps no storage would
    // lose it with the reload: it plays on.
    industry_restart_when_stored__deps: ['$IndustryStorage'],
    industry_restart_when_stored: function() {
        const restart = function() {
            if (IndustryStorage.busy) {
                setTimeout(restart, 50);
            } else if (IndustryStorage.database) {
                setTimeout(function() { location.reload(); }, 1000);
            }
        };
        restart();
    },

    // A file for the player to keep: the bytes as a download of that name.
    industry_file_give: function(bytes, size, namePointer) {
        try {
            const link = document.createElement('a');
            link.href = URL.createObjectURL(new Blob([HEAPU8.slice(bytes, bytes + size)],
                                                     {type: 'application/octet-stream'}));
            link.download = UTF8ToString(namePointer);
            link.style.display = 'none';
            document.body.appendChild(link);
            link.click();
            link.remove();
            // Some browsers lose a download whose address goes at once.
            setTimeout(function() { URL.revokeObjectURL(link.href); }, 60000);
            return 1;
        } catch (error) {
            console.warn('No download: ' + error);
            return 0;
        }
    },

    $IndustryPicker: {
        input: null,  // the picker waiting for the player, if any
    },

    // Asks the player for a file with the page's picker. A file larger than maxBytes is refused unread;
    // another is read whole into the room the game gives it (industry_file_room), and the game is told
    // how the pick went (industry_file_picked: 0 read, 1 too large, 2 unreadable). A picker closed with
    // no file tells the game nothing.
    industry_file_take__deps: ['$IndustryPicker'],
    industry_file_take: function(maxBytes) {
        if (IndustryPicker.input) {
            IndustryPicker.input.remove();
        }
        const input = document.createElement('input');
        input.type = 'file';
        input.style.display = 'none';
        IndustryPicker.input = input;
        const done = function() {
            input.remove();
            if (IndustryPicker.input === input) {
                IndustryPicker.input = null;
            }
        };
        const picked = function(pick, size) {
            Module['_industry_file_picked'](pick, size);
        };
        input.addEventListener('cancel', done);
        input.addEventListener('change', function() {
            const file = input.files && input.files[0];
            done();
            if (!file) {
                return;
            }
            if (file.size > maxBytes) {
                picked(1, 0);
                return;
            }
            file.arrayBuffer().then(function(buffer) {
                if (buffer.byteLength > maxBytes) {  // it grew since it was picked
                    picked(1, 0);
                    return;
                }
                if (buffer.byteLength > 0) {
                    const room = Module['_industry_file_room'](buffer.byteLength);
                    if (!room) {
                        return;  // the game no longer waits for it
                    }
                    HEAPU8.set(new Uint8Array(buffer), room);  // the heap as it is after the room was made
                }
                picked(0, buffer.byteLength);
            }, function() {
                picked(2, 0);
            });
        });
        document.body.appendChild(input);
        input.click();
    },

    industry_canvas_size: function(size) {
        const canvas = Module['canvas'];
        const insets = Module['safeInsets'];
        HEAP32[size >> 2] = canvas.width;
        HEAP32[(size >> 2) + 1] = canvas.height;
        HEAP32[(size >> 2) + 2] = insets.top;
        HEAP32[(size >> 2) + 3] = insets.bottom;
    },

    industry_design_size: function(width, height) {
        Module['designSize'](width, height);
    },

    industry_frame_drawn: function(stepSeconds, skippedSeconds, workMilliseconds, shown, framesPerSecond) {
        Module['frameDrawn'](stepSeconds, skippedSeconds, workMilliseconds, shown !== 0, framesPerSecond);
    },

    industry_milestone_shown: function(namePointer) {
        Module['milestoneShown'](UTF8ToString(namePointer));
    },
});

// The page side of the game: the canvas, pictures, text, sound, input, storage and the frame
// loop. The game itself (engine, controllers, scenes) is game.wasm; it calls MZ.* and the page
// calls its _mz_* functions. site.js (written by tools/build-web.sh) gives MZ_SITE; game.js
// comes right after this file and finds `Module` ready.
'use strict';
(() => {
  const site = globalThis.MZ_SITE;
  const MZ = (globalThis.MZ = {});
  const stage = document.getElementById('stage');
  const canvas = document.getElementById('game');
  const ctx = canvas.getContext('2d', { alpha: false });
  const bar = document.getElementById('bar');
  const barFill = document.getElementById('barfill');
  const noticeEl = document.getElementById('notice');
  const FONT = 'mzfont';
  let Module = null;
  let started = false;
  let tapped = false;  // the player has done something: no more reload onto a new version

  // ---- notices and the progress bar (the page's own, over the canvas) ----
  let noticeTimer = 0;
  function notice(text, seconds) {
    phrased(noticeEl, text);
    noticeEl.hidden = false;
    clearTimeout(noticeTimer);
    noticeTimer = setTimeout(() => { noticeEl.hidden = true; }, (seconds || 3) * 1000);
  }
  // Japanese sets no spaces: the chances to break a line are after punctuation and where a run
  // of hiragana (particles, endings) meets a word, so 「クリップボードに／コピーしました」.
  // The page's CSS (keep-all, strict) breaks there only, and inside a phrase only if it must.
  const HIRAGANA = /[\u3041-\u3096\u309d\u309e]/;
  const CLOSING = /[、。，．！？!?」』）)\]：:・…]/;
  const NO_START = /[、。，．！？!?」』）)\]：:・…ー\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u30a1\u30a3\u30a5\u30a7\u30a9\u30c3\u30e3\u30e5\u30e7]/;
  function phrased(el, text) {
    el.textContent = '';
    const chars = Array.from(String(text));
    let run = '';
    for (let i = 0; i < chars.length; i++) {
      const c = chars[i], next = chars[i + 1];
      run += c;
      if (next && !NO_START.test(next) && /\S/.test(next) &&
          (CLOSING.test(c) || (HIRAGANA.test(c) && !HIRAGANA.test(next)))) {
        el.append(run, document.createElement('wbr'));
        run = '';
      }
    }
    el.append(run);
  }
  MZ.notice = notice;
  let barShown = false, barTimer = 0;
  function progress(done, total) {
    barFill.style.width = Math.round((100 * done) / Math.max(1, total)) + '%';
    if (done >= total) {
      clearTimeout(barTimer);
      barTimer = 0;
      bar.hidden = true;
      barShown = false;
    } else if (!barShown && !barTimer) {
      // Only a wait that lasts gets a bar: from the cache the title comes at once.
      barTimer = setTimeout(() => { barTimer = 0; bar.hidden = false; barShown = true; }, 150);
    }
  }
  // The game cannot go on: said in Japanese (with the detail for whoever reports it), and a
  // way forward, never a black page or a bar that does not end.
  MZ.fail = (message) => {
    console.error('mizunagi: ' + message);
    globalThis.mzGate('ゲームを続けられませんでした。\n' + message, '再読み込み', () => location.reload());
  };

  // ---- pictures ----
  const pics = { ids: new Map(), img: [], w: [], h: [], opaque: [], uniform: [], waiting: new Map(),
    tries: [] };  // failed requests of a picture, so that it is asked for again later, not every frame
  // What the pixels allow comes with the site (found by the build): one colour throughout
  // (drawn as a fill, as the desktop does), or large and without a transparent pixel (what lies
  // under it is not drawn).
  const opaqueNames = new Set(site.opaque || []);
  const uniformColours = new Map(Object.entries(site.uniform || {}));
  // The page's poster (index.html) is already on its way: it is that picture, not a second fetch.
  const poster = document.getElementById('poster');
  function posterFor(name) { return poster && poster.dataset.picture === name ? poster : null; }
  // The canvas over it shows once the poster has been on the screen (a picture never painted is
  // no page's largest paint), two frames after it loaded. The poster stays in the page, under the
  // canvas: a picture taken out would no longer count as the largest paint.
  const posterShown = !poster ? Promise.resolve() : new Promise((resolve) => {
    const frames = () => requestAnimationFrame(() => requestAnimationFrame(resolve));
    if (poster.complete) frames();
    else { poster.addEventListener('load', frames); poster.addEventListener('error', resolve); }
  });
  function showCanvas() { posterShown.then(() => canvas.classList.remove('waiting')); }
  function loadPicture(name, retrying) {
    let id = pics.ids.get(name);
    if (id === undefined) {
      id = pics.img.length;
      pics.ids.set(name, id);
      pics.img.push(null);
      pics.w.push(0);
      pics.h.push(0);
      pics.opaque[id] = opaqueNames.has(name);
      pics.uniform[id] = uniformColours.has(name) ? uniformColours.get(name) : -1;
    }
    if (pics.img[id] || pics.waiting.has(id)) return pics.waiting.get(id) || Promise.resolve();
    if (pics.tries[id] && !retrying) return Promise.resolve();  // its next try is on a timer
    const own = retrying ? null : posterFor(name);
    const img = own || new Image();
    img.decoding = 'async';
    const p = new Promise((resolve) => {
      img.onload = () => {
        const done = () => {
          pics.img[id] = img;
          pics.w[id] = img.naturalWidth;
          pics.h[id] = img.naturalHeight;
          pics.waiting.delete(id);
          if (started) { Module._mz_redraw(); redrawSoon(); }
          resolve();
        };
        img.decode ? img.decode().then(done, done) : done();
      };
      img.onerror = () => {
        pics.waiting.delete(id);
        // Again after 0.5, 1, 2 ... 30 s: a dropped connection comes back, a lasting 404 costs little.
        const n = (pics.tries[id] = (pics.tries[id] || 0) + 1);
        console.error('mizunagi: no picture ' + name + ' (try ' + n + ')');
        setTimeout(() => loadPicture(name, true), Math.min(30000, 250 * 2 ** n));
        if (started) wake();
        resolve();
      };
    });
    pics.waiting.set(id, p);
    if (!own) img.src = 'images/' + name + '.' + (site.pictureExt || 'png');
    else if (img.complete) (img.naturalWidth ? img.onload : img.onerror)();
    return p;
  }
  function loadPictures(names, onStep) {
    let n = 0;
    return Promise.all(names.map((name) => loadPicture(name).then(() => onStep && onStep(++n))));
  }
  function scenePictures(scene) {
    return (site.scenes[scene] || []).concat(site.common);
  }
  // What the scene shows when it starts (found by the build); the rest, the house ads' too (an
  // ad never holds up the game), can come while it shows.
  function shownPictures(scene) {
    return (site.shown && site.shown[scene]) || scenePictures(scene);
  }
  function havePicture(name) {
    const id = pics.ids.get(name);
    return id !== undefined && !!pics.img[id];
  }
  // A scene starts once its pictures are here. One that cannot be had holds it back only for a
  // while: the scene then goes on without it (and it is drawn when a later try brings it).
  const SCENE_WAIT_FAILED = 5000, SCENE_WAIT_MOST = 20000;
  const preparing = new Map();  // scene -> when its wait began
  MZ.prepareScene = (scene) => {
    const names = scenePictures(scene);
    const have = havePicture;
    if (names.every(have)) { preparing.delete(scene); return true; }
    const now = performance.now();
    if (!preparing.has(scene)) {
      preparing.set(scene, now);
      const total = names.length;
      progress(0, total);
      loadPictures(names, (n) => progress(n, total)).then(() => wake());
      return false;
    }
    const waited = now - preparing.get(scene);
    const tried = names.every((n) => have(n) || pics.tries[pics.ids.get(n)] > 0);
    if ((tried && waited >= SCENE_WAIT_FAILED) || waited >= SCENE_WAIT_MOST) {
      console.error('mizunagi: ' + scene + ' starts without ' + names.filter((n) => !have(n)).join(', '));
      preparing.delete(scene);
      progress(1, 1);
      return true;
    }
    return false;
  };

  // ---- drawing (Canvas 2D) ----
  const tints = new Map();  // "id|rgb" -> canvas, few and small
  function tinted(id, r, g, b) {
    const img = pics.img[id];
    if (r === 255 && g === 255 && b === 255) return img;
    const key = id + '|' + r + ',' + g + ',' + b;
    let c = tints.get(key);
    if (c) { tints.delete(key); tints.set(key, c); return c; }
    c = document.createElement('canvas');
    c.width = pics.w[id];
    c.height = pics.h[id];
    const x = c.getContext('2d');
    x.drawImage(img, 0, 0);
    x.globalCompositeOperation = 'multiply';
    x.fillStyle = 'rgb(' + r + ',' + g + ',' + b + ')';
    x.fillRect(0, 0, c.width, c.height);
    x.globalCompositeOperation = 'destination-in';
    x.drawImage(img, 0, 0);
    tints.set(key, c);
    if (tints.size > 24) tints.delete(tints.keys().next().value);
    return c;
  }
  const blocks = new Map();
  const measure = document.createElement('canvas').getContext('2d');
  let measureFont = '';
  function fontFor(ctx2, px) {
    const f = px + 'px ' + FONT;
    if (ctx2 === measure) {
      if (measureFont !== f) { measure.font = f; measureFont = f; }
    } else {
      ctx2.font = f;
    }
  }
  // The frame: one packed list of operations from the game (src/backends/web/PageDrawList.h).
  const utf8 = new TextDecoder();
  function color(bytes, at) {
    return 'rgba(' + bytes[at] + ',' + bytes[at + 1] + ',' + bytes[at + 2] + ',' + bytes[at + 3] / 255 + ')';
  }
  function defineBlock(id, w, h, px, outline, ascent, lines) {
    const c = document.createElement('canvas');
    c.width = w;
    c.height = h;
    blocks.set(id, c);
    if (!fontWhole) blockText.set(id, [px, outline, ascent, lines]);
    paintBlock(c, px, outline, ascent, lines);
  }
  function quad(src, cx, cy, w, h, angle, flags, alpha) {
    if (!src) return;
    ctx.globalAlpha = Math.min(1, alpha);
    if (flags & 2) {
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      const x0 = Math.round(cx - w / 2), x1 = Math.round(cx + w / 2);
      const y0 = Math.round(cy - h / 2), y1 = Math.round(cy + h / 2);
      if (x1 > x0 && y1 > y0) ctx.drawImage(src, x0, y0, x1 - x0, y1 - y0);
      return;
    }
    // Counter-clockwise in the game's y-up units is counter-clockwise on screen too.
    const t = (angle * Math.PI) / 180, c = Math.cos(t), s = Math.sin(t), f = flags & 1 ? -1 : 1;
    ctx.setTransform(c, -s, s * f, c * f, cx, cy);
    ctx.drawImage(src, -w / 2, -h / 2, w, h);
  }
  MZ.drawFrame = (bytes) => {
    const v = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    const n = bytes.length;
    let at = 0, clipped = false;
    const i32 = () => { const x = v.getInt32(at, true); at += 4; return x; };
    const f32 = () => { const x = v.getFloat32(at, true); at += 4; return x; };
    const u16 = () => { const x = v.getUint16(at, true); at += 2; return x; };
    const u8 = () => bytes[at++];
    const rgba = () => { const c = color(bytes, at); at += 4; return c; };
    const text = () => { const len = v.getUint32(at, true); at += 4; const s = utf8.decode(bytes.subarray(at, at + len)); at += len; return s; };
    try {
      while (at < n) {
        const op = u8();
        if (op === 1) {  // begin
          const w = i32(), h = i32(), cx = i32(), cy = i32(), cw = i32(), ch = i32(), clear = u8();
          ctx.setTransform(1, 0, 0, 1, 0, 0);
          ctx.globalAlpha = 1;
          if (clear) {
            ctx.fillStyle = '#000';
            ctx.fillRect(0, 0, w, h);
          }
          ctx.save();
          clipped = true;
          ctx.beginPath();
          ctx.rect(cx, cy, cw, ch);
          ctx.clip();
          ctx.imageSmoothingEnabled = true;
          ctx.imageSmoothingQuality = 'medium';
        } else if (op === 2) {  // fill
          const x = f32(), y = f32(), w = f32(), h = f32();
          ctx.setTransform(1, 0, 0, 1, 0, 0);
          ctx.globalAlpha = 1;
          ctx.fillStyle = rgba();
          ctx.fillRect(x, y, w, h);
        } else if (op === 3) {  // poly
          const p = [];
          for (let i = 0; i < 8; i++) p.push(f32());
          ctx.setTransform(1, 0, 0, 1, 0, 0);
          ctx.globalAlpha = 1;
          ctx.fillStyle = rgba();
          ctx.beginPath();
          ctx.moveTo(p[0], p[1]); ctx.lineTo(p[2], p[3]); ctx.lineTo(p[4], p[5]); ctx.lineTo(p[6], p[7]);
          ctx.closePath();
          ctx.fill();
        } else if (op === 4 || op === 5) {  // picture, text block
          const id = i32(), cx = f32(), cy = f32(), w = f32(), h = f32(), angle = f32(), flags = u8();
          const r = bytes[at], g = bytes[at + 1], b = bytes[at + 2], a = bytes[at + 3] / 255;
          at += 4;
          const src = op === 4 ? (pics.img[id] ? tinted(id, r, g, b) : null) : blocks.get(id);
          quad(src, cx, cy, w, h, angle, flags, a);
        } else if (op === 6) {  // a new text block
          const id = i32(), w = u16(), h = u16(), px = u16(), outline = u16(), ascent = f32();
          const lines = [];
          for (let i = u16(); i > 0; i--) {
            const lx = f32(), ly = f32(), whole = text(), runs = [];
            for (let j = u16(); j > 0; j--) {
              const rx = f32(), fill = rgba();
              runs.push([rx, fill, text()]);
            }
            lines.push([lx, ly, whole, runs]);
          }
          defineBlock(id, w, h, px, outline, ascent, lines);
        } else if (op === 7) {
          const id = i32();
          blocks.delete(id);
          blockText.delete(id);
        } else {
          throw new Error('unknown draw operation ' + op);
        }
      }
    } finally {
      if (clipped) ctx.restore();
    }
  };
  // [id, w, h, opaque, uniform, pixel] of a picture; its first ask fetches it.
  MZ.picture = (name) => {
    let id = pics.ids.get(name);
    if (id === undefined || !pics.img[id]) {
      loadPicture(name);
      id = pics.ids.get(name);
    }
    const u = pics.uniform[id];
    const uniform = u !== undefined && u !== -1;
    return [id, pics.w[id] || 0, pics.h[id] || 0, pics.opaque[id] === true ? 1 : 0, uniform ? 1 : 0, uniform ? u | 0 : 0];
  };
  MZ.text = {
    advance(px, cp) {
      fontFor(measure, px);
      return measure.measureText(String.fromCodePoint(cp)).width;
    },
    runWidth(px, s) {
      fontFor(measure, px);
      return measure.measureText(s).width;
    },
  };
  // What each text block says, to paint it again when the whole font arrives.
  const blockText = new Map();
  let fontWhole = false;
  function paintBlock(c, px, outline, ascent, lines) {
    const x = c.getContext('2d');
    x.clearRect(0, 0, c.width, c.height);
    fontFor(x, px);
    x.textBaseline = 'alphabetic';
    for (const [lx, ly, whole, runs] of lines) {
      if (outline > 0 && whole) {
        x.lineJoin = 'round';
        x.lineWidth = outline * 2;
        x.strokeStyle = 'rgba(30,20,12,0.92)';
        x.strokeText(whole, lx, ly + ascent);
      }
      for (const [rx, color, text] of runs) {
        x.fillStyle = color;
        x.fillText(text, lx + rx, ly + ascent);
      }
    }
  }
  // The first frame has the font cut to the letters it shows; the whole face follows. A text drawn
  // before it came is painted again with it, in case a letter was missing from the cut.
  // A face that cannot be had holds nothing up: the cut and the system's face draw meanwhile.
  function loadFullFont() {
    if (!site.fontFull || site.fontFull === site.font) { fontWhole = true; return Promise.resolve(); }
    return new FontFace(FONT, 'url(' + site.fontFull + ')').load().then((f) => {
      document.fonts.add(f);
      fontWhole = true;
      for (const [id, [px, outline, ascent, lines]] of blockText) paintBlock(blocks.get(id), px, outline, ascent, lines);
      blockText.clear();
      if (started) { Module._mz_redraw(); redrawSoon(); }
    }, (e) => console.warn('mizunagi: font ' + site.fontFull + ': ' + e));
  }

  // ---- sound (Web Audio) ----
  const AC = globalThis.AudioContext || globalThis.webkitAudioContext;
  const audio = { ctx: null, unlocked: false, buffers: new Map(), loading: new Map(), voices: new Map(), next: 1,
    started: [] };  // the last clips that really sounded (for the tests)
  function audioContext() {
    if (!audio.ctx && AC) {
      try { audio.ctx = new AC(); } catch (e) { audio.ctx = null; }
    }
    return audio.ctx;
  }
  function loadClip(clip) {
    if (audio.buffers.has(clip) || audio.loading.has(clip)) return audio.loading.get(clip) || Promise.resolve();
    const ac = audioContext();
    if (!ac) return Promise.resolve();
    const p = fetch('sounds/' + clip + '.' + site.soundExt)
      .then((r) => (r.ok ? r.arrayBuffer() : Promise.reject(new Error(r.status))))
      .then((bytes) => new Promise((res, rej) => ac.decodeAudioData(bytes, res, rej)))
      .then((buf) => { audio.buffers.set(clip, buf); }, (e) => console.error('mizunagi: sound ' + clip + ': ' + e))
      .finally(() => audio.loading.delete(clip));
    audio.loading.set(clip, p);
    return p;
  }
  // Browsers let sound start only from a tap or a key. WebKit (every iPhone browser) counts
  // only the end of a touch, so the unlock runs in touchend/pointerup/keydown, before the tap
  // is handed to the game: the title's click on that very tap is heard.
  function unlockAudio() {
    const ac = audioContext();
    if (!ac || hidden) return;
    if (!audio.unlocked) {
      // Older iPhones open the output only for a sound started inside the gesture.
      try {
        const s = ac.createBufferSource();
        s.buffer = ac.createBuffer(1, 1, 22050);
        s.connect(ac.destination);
        s.start();
      } catch (e) { /* a context that cannot play stays silent */ }
    }
    if (!audio.unlocked || ac.state !== 'running') ac.resume().catch(() => {});
    audio.unlocked = true;
  }
  MZ.audio = {
    start(clip, volume, pitch) {
      const ac = audio.ctx;
      const buf = audio.buffers.get(clip);
      if (!ac || !audio.unlocked || hidden) return -1;
      if (!buf) { loadClip(clip); return -1; }
      const src = ac.createBufferSource();
      src.buffer = buf;
      src.playbackRate.value = pitch;
      const gain = ac.createGain();
      gain.gain.value = volume;
      src.connect(gain);
      gain.connect(ac.destination);
      const id = audio.next++;
      audio.voices.set(id, { src, gain });
      src.onended = () => audio.voices.delete(id);
      src.start();
      audio.started.push(clip);
      if (audio.started.length > 50) audio.started.shift();
      return id;
    },
    playing(id) { return audio.voices.has(id); },
    started: () => audio.started.slice(),
    state: () => (audio.ctx ? audio.ctx.state : 'none'),
    stop(id, fade) {
      const v = audio.voices.get(id);
      if (!v) return;
      audio.voices.delete(id);
      try {
        if (fade > 0) {
          const t = audio.ctx.currentTime;
          v.gain.gain.setValueAtTime(v.gain.gain.value, t);
          v.gain.gain.linearRampToValueAtTime(0, t + fade);
          v.src.stop(t + fade);
        } else {
          v.src.stop();
        }
      } catch (e) { /* already ended */ }
    },
    pause(p) {
      const ac = audio.ctx;
      if (!ac) return;
      if (p) ac.suspend().catch(() => {});
      else if (audio.unlocked) ac.resume().catch(() => {});
    },
  };

  // ---- stored settings: the browser's database, one strict transaction per batch ----
  // A transaction with strict durability completes only once the browser has it on disk, so a
  // change the game counts as stored outlives the browser being killed. Without the database
  // (blocked, very old browsers) local storage is used, as earlier versions did for all.
  const DB_NAME = 'mizunagi', PREFS = 'prefs', META = 'meta', OLD_PREFIX = 'mizunagi:';
  // Only entries named as the game names its keys are the game's; anything else is left alone.
  const gameKey = (k) => typeof k === 'string' && /^[A-Za-z0-9_.-]{1,64}$/.test(k);
  const goodValue = (v) => typeof v === 'string' && !v.includes('\0');
  const store = { kind: 'none', db: null, copy: [], ops: null, next: 1, open: new Map(), stopped: false };
  function asked(r) {
    return new Promise((res, rej) => { r.onsuccess = () => res(r.result); r.onerror = () => rej(r.error); });
  }
  function finished(tx) {
    return new Promise((res, rej) => {
      tx.oncomplete = () => res();
      tx.onabort = () => rej(tx.error || new DOMException('the write was abandoned', 'AbortError'));
    });
  }
  function openDb() {
    return new Promise((res, rej) => {
      const r = indexedDB.open(DB_NAME, 1);
      r.onupgradeneeded = () => {
        const db = r.result;
        if (!db.objectStoreNames.contains(PREFS)) db.createObjectStore(PREFS);
        if (!db.objectStoreNames.contains(META)) db.createObjectStore(META);
      };
      r.onsuccess = () => { r.result.onversionchange = () => r.result.close(); res(r.result); };
      r.onerror = () => rej(r.error);
      r.onblocked = () => rej(new Error('the database is blocked'));
    });
  }
  // The game's entries in local storage, each by its exact name.
  function oldEntries() {
    const out = new Map();
    try {
      const s = globalThis.localStorage;
      for (let i = 0; i < s.length; i++) {
        const k = s.key(i);
        if (!k || !k.startsWith(OLD_PREFIX)) continue;
        const name = k.slice(OLD_PREFIX.length), v = s.getItem(k);
        if (gameKey(name) && goodValue(v)) out.set(name, v);
      }
    } catch (e) { /* not readable: nothing to carry over */ }
    return out;
  }
  function localUsable() {
    try { return typeof globalThis.localStorage.length === 'number'; } catch (e) { return false; }
  }
  // Opening the database reads nothing of the save, so it starts with the page, beside the wait
  // for this tab's turn; the save is read once the turn has come.
  function openingDb() {
    const none = (e) => { console.warn('mizunagi: no database, settings go to local storage: ' + e); return null; };
    if (!globalThis.indexedDB) return Promise.resolve(null);
    try { return openDb().catch(none); } catch (e) { return Promise.resolve(none(e)); }
  }
  async function loadStore(opening) {
    const db = await opening;
    if (!db) {
      store.kind = localUsable() ? 'local' : 'none';
      store.copy = [...oldEntries()];
      return;
    }
    store.db = db;
    store.kind = 'db';
    const tx = db.transaction([PREFS, META], 'readonly');
    const [keys, values, carried] = await Promise.all([asked(tx.objectStore(PREFS).getAllKeys()),
      asked(tx.objectStore(PREFS).getAll()), asked(tx.objectStore(META).get('carried'))]);
    const copy = new Map();
    keys.forEach((k, i) => { if (gameKey(k) && goodValue(values[i])) copy.set(k, values[i]); });
    if (!carried) {
      // A save from before the database: carried over once; what the database holds is newer.
      const found = oldEntries();
      const old = [...found].filter(([k]) => !copy.has(k));
      for (const [k, v] of old) copy.set(k, v);
      try {
        const w = db.transaction([PREFS, META], 'readwrite', { durability: 'strict' });
        for (const [k, v] of old) w.objectStore(PREFS).put(v, k);
        w.objectStore(META).put(1, 'carried');
        // With nothing to carry (a first visit) the mark need not hold up the start: lost, the
        // next start looks again and finds nothing again.
        if (found.size > 0) {
          await finished(w);
          // Stored in the database now: local storage is no longer the save.
          try { for (const k of found.keys()) localStorage.removeItem(OLD_PREFIX + k); } catch (e) { /* kept, unread */ }
        }
      } catch (e) {
        // Kept where it was and carried again next time; this visit plays from it.
        console.warn('mizunagi: the save stays in local storage for now: ' + e);
      }
    }
    store.copy = [...copy];
  }
  function writeLocal(ops) {
    const before = [];
    try {
      for (const [k, v] of ops) {
        const name = OLD_PREFIX + k;
        before.push([name, localStorage.getItem(name)]);
        if (v === null) localStorage.removeItem(name);
        else localStorage.setItem(name, v);
      }
      return Promise.resolve();
    } catch (e) {
      // No transactions here: what was written is put back, so no batch stays in part.
      for (const [name, old] of before.reverse()) {
        try { if (old === null) localStorage.removeItem(name); else localStorage.setItem(name, old); } catch (e2) { /* as it is */ }
      }
      return Promise.reject(e);
    }
  }
  function writeDb(ops) {
    let tx = null;
    try {
      tx = store.db.transaction([PREFS], 'readwrite', { durability: 'strict' });
      const os = tx.objectStore(PREFS);
      for (const [k, v] of ops) {
        if (v === null) os.delete(k);
        else os.put(v, k);
      }
      return finished(tx);
    } catch (e) {
      if (tx) try { tx.abort(); } catch (e2) { /* already over */ }
      return Promise.reject(e);
    }
  }
  // 0 stored, 1 the storage is full, 2 it failed otherwise.
  function why(e) { return e && (e.name === 'QuotaExceededError' || e.code === 22) ? 1 : 2; }
  MZ.storage = {
    available: () => (store.kind === 'none' ? 0 : 1),
    count: () => store.copy.length,
    entry: (i, value) => store.copy[i][value ? 1 : 0],
    begin() { store.ops = []; },
    put(k, v) { store.ops.push([k, v]); },
    remove(k) { store.ops.push([k, null]); },
    commit() {
      const ops = store.ops;
      store.ops = null;
      // A tab that handed the game to another writes nothing more.
      if (store.kind === 'none' || store.stopped) return 0;
      const id = store.next++;
      const p = (store.kind === 'db' ? writeDb(ops) : writeLocal(ops)).then(() => 0, (e) => {
        console.warn('mizunagi: a save did not reach the storage: ' + e);
        return why(e);
      }).then((code) => {
        store.open.delete(id);
        Module._mz_storage_done(id, code);
        return code;
      });
      store.open.set(id, p);
      return id;
    },
    // Resolves once every transaction begun so far has finished.
    async idle() { while (store.open.size) await Promise.allSettled([...store.open.values()]); },
    kind: () => store.kind,
  };

  // ---- share and addresses ----
  let iconFile = null;
  function fetchIcon() {
    fetch('icon.png').then((r) => r.blob()).then((b) => { iconFile = new File([b], 'icon.png', { type: 'image/png' }); },
      () => {});
  }
  function copyText(text) {
    const done = () => notice('クリップボードにコピーしました');
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(text).then(done, () => notice('共有できませんでした'));
    } else {
      notice('共有できませんでした');
    }
  }
  MZ.share = (text, url) => {
    const whole = url && !text.includes(url) ? text + (text ? '\n' : '') + url : text;
    if (navigator.share) {
      const data = { text, url: url || undefined };
      if (iconFile && navigator.canShare && navigator.canShare({ files: [iconFile] })) data.files = [iconFile];
      navigator.share(data).catch((e) => { if (!e || e.name !== 'AbortError') copyText(whole); });
      return;
    }
    copyText(whole);
  };
  MZ.openUrl = (url) => {
    const w = window.open(url, '_blank');
    if (!w) { notice('ページを開けませんでした'); return; }  // a blocker said no
    try { w.opener = null; } catch (e) { /* the new page owns it already */ }
  };

  // ---- screen fit ----
  let dpr = 1;
  function fit() {
    dpr = window.devicePixelRatio || 1;
    const r = stage.getBoundingClientRect();
    const w = Math.max(1, Math.round(r.width * dpr)), h = Math.max(1, Math.round(r.height * dpr));
    if (canvas.width !== w || canvas.height !== h) {
      canvas.width = w;
      canvas.height = h;
    }
    if (started) { Module._mz_resize(w, h); wake(); }
    return [w, h];
  }
  let dprQuery = null;
  function watchDpr() {
    if (dprQuery) dprQuery.removeEventListener('change', onDpr);
    dprQuery = matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
    dprQuery.addEventListener('change', onDpr);
  }
  function onDpr() { fit(); watchDpr(); }
  window.addEventListener('resize', fit);
  if (window.visualViewport) window.visualViewport.addEventListener('resize', fit);
  window.addEventListener('orientationchange', () => setTimeout(fit, 50));
  // The safe-area insets can change without the window's size (a notch side turning, a status
  // bar coming in a home-screen start): the stage's own size decides.
  if (globalThis.ResizeObserver) new ResizeObserver(() => fit()).observe(stage);
  turnPrompt();

  // The prompt to hold a phone upright (shown by CSS) goes away for a tap, until the phone
  // is turned again.
  function turnPrompt() {
    const el = document.getElementById('turn');
    if (!el) return;
    const sideways = matchMedia('(orientation: landscape)');
    el.addEventListener('pointerup', () => el.classList.add('gone'));
    sideways.addEventListener('change', () => el.classList.remove('gone'));
  }

  // ---- input: taps and keys ----
  // The first scene starts with the pictures and the letters it shows; until the rest of its
  // pictures and the whole font are there, input waits (in order) as a scene change does,
  // showing the scene as it is.
  let held = null;
  function deliver(fn) {
    if (held) { held.push(fn); heldProgress(); return; }
    fn();
    wake();
  }
  let heldProgress = () => {};
  function holdInput(names, font) {
    if (!held) held = [];
    const total = names.length + 1;
    let n = 0;
    heldProgress = () => progress(n, total);
    const step = () => { n++; if (held.length) heldProgress(); };
    return Promise.all([loadPictures(names, step), font.then(step)]).then(() => {
      const queue = held;
      held = null;
      progress(1, 1);
      for (const fn of queue) fn();
      wake();
    });
  }
  let pointer = null;
  function canvasPoint(e) {
    const r = canvas.getBoundingClientRect();
    return [((e.clientX - r.left) * canvas.width) / r.width, ((e.clientY - r.top) * canvas.height) / r.height];
  }
  canvas.addEventListener('pointerdown', (e) => {
    e.preventDefault();
    tapped = true;
    if (!started || pointer !== null || (e.pointerType === 'mouse' && e.button !== 0)) return;
    pointer = e.pointerId;
    try { canvas.setPointerCapture(e.pointerId); } catch (err) { /* not capturable */ }
    const [x, y] = canvasPoint(e);
    deliver(() => Module._mz_pointer(1, x, y));
  });
  canvas.addEventListener('pointerup', (e) => {
    e.preventDefault();
    unlockAudio();
    if (pointer !== e.pointerId) return;
    pointer = null;
    const [x, y] = canvasPoint(e);
    deliver(() => Module._mz_pointer(0, x, y));
  });
  canvas.addEventListener('pointercancel', (e) => { if (pointer === e.pointerId) pointer = null; });
  document.addEventListener('touchend', unlockAudio);
  for (const type of ['contextmenu', 'dblclick', 'gesturestart', 'selectstart', 'dragstart'])
    document.addEventListener(type, (e) => e.preventDefault());
  document.addEventListener('touchmove', (e) => e.preventDefault(), { passive: false });
  // Key codes of mz_key (PageKey in src/backends/web/Page.h); Shift+Tab is 6.
  const keys = { ArrowLeft: 1, ArrowRight: 2, ArrowDown: 3, Escape: 4, Tab: 5, Enter: 7, ' ': 7 };
  window.addEventListener('keydown', (e) => {
    unlockAudio();
    tapped = true;
    if (!started || e.repeat || e.ctrlKey || e.metaKey || e.altKey) return;
    if (e.key === 'F11') {
      e.preventDefault();
      if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
      else document.documentElement.requestFullscreen().catch(() => {});
      return;
    }
    // A page control of its own (a notice's button) keeps its keys.
    if (e.target instanceof Element && e.target !== canvas && e.target.closest('button, a, input, select, textarea')) return;
    let code = keys[e.key] || 0;
    if (code === 5 && e.shiftKey) code = 6;
    const m = /^(?:Digit|Numpad)([1-6])$/.exec(e.code);
    if (m) code = 9 + Number(m[1]);
    if (!code) return;
    e.preventDefault();
    deliver(() => Module._mz_key(code));
  });

  // ---- the frame loop: full rate while something moves, 10 Hz when still, none when hidden ----
  let hidden = document.visibilityState === 'hidden';
  let last = 0, quiet = 0, raf = 0, timer = 0;
  function tick(now) {
    raf = 0;
    timer = 0;
    if (hidden || !started) return;
    const dt = Math.min(Math.max(0, (now - last) / 1000), 0.1);  // a stall must not jump timers ahead
    last = now;
    // Only motion keeps the full rate: a single redraw (a picture arrived, a timed change) is
    // drawn by this tick and needs no animation frames after it.
    const r = Module._mz_frame(dt);
    quiet = r & 2 ? 0 : quiet + 1;
    schedule();
  }
  function schedule() {
    if (hidden || !started || raf || timer) return;
    if (quiet > 30) timer = setTimeout(() => tick(performance.now()), 100);
    else raf = requestAnimationFrame(tick);
  }
  // Something to draw once (a picture or the font arrived): one tick now, not the full rate.
  function redrawSoon() {
    if (hidden || !started || raf) return;
    if (timer) clearTimeout(timer);
    timer = setTimeout(() => tick(performance.now()), 0);
  }
  function wake() {
    quiet = 0;
    if (timer) { clearTimeout(timer); timer = 0; }
    schedule();
  }
  function setHidden(h) {
    if (h === hidden) return;
    hidden = h;
    if (started) Module._mz_pause(h ? 1 : 0);
    if (h) {
      if (raf) cancelAnimationFrame(raf);
      if (timer) clearTimeout(timer);
      raf = timer = 0;
    } else {
      last = performance.now();  // no catching up after a pause
      wake();
    }
  }
  document.addEventListener('visibilitychange', () => setHidden(document.visibilityState === 'hidden'));
  window.addEventListener('pagehide', () => setHidden(true));
  window.addEventListener('pageshow', () => setHidden(document.visibilityState === 'hidden'));

  // ---- one game at a time: the tab that plays holds a lock ----
  // Two tabs playing would each write the lists they read at their start over the other's.
  // A second tab says so and offers to play here; then the first writes what it has, stops
  // and lets go, and only after that does this one read the save.
  const LOCK = 'mizunagi-game', TAKE = 'mizunagi-take-over';
  const tabs = globalThis.BroadcastChannel ? new BroadcastChannel('mizunagi-tabs') : null;
  let letGo = null, handedOver = false, leaving = false;
  window.addEventListener('pagehide', () => { leaving = true; });
  window.addEventListener('pageshow', () => { leaving = false; });
  function takeGame() {
    if (!navigator.locks) return Promise.resolve();
    return new Promise((resolve) => {
      const held = (lock) => {
        if (!lock) return null;
        resolve();
        return new Promise((r) => { letGo = r; });
      };
      // Taken by another tab; a page that is going away loses its lock too, and says nothing.
      const lost = (e) => { if (e && e.name === 'AbortError' && !leaving) stopHere(); };
      const playHere = async () => {
        document.getElementById('gate').hidden = true;
        if (tabs) {
          // The tab that plays answers once its writes are done; one frozen in the background
          // cannot answer, and cannot write either.
          await new Promise((r) => {
            const t = setTimeout(r, 3000);
            tabs.onmessage = (e) => { if (e.data === 'stopped') { clearTimeout(t); r(); } };
            tabs.postMessage('stop');
          });
          tabs.onmessage = onTabMessage;
        }
        navigator.locks.request(LOCK, { steal: true }, held).catch(lost);
      };
      let again = false;
      try { again = sessionStorage.getItem(TAKE) === '1'; sessionStorage.removeItem(TAKE); } catch (e) { /* none */ }
      if (again) { playHere(); return; }
      // The page a reload replaces may hold the lock a moment longer (seconds on a busy
      // phone): ask again for a while before saying another tab has it. No abort signal: an
      // abort racing the grant would reject a lock this tab holds and stop a game just begun.
      const until = Date.now() + 4000;
      const ask = () => navigator.locks.request(LOCK, { ifAvailable: true }, (lock) => {
        if (lock) return held(lock);
        if (Date.now() < until) setTimeout(ask, 200);
        else globalThis.mzGate('このゲームは\nほかのタブで開いています。\nここで遊ぶと、\nほかのタブのゲームは止まります。',
          'ここで遊ぶ', playHere);
        return null;
      }).catch(lost);
      ask();
    });
  }
  function stopHere() {
    if (handedOver) return;
    handedOver = true;
    store.stopped = true;
    if (started) Module._mz_pause(1);
    started = false;
    if (raf) cancelAnimationFrame(raf);
    if (timer) clearTimeout(timer);
    raf = timer = 0;
    globalThis.mzGate('ほかのタブで遊び始めたので、\nこのタブのゲームは止まりました。', 'ここで遊ぶ', () => {
      try { sessionStorage.setItem(TAKE, '1'); } catch (e) { /* asks once more after the reload */ }
      location.reload();
    });
  }
  async function onTabMessage(e) {
    if (e.data !== 'stop' || !letGo || handedOver) return;
    if (started) Module._mz_pause(1);  // the last changes go to the storage now
    stopHere();
    await MZ.storage.idle();
    letGo();
    tabs.postMessage('stopped');
  }
  if (tabs) tabs.onmessage = onTabMessage;

  // ---- start ----
  let runtimeReady, gameStarted = null;
  const whenStarted = new Promise((r) => { gameStarted = r; });
  async function boot() {
    const first = shownPictures('TitleScene');
    // The game itself weighs about as much as all the title's pictures together.
    const gameWeight = Math.max(1, first.length);
    const total = first.length + gameWeight + 1;
    let done = 0;
    const step = (n) => progress((done += typeof n === 'number' ? n : 1), total);
    progress(0, total);
    runtimeReady = new Promise((resolve) => {
      globalThis.Module = Module = {
        locateFile: (p) => p,
        print: (t) => console.log(t),
        printErr: (t) => console.warn(t),
        onRuntimeInitialized: resolve,
        onAbort: () => globalThis.mzMissing(),  // the game's code could not be had or run
      };
    });
    // Until the game runs, an error from its loader (a file that is not there) ends the wait.
    const loadError = (e) => {
      if (started || handedOver) return;
      console.error('mizunagi: start failed: ' + (e.message || (e.reason && e.reason.message) || e.reason));
      globalThis.mzMissing();
    };
    window.addEventListener('error', loadError);
    window.addEventListener('unhandledrejection', loadError);
    const font = new FontFace(FONT, 'url(' + site.font + ')');
    const mark = (name) => () => performance.mark('mizunagi-' + name);
    const fontReady = font.load().then((f) => { document.fonts.add(f); step(1); }).then(mark('font'));
    // The save is read only once this tab may play, and before the game starts.
    const opening = openingDb();
    const saveReady = takeGame().then(() => loadStore(opening)).then(mark('save'));
    if (navigator.storage && navigator.storage.persist) {
      // Kept under storage pressure rather than evicted with the save in it.
      navigator.storage.persisted().then((p) => p || navigator.storage.persist()).catch(() => {});
    }
    await Promise.all([runtimeReady.then(() => step(gameWeight)).then(mark('runtime')), fontReady,
      loadPictures(first, () => step(1)).then(mark('pictures')), saveReady]);
    window.removeEventListener('error', loadError);
    window.removeEventListener('unhandledrejection', loadError);
    if (handedOver) return;
    progress(1, 1);
    const [w, h] = fit();
    watchDpr();
    const m = site.fontMetrics;
    const code = Module._mz_start(w, h, m.ascent, m.descent, m.lineGap);
    if (code !== 0) return;
    // Loading the scene and drawing it are two tasks: neither holds the page for long.
    await new Promise((resolve) => setTimeout(resolve, 0));
    started = true;
    if (hidden) Module._mz_pause(1);
    Module._mz_frame(0);  // the title's first frame at once
    performance.mark('mizunagi-first-frame');
    showCanvas();
    MZ.started = true;
    gameStarted();
    last = performance.now();
    wake();
    // Input waits from now on; what it waits for is asked in the next task, so that setting up
    // the sound (tens of milliseconds on a slow phone) does not hold back the frame's paint.
    held = [];
    await new Promise((resolve) => setTimeout(resolve, 0));
    // The title's sounds right away, so the very first tap is heard.
    site.clips.filter((c) => c.startsWith('TITLE_')).forEach(loadClip);
    const wholeFont = loadFullFont();
    // The rest of the title (the story, the question) first, then what later scenes need.
    const rest = scenePictures('TitleScene').filter((n) => !first.includes(n));
    holdInput(rest, wholeFont).then(() => {
      fetchIcon();
      site.clips.forEach(loadClip);
      loadPictures(scenePictures('GameScene'));
    });
  }

  // What the test site's own script needs of the page (the players' site has no such script).
  MZ.page = { runtime: () => runtimeReady, whenStarted, started: () => started, canvas };

  // ---- the offline copy ----
  function ask(worker, message) {
    return new Promise((resolve) => {
      const ch = new MessageChannel();
      const t = setTimeout(() => resolve(null), 15000);
      ch.port1.onmessage = (e) => { clearTimeout(t); resolve(e.data); };
      worker.postMessage(message, [ch.port2]);
    });
  }
  MZ.offline = { missing: null };  // what the copy lacked and could not fetch (for the tests)
  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    const sw = navigator.serviceWorker;
    sw.register('sw.js').then(async (reg) => {
      if (!reg) return;  // a browser that blocks service workers may give no registration
      // A version fetched on an earlier visit takes over at this start, unless a page of this
      // one is open elsewhere; this page then starts again on it, before anything is played.
      if (reg.waiting && sw.controller && !tapped) {
        let reloading = false;
        sw.addEventListener('controllerchange', () => { if (!reloading) { reloading = true; location.reload(); } });
        // The page this one replaces (a reload) may still be on its way out: asked a few times.
        for (let i = 0; i < 12 && reg.waiting && !tapped; i++) {
          const answer = await ask(reg.waiting, 'take-over');
          if (answer && answer.alone) return;
          await new Promise((r) => setTimeout(r, 500));
        }
      }
      if (sw.controller) {
        const r = await ask(sw.controller, 'check');
        MZ.offline.missing = r ? r.missing : null;
        if (MZ.offline.missing && MZ.offline.missing.length)
          console.warn('mizunagi: the offline copy lacks ' + MZ.offline.missing.join(', '));
      }
      // A new version, if the site has one, is fetched while this one plays.
      setTimeout(() => reg.update().catch(() => {}), 2000);
    }, (e) => console.warn('mizunagi: no offline copy: ' + e));
  }
  boot().catch((e) => MZ.fail(String(e && e.message ? e.message : e)));
})();

// The phone flow, defined once and run by every engine's driver (drivers.mjs): what a player
// does on a phone, from the first tap on the title to the ending's buttons, plus the page's
// phone rules. Each step is a named test; a step the engine cannot run says why and is
// reported as skipped.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { countCanvasColours } from './page.mjs';

const stories = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../scripts');

export class Failure extends Error {}
export class Skip extends Error {}
export function check(cond, why) { if (!cond) throw new Failure(why); }
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function waitFor(page, fn, arg, what, ms = 20000) {
  const until = Date.now() + ms;
  for (;;) {
    const v = await page.run(fn, arg);
    if (v) return v;
    if (Date.now() > until) throw new Failure(`waited ${ms / 1000} s for ${what}`);
    await sleep(100);
  }
}
const find = (page, t, h, a) => page.run(([t2, h2, a2]) =>
  globalThis.mizunagiFindButton ? globalThis.mizunagiFindButton(t2, h2, a2) : null, [t, h, String(a)]);
// Taps, by touch, the button a player sees for target/handler/arg, where it really is.
async function tap(page, t, h, a) {
  const at = await waitFor(page, ([t2, h2, a2]) => globalThis.mizunagiFindButton(t2, h2, a2), [t, h, String(a)],
    `${t} ${h} ${a} to tap`, 8000);
  await page.tap(at.x, at.y);
  await sleep(60);
}
const started = (page) => waitFor(page, () => !!(globalThis.MZ && globalThis.MZ.started), null, 'the first frame');
// A wait for a scene that fails says what the page shows instead.
const scene = (page, name) => waitFor(page, (n) => globalThis.mizunagiState().scene === n, name, name, 30000)
  .catch(async (e) => {
    const shows = await page.run(() => {
      const g = document.getElementById('gate');
      return { scene: globalThis.mizunagiState().scene, gate: g && !g.hidden ? g.textContent.trim() : null };
    }).catch(() => null);
    throw new Failure(`${e.message}; the page shows ${JSON.stringify(shows)}`);
  });
// Game time runs `k` times faster (the long fades and the ending's story); 1 puts it back.
const warp = (page, k) => page.run((k2) => {
  const M = globalThis.Module;
  if (!M.__frame) M.__frame = M._mz_frame;
  const f = M.__frame;
  M._mz_frame = k2 === 1 ? f : (dt) => f(dt * k2);
}, k);
const colours = (page) => page.run(countCanvasColours);
// A digest of the canvas pixels around a page point (CSS pixels): what the player sees there.
const pixelsAt = (page, at) => page.run((p) => {
  const c = document.getElementById('game');
  const r = c.getBoundingClientRect(), k = c.width / r.width;
  const d = c.getContext('2d').getImageData(Math.round((p.x - r.left - 20) * k), Math.round((p.y - r.top - 20) * k),
    Math.round(40 * k), Math.round(40 * k)).data;
  let h = 2166136261, lit = 0;
  for (let i = 0; i < d.length; i += 4) {
    h = Math.imul(h ^ (d[i] >> 3), 16777619) ^ Math.imul(d[i + 1] >> 3, 31) ^ (d[i + 2] >> 3);
    if (d[i] + d[i + 1] + d[i + 2] > 60) lit++;
  }
  return { hash: h >>> 0, lit };
}, at);
// The page keeps the save in its database ('mizunagi', store 'prefs') where the browser has
// one, else in local storage under 'mizunagi:'; values are 'i:42' or 's:text'. These reach
// whichever holds it, as the page's next start reads it. The database is never created here:
// an empty one would keep the page from making its stores.
const SAVE_ACCESS = async ([op, prefs]) => {
  const known = indexedDB.databases ? (await indexedDB.databases()).some((d) => d.name === 'mizunagi') : false;
  const db = known && await new Promise((res, rej) => { const r = indexedDB.open('mizunagi'); r.onsuccess = () => res(r.result); r.onerror = () => rej(r.error); });
  if (db && db.objectStoreNames.contains('prefs')) {
    const tx = db.transaction(['prefs'], op === 'read' ? 'readonly' : 'readwrite');
    const os = tx.objectStore('prefs');
    const done = new Promise((res, rej) => { tx.oncomplete = res; tx.onabort = () => rej(tx.error); });
    let out = null;
    if (op === 'read') {
      const r = os.get(prefs);
      r.onsuccess = () => { out = r.result === undefined ? null : r.result; };
    } else {
      os.clear();
      for (const [k, v] of Object.entries(prefs)) os.put((typeof v === 'number' ? 'i:' : 's:') + v, k);
    }
    await done;
    db.close();
    return { where: 'database', value: out };
  }
  if (db) db.close();
  if (op === 'read') return { where: 'local storage', value: localStorage.getItem('mizunagi:' + prefs) };
  localStorage.clear();
  for (const [k, v] of Object.entries(prefs)) localStorage.setItem('mizunagi:' + k, (typeof v === 'number' ? 'i:' : 's:') + v);
  return { where: 'local storage', value: null };
};
const storeSave = (page, prefs) => page.run(SAVE_ACCESS, ['write', prefs]);
const storedPref = (page, key) => page.run(SAVE_ACCESS, ['read', key]);

export function phoneFlow({ url, server, outDir, engine }) {
  const steps = [];
  // A step marked alone needs only a started page, so it runs even after an earlier one failed.
  const step = (name, fn, alone = false) => steps.push({ name, fn, alone });
  const shot = (page, name) => page.shot(path.join(outDir, `${engine}-${name}.png`));
  const memo = {};
  // Page errors since the step began: each step answers for its own.
  const newErrors = async (page, since) => (await page.errors()).slice(since);

  step('title drawn, the page takes no gestures, installable as a home-screen app', async (page, can) => {
    await page.goto(url);
    await started(page);
    await sleep(300);
    const n = await colours(page);
    await shot(page, '1-title');
    check(n > 20, `the title canvas shows only ${n} colours`);
    const p = await page.run(async () => {
      const c = document.getElementById('game'), st = getComputedStyle(c), body = getComputedStyle(document.body);
      const menu = new MouseEvent('contextmenu', { bubbles: true, cancelable: true });
      c.dispatchEvent(menu);
      const meta = (n2) => { const m = document.querySelector(`meta[name="${n2}"]`); return m && m.content; };
      const icon = document.querySelector('link[rel="apple-touch-icon"]');
      const img = new Image();
      img.src = icon ? icon.href : '';
      const size = await img.decode().then(() => [img.naturalWidth, img.naturalHeight], () => null);
      // Engines without a touch callout drop the property from the parsed sheet: the source holds it.
      const css = Array.from(document.querySelectorAll('style')).map((s) => s.textContent).join('\n');
      return {
        canvas: [c.width, c.height], want: [Math.round(c.getBoundingClientRect().width * devicePixelRatio),
          Math.round(c.getBoundingClientRect().height * devicePixelRatio)],
        touch: st.touchAction, select: body.userSelect || body.webkitUserSelect, menu: menu.defaultPrevented,
        overscroll: getComputedStyle(document.documentElement).overscrollBehaviorY,
        callout: /-webkit-touch-callout:\s*none/.test(css),
        viewport: meta('viewport'), capable: meta('apple-mobile-web-app-capable'), mobile: meta('mobile-web-app-capable'),
        bar: meta('apple-mobile-web-app-status-bar-style'), title: meta('apple-mobile-web-app-title'), icon: size,
      };
    });
    check(p.canvas[0] === p.want[0] && p.canvas[1] === p.want[1], `canvas ${p.canvas} for a page of ${p.want} pixels`);
    check(p.touch === 'none' && p.select === 'none' && p.menu && p.overscroll === 'none' && p.callout,
      'the page still scrolls, bounces, selects or offers a long-press menu: ' + JSON.stringify(p));
    check(/viewport-fit=cover/.test(p.viewport), 'the viewport does not cover the notch area: ' + p.viewport);
    check(p.capable === 'yes' && p.mobile === 'yes' && p.bar === 'black-translucent' && p.title === '旅館からの脱出',
      'the home-screen app meta: ' + JSON.stringify(p));
    check(p.icon && p.icon[0] >= 180 && p.icon[0] === p.icon[1], `the home-screen icon is ${p.icon}`);
  });

  step('safe-area insets: the letterbox keeps the game clear of the notch and the home bar', async (page) => {
    const [top, bottom] = [47, 34];
    await page.insets(top, 0, bottom, 0);
    await sleep(400);
    const r = await page.run(() => {
      const c = document.getElementById('game').getBoundingClientRect();
      return { top: c.top, bottom: c.bottom, h: innerHeight, px: document.getElementById('game').height, dpr: devicePixelRatio,
        start: globalThis.mizunagiFindButton('TitleMgr', 'PushBtn', 'NEWGAME') };
    });
    await shot(page, '2-insets');
    check(r.top === top && r.bottom === r.h - bottom, `the game spans ${r.top}..${r.bottom} of ${r.h}, not ${top}..${r.h - bottom}`);
    check(r.px === Math.round((r.h - top - bottom) * r.dpr), `canvas ${r.px} pixels high after the insets`);
    check(r.start && r.start.y > top && r.start.y < r.h - bottom, `the start button at ${JSON.stringify(r.start)}`);
    check((await colours(page)) > 20, 'nothing drawn inside the insets');
    await page.insets(0, 0, 0, 0);
    await sleep(300);
  });

  step('sound: the first tap resumes the audio inside the touch\'s end and plays the click', async (page, can) => {
    await page.run(() => {
      const AC = globalThis.AudioContext || globalThis.webkitAudioContext;
      globalThis.__resumes = [];
      globalThis.__pointerTypes = [];
      document.getElementById('game').addEventListener('pointerup', (e) => globalThis.__pointerTypes.push(e.pointerType));
      const resume = AC.prototype.resume;
      AC.prototype.resume = function () { globalThis.__resumes.push(globalThis.event ? globalThis.event.type : 'none'); return resume.call(this); };
    });
    await tap(page, 'TitleMgr', 'PushBtn', 'NEWGAME');
    await sleep(800);
    const a = await page.run(() => ({ resumes: globalThis.__resumes, started: globalThis.MZ.audio.started() }));
    check(a.resumes.length > 0 && ['pointerup', 'touchend'].includes(a.resumes[0]),
      `the audio was resumed in ${JSON.stringify(a.resumes)}, not at the end of the first touch`);
    check(a.started[0] === 'TITLE_CLICK', `the first tap played ${JSON.stringify(a.started)}, not the title's click`);
    const errors = await page.errors();
    check(errors.length === 0, 'page errors: ' + errors.join('; '));
    await shot(page, '3-story');
  });

  step('sound: the audio output runs after the first tap', async (page, can) => {
    if (can.audio !== true) throw new Skip(can.audio);
    const state = await waitFor(page, () => globalThis.MZ.audio.state() === 'running' || null, null, 'the audio to run', 3000)
      .catch(() => page.run(() => globalThis.MZ.audio.state()));
    check(state === true, `after the first tap the audio is ${state}`);
  }, true);

  step('touch: the taps reach the game as touch pointer events', async (page, can) => {
    if (can.touch !== true) throw new Skip(can.touch);
    const types = await page.run(() => globalThis.__pointerTypes);
    check(types.length > 0 && types.every((t) => t === 'touch'), `the first tap arrived as ${JSON.stringify(types)}`);
  }, true);

  step('story skipped into the game; the teacup taken', async (page) => {
    await tap(page, 'TitleMgr', 'PushBtn', 'S_START');
    await scene(page, 'GameScene');
    await tap(page, 'GameMgr', 'PushRoomBtn', 'A_1');
    await tap(page, 'A_1', 'pushEvent', 'DOOR');
    await tap(page, 'A_1', 'pushEvent', 'YUNOMI');
    await sleep(400);
    await shot(page, '4-teacup');
    await tap(page, 'GameMgr', 'PushRootBtn', '5');
    const slot = await find(page, 'GameMgr', 'PushItemBtn', '0');
    check(slot, 'no first slot in the bar');
    const px = await pixelsAt(page, slot);
    check(px.lit > 50, 'the first slot of the bar is empty');
  });

  step('an item used: the coin from under the futon goes into the TV', async (page) => {
    await tap(page, 'GameMgr', 'PushRootBtn', '2');  // back to wall A
    await tap(page, 'GameMgr', 'PushRootBtn', '3');  // right: wall B
    await tap(page, 'GameMgr', 'PushRoomBtn', 'B_2');
    await tap(page, 'B_2', 'pushEvent', 'FUTON');
    await tap(page, 'B_2', 'pushEvent', '100YEN');
    await tap(page, 'GameMgr', 'PushRootBtn', '5');
    await tap(page, 'GameMgr', 'PushRootBtn', '2');  // back to wall B
    await tap(page, 'GameMgr', 'PushRootBtn', '1');  // left: wall A
    await tap(page, 'GameMgr', 'PushRoomBtn', 'A_1');
    await tap(page, 'GameMgr', 'PushRoomBtn', 'A_1_1');
    await tap(page, 'GameMgr', 'PushRoomBtn', 'A_1_1_1');
    await tap(page, 'GameMgr', 'PushItemBtn', '1');  // the coin selected
    await tap(page, 'A_1_1_1', 'pushEvent', 'COIN');
    check(!(await find(page, 'A_1_1', 'pushEvent', 'TV')), 'the TV is in view before the coin went in');
    await waitFor(page, () => globalThis.mizunagiFindButton('A_1_1', 'pushEvent', 'TV'), null, 'the coin to go in', 10000);
    await shot(page, '5-coin-used');
  });

  step('settings window opens and closes by touch', async (page) => {
    await tap(page, 'GameMgr', 'PushRootBtn', '4');
    await waitFor(page, () => globalThis.mizunagiFindButton('GameMgr', 'PushRootBtn', '6'), null, 'the settings window', 3000);
    await shot(page, '6-settings');
    await tap(page, 'GameMgr', 'PushRootBtn', '6');
    await sleep(300);
    check(!(await find(page, 'GameMgr', 'PushRootBtn', '6')), 'the settings window did not close');
    memo.slot = await find(page, 'GameMgr', 'PushItemBtn', '0');
    memo.before = await pixelsAt(page, memo.slot);
  });

  step('reload and 「つづきから」: the teacup is still in the bar', async (page) => {
    check(memo.before, 'nothing in the bar to compare');
    await page.reload();
    await started(page);
    await sleep(300);
    await tap(page, 'TitleMgr', 'PushBtn', 'LOADGAME');
    await scene(page, 'GameScene');
    await warp(page, 4);
    await sleep(1000);  // the fade-in
    await warp(page, 1);
    const after = await pixelsAt(page, memo.slot);
    await shot(page, '7-continued');
    const having = await storedPref(page, 'HAVING');
    check(having.value && having.value.includes('ITEM_YUNOMI'), `the ${having.where} holds the bar as ${having.value}`);
    // Every engine here has the database: the save must be there, not in the fallback.
    check(having.where === 'database', `the bar is kept in ${having.where}, not in the browser's database`);
    check(after.hash === memo.before.hash, `the first slot looks different after continuing (${after.lit} lit pixels, ${memo.before.lit} before)`);
  });

  step('offline: after one visit a reload without the server starts the game', async (page, can) => {
    if (can.serviceWorker !== true) throw new Skip(can.serviceWorker);
    const has = await page.run(() => 'serviceWorker' in navigator && window.isSecureContext);
    if (!has) throw new Skip(`${engine}'s headless mode offers no service worker to the page`);
    const since = (await page.errors()).length;
    await waitFor(page, async () => {
      const reg = await navigator.serviceWorker.getRegistration();
      return !!(reg && reg.active && reg.active.state === 'activated');
    }, null, 'the service worker to be active', 30000);
    await server.stop();
    try {
      await page.reload();
      await started(page);
      await sleep(300);
      const n = await colours(page);
      await shot(page, '8-offline');
      check(n > 20, `offline, the title shows only ${n} colours`);
      // The later scenes' pictures and sounds come from the offline copy too.
      await sleep(1500);
      const errors = await newErrors(page, since);
      check(errors.length === 0, `offline, ${errors.length} page errors: ` + errors.slice(0, 3).join('; '));
    } finally {
      await server.start();
    }
  });

  step('ending: the share and store buttons reach the share sheet and the store pages', async (page) => {
    // A run saved at the last door: both keys used, the entrance code entered.
    const since = (await page.errors()).length;
    await storeSave(page, { INIT: 1, GAME_TIME: 600, ITEM: '0,0,0,0,0,0,2,2,0,0,0,0,0,0',
      FLG: '0,0,0,0,0,0,0,0,0,0,1,0,0', HAVING: ',,,,,' });
    await page.reload();
    await started(page);
    await page.run(() => {
      globalThis.__shared = [];
      globalThis.__opened = [];
      Object.defineProperty(navigator, 'share', { configurable: true, value: (d) => { globalThis.__shared.push(d); return Promise.resolve(); } });
      Object.defineProperty(navigator, 'canShare', { configurable: true, value: () => false });
      window.open = (u) => { globalThis.__opened.push(u); return {}; };
    });
    await tap(page, 'TitleMgr', 'PushBtn', 'LOADGAME');
    await scene(page, 'GameScene');
    await warp(page, 4);
    await tap(page, 'GameMgr', 'PushRootBtn', '1');  // left: wall D
    await tap(page, 'GameMgr', 'PushRoomBtn', 'I');
    await tap(page, 'GameMgr', 'PushRootBtn', '1');  // the entrance
    await tap(page, 'J', 'pushEvent', 'DOOR');
    await scene(page, 'EndingScene');
    await warp(page, 10);
    const until = Date.now() + 60000;
    while (!(await find(page, 'EndingMgr', 'pushBtn', 'SNS_TWEET'))) {
      check(Date.now() < until, 'the ending never came to its share window');
      const next = await find(page, 'EndingMgr', 'pushBtn', 'NEXT');
      if (next) await page.tap(next.x, next.y);
      await sleep(250);
    }
    await warp(page, 1);
    await shot(page, '9-ending-share');
    await tap(page, 'EndingMgr', 'pushBtn', 'SNS_TWEET');
    await tap(page, 'ReviewManager', 'Request', '*');
    await tap(page, 'EndingMgr', 'pushBtn', 'SNS_CLOSE');
    await tap(page, 'EndingMgr', 'pushBtn', 'REVIEW');
    await tap(page, 'EndingMgr', 'pushBtn', 'APP1');
    await tap(page, 'EndingMgr', 'pushBtn', 'TWEET');
    await sleep(200);
    await shot(page, '10-ending-last');
    const got = await page.run(() => ({ shared: globalThis.__shared.map((d) => d.text), opened: globalThis.__opened }));
    check(got.shared.length === 2 && got.shared.every((t) => /脱出成功/.test(t) && /10分/.test(t)),
      'the share buttons shared ' + JSON.stringify(got.shared));
    check(got.opened.length === 3 && got.opened.every((u) => /^https:\/\/play\.google\.com\/store\/apps\/details\?id=/.test(u)),
      'the store buttons opened ' + JSON.stringify(got.opened));
    const errors = await newErrors(page, since);
    check(errors.length === 0, `${errors.length} page errors: ` + errors.slice(0, 3).join('; '));
  });

  step('notices break lines between Japanese phrases, never inside a word', async (page) => {
    // [text, width of the notice's text in em, the lines wanted]
    const cases = [
      ['クリップボードにコピーしました', 10, ['クリップボードに', 'コピーしました']],
      ['進行を保存できませんでした。空き容量を確かめてください', 15, ['進行を保存できませんでした。', '空き容量を確かめてください']],
      ['ページを開けませんでした', 8.5, ['ページを', '開けませんでした']],
    ];
    for (const [text, em, want] of cases) {
      const lines = await page.run(([t, w]) => {
        const n = document.getElementById('notice');
        globalThis.MZ.notice(t, 60);
        n.style.boxSizing = 'content-box';
        n.style.width = w + 'em';
        const range = document.createRange(), out = [];
        let top = null;
        for (const node of n.childNodes) {
          if (node.nodeType !== 3) continue;
          for (let i = 0; i < node.length; i++) {
            range.setStart(node, i);
            range.setEnd(node, i + 1);
            const r = range.getBoundingClientRect();
            if (top === null || r.top > top + 4) { out.push(''); top = r.top; }
            out[out.length - 1] += node.data[i];
          }
        }
        return out;
      }, [text, em]);
      if (text === cases[0][0]) await shot(page, '11-notice');
      check(JSON.stringify(lines) === JSON.stringify(want), `「${text}」 in ${em} em broke as ${JSON.stringify(lines)}`);
    }
    await page.run(() => { const n = document.getElementById('notice'); n.hidden = true; n.style.width = ''; });
  }, true);

  step('script bridge: a write refused before a restart is gone after it, as on the desktop', async (page) => {
    await started(page);
    const text = fs.readFileSync(path.join(stories, 'save_refused_restart.txt'), 'utf8');
    const r = await page.run((t) => globalThis.mizunagiRunScript(t), text);
    check(r && r.exitCode === 0, 'save_refused_restart.txt: ' + (r ? `exit ${r.exitCode}: ${r.output.trim()}` : 'no answer'));
  }, true);

  step('landscape: a phone asks to be held upright over the letterboxed game; a desktop keeps the letterbox', async (page, can) => {
    await page.resize(844, 390);
    await sleep(500);
    const seen = await page.run(() => {
      const t = document.getElementById('turn');
      const r = t.getBoundingClientRect();
      return { shown: getComputedStyle(t).display !== 'none', text: t.textContent.trim(), w: r.width, h: r.height,
        picture: !!t.querySelector('svg'), coarse: matchMedia('(pointer: coarse)').matches, colours: 0 };
    });
    seen.colours = await colours(page);
    await shot(page, '12-landscape');
    check(seen.colours > 5, 'the game is not drawn behind the prompt');
    if (seen.coarse) {
      check(seen.shown && seen.text === '縦向きでお遊びください' && seen.picture && seen.w >= 800,
        'a phone held sideways shows no prompt: ' + JSON.stringify(seen));
      await page.tap(422, 195);
      await sleep(200);
      check(await page.run(() => getComputedStyle(document.getElementById('turn')).display === 'none'),
        'a tap does not put the prompt away');
    } else {
      check(!seen.shown, 'a desktop window in landscape shows the prompt: ' + JSON.stringify(seen));
    }
    await page.resize(390, 844);
    await sleep(400);
    check(await page.run(() => getComputedStyle(document.getElementById('turn')).display === 'none'),
      'upright, the prompt is still shown');
  }, true);

  return steps;
}

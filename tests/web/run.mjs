// Browser tests of the web build: Playwright drives Debian's chromium against the test site in
// build-web/site-test (the players' site and the hooks these tests drive), served on this
// machine. Screenshots go to build-web/test-output/.
//   node tests/web/run.mjs [SITE_DIR] [OUT_DIR]      (MZ_WEB_ONLY=REGEX: only the tests it matches)
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { serve } from './serve.mjs';
import { chromiumPath, launchArgs, launchChromium, PHONE } from './config.mjs';
import { canvasColours, saved, started, stored } from './page.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, '../..');
const siteDir = path.resolve(process.argv[2] || path.join(repo, 'build-web/site-test'));
const outDir = path.resolve(process.argv[3] || path.join(repo, 'build-web/test-output'));
fs.mkdirSync(outDir, { recursive: true });

class Failure extends Error {}
function check(cond, why) { if (!cond) throw new Failure(why); }

// Taps, by touch, the button a player sees for target/handler/arg, where it really is.
async function touch(page, target, handler, arg) {
  let at = null;
  for (let i = 0; i < 50 && !at; i++) {
    at = await page.evaluate(([t, h, a]) => globalThis.mizunagiFindButton(t, h, a), [target, handler, arg]);
    if (!at) await page.waitForTimeout(100);
  }
  check(at, `no ${target} ${handler} ${arg} to tap`);
  await page.touchscreen.tap(at.x, at.y);
  await page.waitForTimeout(50);
}

// The page as the browser shows it when it goes to the background and back.
// A new game by touch: 「はじめから」, the story skipped, into the game scene.
async function newGame(page) {
  await touch(page, 'TitleMgr', 'PushBtn', 'NEWGAME');
  await touch(page, 'TitleMgr', 'PushBtn', 'S_START');
  await page.waitForFunction(() => globalThis.mizunagiState().scene === 'GameScene', null, { timeout: 20000 });
}

async function setVisible(page, visible) {
  await page.evaluate((v) => {
    Object.defineProperty(document, 'visibilityState', { value: v ? 'visible' : 'hidden', configurable: true });
    Object.defineProperty(document, 'hidden', { value: !v, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, visible);
}

async function shot(page, name) {
  await page.screenshot({ path: path.join(outDir, name + '.png') });
}

const tests = [];
function test(name, fn) { tests.push({ name, fn }); }

test('phone: title, new game, story skipped, teacup taken, reload, continue keeps it', async (browser, url) => {
  const ctx = await browser.newContext(PHONE);
  const page = await ctx.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(url);
  await started(page);
  await page.waitForTimeout(300);
  const colours = await canvasColours(page);
  await shot(page, 'phone-1-title');
  check(colours > 20, `the title canvas shows only ${colours} colours`);
  const fit = await page.evaluate(() => { const c = document.getElementById('game'); return [c.width, c.height]; });
  check(fit[0] === 1170 && fit[1] === 2532, `canvas is ${fit} pixels, not the phone's 1170 x 2532`);

  // The game takes no double-tap zoom, scroll, bounce, selection or long-press menu, while the
  // page leaves the browser's own zoom to the player.
  const page1 = await page.evaluate(() => {
    const c = document.getElementById('game');
    const menu = new MouseEvent('contextmenu', { bubbles: true, cancelable: true });
    c.dispatchEvent(menu);
    const st = getComputedStyle(c), body = getComputedStyle(document.body);
    return { touch: st.touchAction, select: body.userSelect || body.webkitUserSelect, menu: menu.defaultPrevented,
      overscroll: getComputedStyle(document.documentElement).overscrollBehaviorY,
      zoom: document.querySelector('meta[name=viewport]').content };
  });
  check(page1.touch === 'none' && page1.select === 'none' && page1.menu && page1.overscroll === 'none',
    'the page still reacts to gestures: ' + JSON.stringify(page1));
  check(!/user-scalable\s*=\s*(no|0)|maximum-scale/.test(page1.zoom), 'the page blocks zoom: ' + page1.zoom);

  await touch(page, 'TitleMgr', 'PushBtn', 'NEWGAME');
  await page.waitForTimeout(1000);
  // The first tap unlocked the sound and was heard.
  const heard = await page.evaluate(() => globalThis.MZ.audio.started());
  check(heard[0] === 'TITLE_CLICK', `the first tap played ${JSON.stringify(heard)}, not the title's click`);
  await shot(page, 'phone-2-story');
  await touch(page, 'TitleMgr', 'PushBtn', 'S_START');
  await page.waitForFunction(() => globalThis.mizunagiState().prefs.INIT === 1, null, { timeout: 20000 });
  // The fade, the game scene's pictures, its fade-in.
  await touch(page, 'GameMgr', 'PushRoomBtn', 'A_1');
  await touch(page, 'A_1', 'pushEvent', 'DOOR');
  await touch(page, 'A_1', 'pushEvent', 'YUNOMI');
  await page.waitForTimeout(400);
  await shot(page, 'phone-3-teacup');
  await saved(page);
  const having = (await stored(page)).HAVING;
  check(having && having.includes('ITEM_YUNOMI'), `the bar was not stored with the teacup: ${having}`);
  await touch(page, 'GameMgr', 'PushRootBtn', '5');
  await page.waitForTimeout(400);
  // The desktop's keys: Esc opens the settings and closes them again.
  const settingsOpen = () => page.evaluate(() => !!globalThis.mizunagiFindButton('GameMgr', 'PushRootBtn', '6'));
  await page.keyboard.press('Escape');
  await page.waitForTimeout(300);
  check(await settingsOpen(), 'Esc did not open the settings');
  await page.keyboard.press('Escape');
  await page.waitForTimeout(300);
  check(!(await settingsOpen()), 'Esc did not close the settings');
  // Keyboard play: Tab to the gear, Enter opens the settings, Tab to their close button,
  // Space closes them; the focus ring is then back on the gear.
  for (const k of ['Tab', 'Enter']) await page.keyboard.press(k);
  await page.waitForTimeout(300);
  check(await settingsOpen(), 'Tab and Enter did not open the settings');
  for (const k of ['Tab', ' ']) await page.keyboard.press(k);
  await page.waitForTimeout(300);
  check(!(await settingsOpen()), 'Tab and Space did not close the settings');
  await shot(page, 'phone-4-focus-ring');
  const slot = await page.evaluate(() => globalThis.mizunagiFindButton('GameMgr', 'PushItemBtn', '0'));
  check(slot, 'no first inventory slot');
  const clip = { x: slot.x - 25, y: slot.y - 25, width: 50, height: 50 };
  const before = await page.screenshot({ clip });
  await shot(page, 'phone-4-bar');

  await page.reload();
  await started(page);
  await page.waitForTimeout(300);
  await touch(page, 'TitleMgr', 'PushBtn', 'LOADGAME');
  await page.waitForFunction(() => globalThis.mizunagiFindButton('GameMgr', 'PushItemBtn', '0'), null,
    { timeout: 20000 });
  await page.waitForTimeout(2000);  // the fade-in
  const after = await page.screenshot({ clip });
  await shot(page, 'phone-5-continued');
  check(Buffer.compare(before, after) === 0, 'the first slot of the bar looks different after continuing');
  check(errors.length === 0, 'page errors: ' + errors.join('; '));
  await ctx.close();
});

// Faults of the browser's storage, made in the page before the game starts.
const STORAGE_FAULTS = [
  { name: 'the database is full', notice: /空き容量/, recovers: true, fault: () => {
    const put = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function (...a) {
      if (globalThis.__fault) throw new DOMException('full', 'QuotaExceededError');
      return put.apply(this, a);
    };
  } },
  { name: 'the database abandons the transaction', notice: /保存先が使えません/, recovers: true, fault: () => {
    const put = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function (...a) {
      const r = put.apply(this, a);
      if (globalThis.__fault) this.transaction.abort();
      return r;
    };
  } },
  { name: 'no database: local storage keeps the save', notice: null, local: true, fault: () => {
    IDBFactory.prototype.open = function () { throw new DOMException('no', 'SecurityError'); };
  } },
  { name: 'no storage at all', notice: /保存先が使えません/, fault: () => {
    IDBFactory.prototype.open = function () { throw new DOMException('no', 'SecurityError'); };
    Object.defineProperty(globalThis, 'localStorage', { get() { throw new DOMException('no', 'SecurityError'); } });
  } },
];

test('storage faults: the game says so once, plays on for the visit, and stores again once it can', async (browser, url) => {
  for (const c of STORAGE_FAULTS) {
    const ctx = await browser.newContext(PHONE);
    await ctx.addInitScript(c.fault);
    // Every write transaction is asked to be on disk when it completes.
    await ctx.addInitScript(() => {
      globalThis.__fault = true;
      globalThis.__modes = [];
      const tx = IDBDatabase.prototype.transaction;
      IDBDatabase.prototype.transaction = function (names, mode, opts) {
        if (mode === 'readwrite') globalThis.__modes.push(opts && opts.durability);
        return tx.call(this, names, mode, opts);
      };
    });
    const page = await ctx.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(e.message));
    await page.goto(url);
    await started(page);
    await touch(page, 'TitleMgr', 'PushBtn', 'NEWGAME');
    await page.waitForTimeout(300);
    const notice = await page.evaluate(() => globalThis.mizunagiState().save.notice);
    if (c.notice) {
      check(/保存できませんでした/.test(notice) && c.notice.test(notice), `${c.name}: the notice says ${JSON.stringify(notice)}`);
      await shot(page, 'storage-fault-' + STORAGE_FAULTS.indexOf(c));
    } else {
      check(!notice, `${c.name}: the notice says ${JSON.stringify(notice)}`);
    }
    await touch(page, 'TitleMgr', 'PushBtn', 'S_START');
    await page.waitForFunction(() => globalThis.mizunagiState().scene === 'GameScene', null, { timeout: 20000 });
    await touch(page, 'GameMgr', 'PushRoomBtn', 'A_1');
    await touch(page, 'A_1', 'pushEvent', 'DOOR');
    await touch(page, 'A_1', 'pushEvent', 'YUNOMI');
    await touch(page, 'GameMgr', 'PushRootBtn', '5');
    check(await page.evaluate(() => globalThis.mizunagiFindButton('GameMgr', 'PushItemBtn', '0')), `${c.name}: the bar is gone`);
    if (c.recovers) {
      // The fault passes: the page going to the background tries again, and the player is told.
      await page.evaluate(() => { globalThis.__fault = false; });
      await setVisible(page, false);
      await setVisible(page, true);
      await page.waitForFunction(() => /また保存できる/.test(globalThis.mizunagiState().save.notice), null, { timeout: 10000 });
      await saved(page);
      const having = (await stored(page)).HAVING;
      check(having && having.includes('ITEM_YUNOMI'), `${c.name}: after the fault the teacup was not stored: ${having}`);
    }
    if (c.local) {
      await page.waitForTimeout(300);
      const having = await page.evaluate(() => localStorage.getItem('mizunagi:HAVING'));
      check(having && having.includes('ITEM_YUNOMI'), `${c.name}: local storage holds ${having}`);
    }
    const modes = await page.evaluate(() => globalThis.__modes);
    check(modes.every((m) => m === 'strict'), `${c.name}: write transactions with durability ${modes}`);
    check(errors.length === 0, `${c.name}: page errors: ` + errors.join('; '));
    await ctx.close();
  }
});

// Chromium started by hand on a profile folder, so that the whole browser can be killed as a
// phone's system ends it (every process of it, at once, with no time to write anything).
async function startChromium(profile) {
  const proc = spawn(chromiumPath, [...launchArgs(), '--headless', '--remote-debugging-port=0',
    '--user-data-dir=' + profile, 'about:blank'], { detached: true, stdio: ['ignore', 'ignore', 'pipe'] });
  const ws = await new Promise((resolve, reject) => {
    let said = '';
    const t = setTimeout(() => reject(new Error('chromium did not start: ' + said)), 30000);
    proc.stderr.on('data', (d) => {
      said += d;
      const m = /DevTools listening on (ws:\/\/\S+)/.exec(said);
      if (m) { clearTimeout(t); resolve(m[1]); }
    });
    proc.on('exit', () => { clearTimeout(t); reject(new Error('chromium ended: ' + said)); });
  });
  const browser = await chromium.connectOverCDP(ws);
  const ctx = browser.contexts()[0];
  const page = ctx.pages()[0] || await ctx.newPage();
  const ended = new Promise((r) => proc.on('exit', r));
  return { page, kill: async () => { process.kill(-proc.pid, 'SIGKILL'); await ended; } };
}

// Clicks the button a player would tap (a browser started by hand has no touch screen).
async function click(page, target, handler, arg) {
  let at = null;
  for (let i = 0; i < 50 && !at; i++) {
    at = await page.evaluate(([t, h, a]) => globalThis.mizunagiFindButton(t, h, a), [target, handler, arg]);
    if (!at) await page.waitForTimeout(100);
  }
  check(at, `no ${target} ${handler} ${arg} to click`);
  await page.mouse.click(at.x, at.y);
  await page.waitForTimeout(50);
}

test('browser killed: a pickup the game counts as stored is there after the restart', async (_browser, url) => {
  const profile = fs.mkdtempSync(path.join(outDir, 'profile-'));
  let b = await startChromium(profile);
  try {
    await b.page.goto(url);
    await started(b.page);
    await click(b.page, 'TitleMgr', 'PushBtn', 'NEWGAME');
    await click(b.page, 'TitleMgr', 'PushBtn', 'S_START');
    await b.page.waitForFunction(() => globalThis.mizunagiState().scene === 'GameScene', null, { timeout: 20000 });
    await saved(b.page);
    const before = await stored(b.page);  // the save just before the teacup is taken
    check(before.INIT === 'i:1', `no game was stored: ${JSON.stringify(before)}`);
    const lost = [];
    for (const seconds of [0, 1, 2, 5]) {
      // Back to the save before the pickup, read by a fresh start.
      const now = await stored(b.page);
      await stored(b.page, [...Object.keys(now).filter((k) => !(k in before)).map((k) => [k, null]),
        ...Object.entries(before)]);
      await b.page.reload();
      await started(b.page);
      await click(b.page, 'TitleMgr', 'PushBtn', 'LOADGAME');
      await b.page.waitForFunction(() => globalThis.mizunagiState().scene === 'GameScene', null, { timeout: 20000 });
      await click(b.page, 'GameMgr', 'PushRoomBtn', 'A_1');
      await click(b.page, 'A_1', 'pushEvent', 'DOOR');
      await click(b.page, 'A_1', 'pushEvent', 'YUNOMI');
      // Time 0: the game counts the pickup as stored (its transaction has completed).
      await b.page.waitForFunction(() => {
        const st = globalThis.mizunagiState();
        return (st.prefs.HAVING || '').includes('ITEM_YUNOMI') && !st.save.unsaved;
      }, null, { polling: 1, timeout: 20000 });
      await new Promise((r) => setTimeout(r, seconds * 1000));
      await b.kill();
      b = await startChromium(profile);
      await b.page.goto(url);
      const having = (await stored(b.page)).HAVING || '';
      if (!having.includes('ITEM_YUNOMI')) lost.push(seconds);
    }
    console.log(`    killed 0, 1, 2, 5 s after the pickup was stored: lost at ${lost.length ? lost.join(', ') + ' s' : 'none'}`);
    check(lost.length === 0, `the teacup was lost when the browser was killed ${lost.join(', ')} s after the pickup`);
  } finally {
    await b.kill().catch(() => {});
    fs.rmSync(profile, { recursive: true, force: true });
  }
});

// A save as the game leaves it after the teacup is taken, in the stored form ("i:1", "s:...").
async function teacupSave(page) {
  const r = await page.evaluate((t) => globalThis.mizunagiRunScript(t), [
    'frames 1', 'tap TitleMgr PushBtn NEWGAME', 'wait 1', 'tap TitleMgr PushBtn S_START', 'wait 2.8',
    'goto A_1', 'tap A_1 pushEvent DOOR', 'tap A_1 pushEvent YUNOMI', 'tap GameMgr PushRootBtn 5', 'wait 1',
    'dump prefs', ''].join('\n'));
  check(r.exitCode === 0, 'the save script failed: ' + r.output);
  const prefs = JSON.parse(r.output.trim().split('\n').pop());
  return Object.fromEntries(Object.entries(prefs).map(([k, v]) => [k, (typeof v === 'number' ? 'i:' : 's:') + v]));
}

// Entries under the game's names that are not the game's, in both stores: read past, never
// changed. The names that once hid every entry after them come first.
const FOREIGN_LOCAL = [['mizunagi:', 'x'], ['mizunagi:\0', 'y'], ['mizunagi:\0INIT', 'i:0'], ['mizunagi:other app', 's:z'],
  ['mizunagi:HINT_MODE', 's:a\0b'], ['mizunagiX', 's:q']];
const FOREIGN_DB = [['', 'x'], ['\0', 'y'], ['other app', 's:z'], ['NOTE', 's:a\0b']];

test('stored entries: a local-storage save is carried over once, past foreign entries, and kept when that fails', async (browser, url) => {
  const ctx0 = await browser.newContext(PHONE);
  const p0 = await ctx0.newPage();
  await p0.goto(url);
  await started(p0);
  const save = await teacupSave(p0);
  await ctx0.close();
  check(save.HAVING && save.HAVING.includes('ITEM_YUNOMI'), `the made save has no teacup: ${JSON.stringify(save)}`);
  for (const failing of [false, true]) {
    const what = failing ? 'carry-over failing' : 'carry-over';
    const ctx = await browser.newContext(PHONE);
    // The database refuses the transaction that carries the save over.
    if (failing) await ctx.addInitScript(() => {
      const tx = IDBDatabase.prototype.transaction;
      IDBDatabase.prototype.transaction = function (names, mode, opts) {
        const t = tx.call(this, names, mode, opts);
        if (mode === 'readwrite' && [].concat(names).includes('meta') && !globalThis.__allowCarry) queueMicrotask(() => t.abort());
        return t;
      };
    });
    const page = await ctx.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(e.message));
    // The origin's local storage, as an earlier version and some other script left it.
    await page.goto(url + 'manifest.webmanifest');
    await page.evaluate(([own, foreign]) => {
      for (const [k, v] of foreign) localStorage.setItem(k, v);
      for (const [k, v] of Object.entries(own)) localStorage.setItem('mizunagi:' + k, v);
    }, [save, FOREIGN_LOCAL]);
    await stored(page, FOREIGN_DB);
    await page.goto(url);
    await started(page);
    await touch(page, 'TitleMgr', 'PushBtn', 'LOADGAME');
    await page.waitForFunction(() => globalThis.mizunagiFindButton('GameMgr', 'PushItemBtn', '0'), null, { timeout: 20000 });
    const st = await page.evaluate(() => globalThis.mizunagiState());
    check(st.prefs.HAVING === save.HAVING.slice(2), `${what}: continuing shows the bar ${JSON.stringify(st.prefs.HAVING)}`);
    check(Object.keys(st.prefs).every((k) => /^[A-Za-z0-9_.-]+$/.test(k)) && st.prefs.HINT_MODE === undefined,
      `${what}: the game read foreign entries: ${JSON.stringify(st.prefs)}`);
    await saved(page);
    const db = await stored(page);
    const local = await page.evaluate(() => Object.fromEntries(Object.entries(localStorage)));
    for (const [k, v] of FOREIGN_LOCAL) check(local[k] === v, `${what}: the foreign ${JSON.stringify(k)} was changed`);
    for (const [k, v] of FOREIGN_DB) check(db[k] === v, `${what}: the foreign ${JSON.stringify(k)} in the database was changed`);
    if (failing) {
      // Still the save, and carried over at the next start that can.
      check(local['mizunagi:HAVING'] === save.HAVING, `${what}: local storage lost the save: ${local['mizunagi:HAVING']}`);
      await page.evaluate(() => { globalThis.__allowCarry = true; });
      await ctx.addInitScript(() => { globalThis.__allowCarry = true; });
      await page.reload();
      await started(page);
    }
    const after = await stored(page);
    const left = await page.evaluate(() => Object.keys(localStorage).filter((k) => /^mizunagi:[A-Za-z0-9_.-]+$/.test(k) && k !== 'mizunagi:HINT_MODE'));
    check(after.HAVING === save.HAVING && after.INIT === 'i:1', `${what}: the database holds ${JSON.stringify(after)}`);
    check(left.length === 0, `${what}: local storage is still read as the save: ${left}`);
    check(errors.length === 0, `${what}: page errors: ` + errors.join('; '));
    await ctx.close();
  }
});

test('two tabs: the second says the game is open elsewhere; playing there stops the first, which said so', async (browser, url) => {
  const ctx = await browser.newContext(PHONE);
  const a = await ctx.newPage();
  await a.goto(url);
  await started(a);
  await newGame(a);
  const b = await ctx.newPage();
  await b.goto(url);
  await b.waitForFunction(() => !document.getElementById('gate').hidden, null, { timeout: 20000 });
  const said = await b.evaluate(() => [document.getElementById('gatetext').textContent, document.getElementById('gatebutton').textContent]);
  await shot(b, 'tabs-1-second');
  check(/ほかのタブで開いています/.test(said[0]) && said[1] === 'ここで遊ぶ', `the second tab says ${JSON.stringify(said)}`);
  check(!(await b.evaluate(() => globalThis.MZ.started)), 'the second tab started a game');
  // The first plays on meanwhile and takes the teacup.
  await a.bringToFront();
  await touch(a, 'GameMgr', 'PushRoomBtn', 'A_1');
  await touch(a, 'A_1', 'pushEvent', 'DOOR');
  await touch(a, 'A_1', 'pushEvent', 'YUNOMI');
  await b.bringToFront();
  await b.click('#gatebutton');
  await started(b);
  const stopped = await a.evaluate(() => [document.getElementById('gate').hidden, document.getElementById('gatetext').textContent]);
  await a.bringToFront();  // a page in the background draws nothing to take a picture of
  await shot(a, 'tabs-2-first-stopped');
  await b.bringToFront();
  check(!stopped[0] && /このタブのゲームは止まりました/.test(stopped[1]), `the first tab says ${JSON.stringify(stopped)}`);
  await touch(b, 'TitleMgr', 'PushBtn', 'LOADGAME');
  await b.waitForFunction(() => globalThis.mizunagiState().scene === 'GameScene', null, { timeout: 20000 });
  const having = await b.evaluate(() => globalThis.mizunagiState().prefs.HAVING || '');
  check(having.includes('ITEM_YUNOMI'), `the second tab continued without the first one's teacup: ${having}`);
  // The first writes nothing more, even going to the background.
  const before = JSON.stringify(await stored(b));
  await setVisible(a, false);
  await a.waitForTimeout(300);
  check(JSON.stringify(await stored(b)) === before, 'the stopped tab still wrote');
  // Its button plays there again, and the second is stopped in turn.
  await a.bringToFront();
  await a.click('#gatebutton');
  await started(a);
  await b.waitForFunction(() => !document.getElementById('gate').hidden, null, { timeout: 10000 });
  await ctx.close();
});

// A game with a full bar, stored as the page keeps it; the page then starts on it.
async function withFullBar(page, url) {
  await page.goto(url);
  await started(page);
  await page.evaluate(() => globalThis.mizunagiSetPrefs({
    INIT: 1,
    FLG: '1,0,0,0,0,0,0,0,0,0,0,0,0',
    ITEM: '1,0,0,0,1,0,1,1,1,0,0,1,0,0',
    HAVING: 'ITEM_YUNOMI,ITEM_FUTON,ITEM_GETA,ITEM_KEY,ITEM_LUMP,ITEM_SAW',
  }));
  await page.reload();
  await started(page);
  await touch(page, 'TitleMgr', 'PushBtn', 'LOADGAME');
  await page.waitForFunction(() => globalThis.mizunagiState().room === 'A', null, { timeout: 20000 });
  await page.waitForTimeout(1800);  // the fade-in takes every input
}

test('keys: ← → turn, ↓ steps back, 1–6 select their slots, Esc opens and closes the settings', async (browser, url) => {
  const ctx = await browser.newContext(PHONE);
  const page = await ctx.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await withFullBar(page, url);
  const state = () => page.evaluate(() => globalThis.mizunagiState());
  const press = async (key) => { await page.keyboard.press(key); await page.waitForTimeout(250); };
  // The turns, each checked by the wall it leads to (as the desktop's arrows).
  for (const [key, room] of [['ArrowRight', 'B'], ['ArrowLeft', 'A'], ['ArrowLeft', 'D'], ['ArrowRight', 'A']]) {
    await press(key);
    const s = await state();
    check(s.room === room, `${key} led to ${s.room}, not ${room}`);
  }
  await touch(page, 'GameMgr', 'PushRoomBtn', 'A_1');
  await page.waitForTimeout(300);
  check((await state()).room === 'A_1', 'the close view did not open');
  await press('ArrowDown');
  check((await state()).room === 'A', `↓ left the close view for ${(await state()).room}, not A`);
  // Each digit selects its own slot of the full bar, the number row's and the keypad's alike.
  for (let n = 1; n <= 6; n++) {
    await press(n % 2 ? `Digit${n}` : `Numpad${n}`);
    const s = await state();
    check(s.selected === n - 1, `key ${n} selected slot ${s.selected}, not ${n - 1}`);
  }
  await press('Escape');
  check((await state()).windows.setting === true, 'Esc did not open the settings');
  await press('Escape');
  check((await state()).windows.setting === false, 'Esc did not close the settings');
  check(errors.length === 0, 'page errors: ' + errors.join('; '));
  await ctx.close();
});

// The same fault in both stores: write number `mzFailAt` since the count's reset meets a full
// quota, in the middle of a batch.
const HALF_WAY = [
  { name: 'the database', fault: () => {
    const put = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function (...a) {
      if (globalThis.mzWrites++ === globalThis.mzFailAt) throw new DOMException('full', 'QuotaExceededError');
      return put.apply(this, a);
    };
  }, stored: (page) => stored(page) },
  { name: 'local storage', fault: () => {
    IDBFactory.prototype.open = function () { throw new DOMException('no', 'SecurityError'); };
    const set = Storage.prototype.setItem;
    Storage.prototype.setItem = function (k, v) {
      if (globalThis.mzWrites++ === globalThis.mzFailAt) throw new DOMException('full', 'QuotaExceededError');
      return set.call(this, k, v);
    };
  }, stored: (page) => page.evaluate(() => Object.fromEntries(Object.entries(localStorage)
    .filter(([k]) => k.startsWith('mizunagi:')).map(([k, v]) => [k.slice(9), v]))) },
];

test('storage write failing half-way: nothing of the batch is stored, the game says so, the next write stores it all', async (browser, url) => {
  for (const c of HALF_WAY) {
    const ctx = await browser.newContext(PHONE);
    await ctx.addInitScript(() => { globalThis.mzWrites = 0; globalThis.mzFailAt = -1; });
    await ctx.addInitScript(c.fault);
    const page = await ctx.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(e.message));
    await page.goto(url);
    await started(page);
    await newGame(page);
    await touch(page, 'GameMgr', 'PushRoomBtn', 'A_1');
    await touch(page, 'A_1', 'pushEvent', 'DOOR');
    await page.waitForTimeout(300);
    await saved(page);
    const storedNow = async () => JSON.stringify(Object.entries(await c.stored(page)).sort());
    const before = await storedNow();
    // Taking the teacup stores the items and the bar together: the first write goes in, the next fails.
    await page.evaluate(() => { globalThis.mzWrites = 0; globalThis.mzFailAt = 1; });
    await touch(page, 'A_1', 'pushEvent', 'YUNOMI');
    await page.waitForTimeout(200);
    await page.evaluate(() => globalThis.MZ.storage.idle());
    const tried = await page.evaluate(() => globalThis.mzWrites);
    check(tried >= 2, `${c.name}: the teacup was stored in ${tried} write(s), not a batch`);
    check((await storedNow()) === before, `${c.name}: half of the failed batch stayed stored`);
    const s = await page.evaluate(() => globalThis.mizunagiState());
    check(/保存できませんでした/.test(s.save.notice), `${c.name}: no notice of the failed save: ${JSON.stringify(s.save.notice)}`);
    check(s.having[0] === 'ITEM_YUNOMI', `${c.name}: the game lost the teacup for the visit`);
    // The storage has room again: hiding the page (a pause stores the play time) stores what was waiting.
    await setVisible(page, false);
    await page.evaluate(() => globalThis.MZ.storage.idle());
    const having = (await c.stored(page)).HAVING;
    check(having && having.includes('ITEM_YUNOMI'), `${c.name}: the teacup was not stored with the next write: ${having}`);
    check(errors.length === 0, `${c.name}: page errors: ` + errors.join('; '));
    await ctx.close();
  }
});

test('background: a hidden page pauses like a minimised window, stores the play time, runs no frame', async (browser, url) => {
  const ctx = await browser.newContext(PHONE);
  const page = await ctx.newPage();
  await page.goto(url);
  await started(page);
  await newGame(page);
  await page.waitForTimeout(2500);
  await saved(page);
  await stored(page, [['GAME_TIME', null]]);
  await page.evaluate(() => {
    globalThis.__frames = 0;
    const f = Module._mz_frame;
    Module._mz_frame = (dt) => { globalThis.__frames++; return f(dt); };
    Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
    Object.defineProperty(document, 'hidden', { value: true, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
    globalThis.__framesAtHide = globalThis.__frames;
  });
  await page.evaluate(() => globalThis.MZ.storage.idle());
  const time = (await stored(page)).GAME_TIME;
  check(time && /^i:[1-9]/.test(time), `hiding the page stored no play time: ${time}`);
  await page.waitForTimeout(1000);
  const hiddenFrames = await page.evaluate(() => globalThis.__frames - globalThis.__framesAtHide);
  check(hiddenFrames === 0, `${hiddenFrames} frames ran while the page was hidden`);
  await page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', { value: 'visible', configurable: true });
    Object.defineProperty(document, 'hidden', { value: false, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await page.waitForTimeout(500);
  check(await page.evaluate(() => globalThis.__frames > globalThis.__framesAtHide), 'no frame after the page came back');
  await ctx.close();
});

test('share: to the share sheet with the icon where it takes files, else to the clipboard with a notice', async (browser, url) => {
  const ctx = await browser.newContext({ ...PHONE, permissions: ['clipboard-read', 'clipboard-write'] });
  const page = await ctx.newPage();
  await page.goto(url);
  await started(page);
  await page.waitForTimeout(500);  // the icon is fetched ahead, so the share can happen inside the tap
  await page.evaluate(() => { Object.defineProperty(navigator, 'share', { value: undefined, configurable: true }); });
  await page.evaluate(() => globalThis.MZ.share('旅館から脱出した！', 'https://mizunagi.example/ryokan'));
  await page.waitForFunction(() => !document.getElementById('notice').hidden, null, { timeout: 20000 });
  const [clip, said] = await page.evaluate(async () =>
    [await navigator.clipboard.readText(), document.getElementById('notice').textContent]);
  check(clip === '旅館から脱出した！\nhttps://mizunagi.example/ryokan', `clipboard holds ${JSON.stringify(clip)}`);
  check(said === 'クリップボードにコピーしました', `the notice says ${JSON.stringify(said)}`);
  // With a share sheet that takes files: text, address and the icon picture go to it.
  const shared = await page.evaluate(async () => {
    let got = null;
    Object.defineProperty(navigator, 'share', { configurable: true, value: (d) => { got = d; return Promise.resolve(); } });
    Object.defineProperty(navigator, 'canShare', { configurable: true, value: (d) => !!d.files });
    globalThis.MZ.share('旅館から脱出した！', 'https://mizunagi.example/ryokan');
    const f = got && got.files && got.files[0];
    return got && { text: got.text, url: got.url, file: f && f.name, type: f && f.type, size: f && f.size };
  });
  check(shared && shared.text === '旅館から脱出した！' && shared.url === 'https://mizunagi.example/ryokan' &&
    shared.file === 'icon.png' && shared.type === 'image/png' && shared.size > 1000, `the share sheet got ${JSON.stringify(shared)}`);
  await ctx.close();
});

test('install: chromium finds the site installable (manifest, icons, service worker)', async (_browser, url) => {
  const profile = fs.mkdtempSync(path.join(outDir, 'profile-'));
  // Incognito contexts never install, so this one has a profile of its own.
  const ctx = await chromium.launchPersistentContext(profile, { executablePath: chromiumPath, headless: true,
    args: launchArgs(), ...PHONE });
  try {
    const page = await ctx.newPage();
    await page.goto(url);
    await started(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    const cdp = await ctx.newCDPSession(page);
    const manifest = await cdp.send('Page.getAppManifest');
    check(manifest.errors.length === 0, 'manifest errors: ' + JSON.stringify(manifest.errors));
    const m = JSON.parse(manifest.data);
    check(m.name === '旅館からの脱出' && m.display === 'standalone' && m.orientation === 'portrait' && m.theme_color,
      'manifest says ' + manifest.data);
    let errors = [];
    for (let i = 0; i < 20; i++) {
      errors = (await cdp.send('Page.getInstallabilityErrors')).installabilityErrors;
      if (errors.length === 0) break;
      await page.waitForTimeout(250);
    }
    check(errors.length === 0, 'not installable: ' + JSON.stringify(errors));
  } finally {
    await ctx.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
});

test('addresses: a store address opens the store\'s web page in a new tab, the privacy page as it is', async (browser, url) => {
  const ctx = await browser.newContext(PHONE);
  // Nothing leaves this machine: every outside address is answered here.
  await ctx.route(/^https:\/\//, (r) => r.fulfill({ status: 200, contentType: 'text/html', body: 'ok' }));
  const page = await ctx.newPage();
  await page.goto(url);
  await started(page);
  const opened = [];
  for (const key of ['PRE', 'PRIVACY']) {
    const tab = ctx.waitForEvent('page', { timeout: 15000 });
    await touch(page, 'TitleMgr', 'PushBtn', key);
    const p = await tab;
    // A busy machine shows the new tab before its first navigation has begun.
    await p.waitForURL(/^https:/, { timeout: 15000 }).catch(() => {});
    opened.push(p.url());
    await p.close();
  }
  check(/^https:\/\/play\.google\.com\/store\/apps\/details\?id=jp\.mizunagi\.onsen$/.test(opened[0]),
    `the other game's store address opened ${opened[0]}`);
  check(opened[1] === 'https://mizunagi.example/privacy', `the privacy page opened ${opened[1]}`);
  check(await page.evaluate(() => document.getElementById('notice').hidden), 'a notice says the page did not open');
  await ctx.close();
});

test('offline: after one visit a reload without the network still starts the game', async (browser, url, server) => {
  const ctx = await browser.newContext(PHONE);
  const page = await ctx.newPage();
  await page.goto(url);
  await started(page);
  // The offline copy is complete once the service worker is active.
  await page.evaluate(async () => {
    const reg = await navigator.serviceWorker.ready;
    while (!reg.active || reg.active.state !== 'activated') await new Promise((r) => setTimeout(r, 100));
  });
  await server.stop();  // the network is gone for real
  await ctx.setOffline(true);
  await page.reload();
  await started(page);
  await page.waitForTimeout(300);
  const colours = await canvasColours(page);
  await shot(page, 'offline-title');
  check(colours > 20, `offline, the title canvas shows only ${colours} colours`);
  await server.start();
  await ctx.close();
});

// The offline copy's caches of the page's site folder.
async function ownCaches(page) {
  return page.evaluate(async () => {
    const reg = await navigator.serviceWorker.ready;
    while (!reg.active || reg.active.state !== 'activated' || reg.installing) await new Promise((r) => setTimeout(r, 100));
    return (await caches.keys()).filter((k) => k.startsWith('mizunagi-') && k.endsWith(' ' + reg.scope));
  });
}

// A copy of the site as the next release: another build (so another digest), and one picture
// of this release gone from it (a next release may rename or drop any file).
function nextRelease(dir, dropped) {
  fs.appendFileSync(path.join(dir, 'site.js'), 'globalThis.MZ_NEW_BUILD = true;\n');
  let sw = fs.readFileSync(path.join(dir, 'sw.js'), 'utf8');
  sw = sw.replace(/const DIGEST = "([^"]*)"/, 'const DIGEST = "$1-next"');
  if (dropped) {
    fs.rmSync(path.join(dir, dropped));
    sw = sw.replace(JSON.stringify(dropped) + ',', '');
  }
  fs.writeFileSync(path.join(dir, 'sw.js'), sw);
}

// Loads the page until it runs the next release (it may reload itself once on the way).
async function waitNewBuild(page) {
  for (let i = 0; i < 150; i++) {
    try {
      if (await page.evaluate(() => globalThis.MZ_NEW_BUILD === true && globalThis.MZ.started === true)) return true;
    } catch (e) { /* between two documents */ }
    await page.waitForTimeout(200);
  }
  return false;
}

test('update while open: the open page finishes on its own files; the next start runs the new release', async (browser) => {
  const copy = fs.mkdtempSync(path.join(outDir, 'site-'));
  fs.cpSync(siteDir, copy, { recursive: true });
  const own = await serve(copy);
  const ctx = await browser.newContext(PHONE);
  let page = await ctx.newPage();
  try {
    await page.goto(own.url);
    await started(page);
    const first = await ownCaches(page);
    check(first.length === 1, `caches after the first visit: ${first}`);
    // The ending's pictures are asked for only at the very end.
    const late = 'images/' + (await page.evaluate(() => globalThis.MZ_SITE.scenes.EndingScene[0])) + '.webp';
    nextRelease(copy, late);
    await page.evaluate(async () => {
      const reg = await navigator.serviceWorker.ready;
      await reg.update();
      while (!reg.waiting) await new Promise((r) => setTimeout(r, 100));
    });
    const both = await page.evaluate(async () => (await caches.keys()).filter((k) => k.startsWith('mizunagi-')));
    check(both.length === 2, `while the old page is open the caches are ${both}`);
    const got = await page.evaluate(async (f) => { const r = await fetch(f); return r.ok && (await r.blob()).size; }, late);
    check(got > 0, `the open page could not have ${late}, which the new release dropped`);
    check(await page.evaluate(() => globalThis.MZ_NEW_BUILD === undefined), 'the open page runs the new build');
    // The next start: the tab closed (a phone's system ends it), the game opened again.
    await page.close();
    page = await ctx.newPage();
    await page.goto(own.url);
    if (!(await waitNewBuild(page))) {
      const why = await page.evaluate(async () => {
        const reg = await navigator.serviceWorker.getRegistration();
        return JSON.stringify({ waiting: !!(reg && reg.waiting), active: reg && reg.active && reg.active.state,
          controlled: !!navigator.serviceWorker.controller, started: globalThis.MZ.started });
      }).catch((e) => String(e));
      check(false, 'the next start still runs the old release: ' + why);
    }
    const after = await ownCaches(page);
    check(after.length === 1 && after[0].includes('-next '), `caches after the update: ${after}`);
  } finally {
    await ctx.close();
    await own.stop();
    fs.rmSync(copy, { recursive: true, force: true });
  }
});

test('hosting: two releases in two folders of one origin keep their own offline copies', async (browser) => {
  // As the README says: each release unpacked into a folder of its own on the host.
  const root = fs.mkdtempSync(path.join(outDir, 'host-'));
  const folders = ['mizunagi-web-0.1.0', 'mizunagi-web-0.2.0'];
  for (const f of folders) fs.cpSync(siteDir, path.join(root, f), { recursive: true });
  nextRelease(path.join(root, folders[1]));
  const host = await serve(root);
  const ctx = await browser.newContext(PHONE);
  try {
    for (const f of folders) {
      const page = await ctx.newPage();
      await page.goto(host.url + f + '/');
      await started(page);
      check((await ownCaches(page)).length === 1, `no offline copy of ${f}`);
      await page.close();
    }
    const all = await (async () => {
      const page = await ctx.newPage();
      await page.goto(host.url + folders[0] + '/manifest.webmanifest');
      const keys = await page.evaluate(() => caches.keys());
      await page.close();
      return keys;
    })();
    check(all.length === 2 && folders.every((f) => all.some((k) => k.includes('/' + f + '/'))), `the origin's caches: ${all}`);
    await host.stop();
    await ctx.setOffline(true);
    for (const f of folders) {
      const page = await ctx.newPage();
      await page.goto(host.url + f + '/');
      await started(page);
      check((await canvasColours(page)) > 20, `${f} offline shows no title`);
      check((await page.evaluate(() => globalThis.MZ_NEW_BUILD === true)) === (f === folders[1]), `${f} runs the other release`);
      await page.close();
    }
  } finally {
    await ctx.close();
    await host.stop();
    fs.rmSync(root, { recursive: true, force: true });
  }
});

// A file of the game that cannot be had: from the server (never cached) or from the offline
// copy while offline. Either way the page says so, with a reload button, in bounded time.
const MISSING = ['game.wasm', 'game.data', 'game.js', 'mizunagi.js', 'site.js'];

test('missing files: a file that cannot be had is said in Japanese with a reload button, never an endless bar', async (browser, url) => {
  const copy = fs.mkdtempSync(path.join(outDir, 'site-'));
  fs.cpSync(siteDir, copy, { recursive: true });
  const own = await serve(copy);
  const gate = async (page, what) => {
    await page.waitForFunction(() => !document.getElementById('gate').hidden, null, { timeout: 20000 })
      .catch(() => { throw new Failure(`${what}: no message`); });
    const [text, button] = await page.evaluate(() => [document.getElementById('gatetext').textContent,
      document.getElementById('gatebutton').textContent]);
    check(/読み込めませんでした|続けられませんでした/.test(text) && button === '再読み込み', `${what}: the page says ${JSON.stringify([text, button])}`);
  };
  try {
    for (const f of MISSING) {
      const ctx = await browser.newContext(PHONE);
      await ctx.route(own.url + f, (r) => r.fulfill({ status: 404, body: '' }));
      await ctx.addInitScript(() => { navigator.serviceWorker.register = () => new Promise(() => {}); });
      const page = await ctx.newPage();
      await page.goto(own.url);
      await gate(page, `${f} not served`);
      if (f === 'game.data') await shot(page, 'missing-file');
      await ctx.close();
    }
    // The offline copy lacks a file: fetched again when online, said when offline.
    const ctx = await browser.newContext(PHONE);
    const page = await ctx.newPage();
    await page.goto(own.url);
    await started(page);
    await ownCaches(page);
    const drop = (f) => page.evaluate(async (name) => {
      const reg = await navigator.serviceWorker.ready;
      const c = await caches.open((await caches.keys()).find((k) => k.startsWith('mizunagi-') && k.endsWith(' ' + reg.scope)));
      return c.delete(new URL(name, reg.scope).href);
    }, f);
    check(await drop('game.wasm'), 'game.wasm was not in the offline copy');
    await page.reload();
    await started(page);
    await page.waitForFunction(() => globalThis.MZ.offline.missing !== null, null, { timeout: 20000 });
    check((await page.evaluate(() => globalThis.MZ.offline.missing)).length === 0, 'the copy was not mended online');
    await drop('game.data');
    await own.stop();
    await ctx.setOffline(true);
    await page.reload();
    await gate(page, 'game.data not in the offline copy, offline');
    await own.start();
    await ctx.close();
  } finally {
    await own.stop();
    fs.rmSync(copy, { recursive: true, force: true });
  }
});

test('missing picture: a scene waits a bounded time for it, then goes on; it is asked for with back-off', async (browser, url) => {
  const ctx = await browser.newContext(PHONE);
  await ctx.addInitScript(() => { navigator.serviceWorker.register = () => new Promise(() => {}); });
  const site = fs.readFileSync(path.join(siteDir, 'site.js'), 'utf8');
  const pic = 'images/' + JSON.parse(site.slice(site.indexOf('{'), site.lastIndexOf('}') + 1)).scenes.GameScene[0] + '.webp';
  let asked = 0;
  await ctx.route(url + pic, (r) => { asked++; r.fulfill({ status: 404, body: '' }); });
  const page = await ctx.newPage();
  await page.goto(url);
  await started(page);
  await touch(page, 'TitleMgr', 'PushBtn', 'NEWGAME');
  await touch(page, 'TitleMgr', 'PushBtn', 'S_START');
  const t0 = Date.now();
  await page.waitForFunction(() => globalThis.mizunagiState().scene === 'GameScene', null, { timeout: 30000 })
    .catch(() => { throw new Failure(`the game scene never came without ${pic}`); });
  const waited = (Date.now() - t0) / 1000;
  await page.waitForTimeout(2000);
  check(asked >= 2 && asked <= 10, `${pic} was asked for ${asked} times`);
  check(await page.evaluate(() => document.getElementById('bar').hidden), 'the progress bar still shows');
  console.log(`    the game scene came ${waited.toFixed(1)} s after the tap, without ${pic} (asked ${asked} times)`);
  await ctx.close();
});

test('scripts: the whole game and every other story pass through mizunagiRunScript', async (browser, url) => {
  const ctx = await browser.newContext(PHONE);
  const page = await ctx.newPage();
  await page.goto(url);
  await started(page);
  const dir = path.join(repo, 'tests/scripts');
  // Every story the desktop plays: the whole game, the title's, the rooms', the rest.
  const names = fs.readdirSync(dir).filter((f) => f.endsWith('.txt')).sort();
  for (const needed of ['playthrough.txt', 'title_', 'room_'])
    check(names.some((n) => n.startsWith(needed)), `no ${needed} story`);
  const failed = [];
  const storedBefore = JSON.stringify(await stored(page));
  for (const name of names) {
    const text = fs.readFileSync(path.join(dir, name), 'utf8');
    const r = await page.evaluate((t) => globalThis.mizunagiRunScript(t), text);
    if (r.exitCode !== 0) failed.push(`${name}: exit ${r.exitCode}: ${r.output.trim().split('\n').slice(-3).join(' | ')}`);
  }
  // A failing script reports itself, with the line and why.
  const bad = await page.evaluate(() => globalThis.mizunagiRunScript('expect scene == GameScene\n'));
  check(bad.exitCode === 1 && /line 1/.test(bad.output), `a failing expectation gave ${JSON.stringify(bad)}`);
  // A NUL is part of its line, as when the desktop reads the file: an unknown command, exit 2
  // (never the end of the script, with what came before it passing).
  const nul = await page.evaluate(() => globalThis.mizunagiRunScript('frames 1\n\0frames 1\nframes 1\n'));
  check(nul.exitCode === 2 && /line 2: unknown command/.test(nul.output), `a NUL in a script gave ${JSON.stringify(nul)}`);
  const storedAfter = JSON.stringify(await stored(page));
  check(storedBefore === storedAfter, 'a script touched the player\'s stored settings');
  check(failed.length === 0, `${failed.length} of ${names.length} stories failed:\n  ` + failed.join('\n  '));
  console.log(`    ${names.length} stories passed`);
  await ctx.close();
});

test('first frame: the poster, then the canvas in its place; only what it shows is fetched, no pixel read; a tap waits for the rest of the title', async (browser, url) => {
  const ctx = await browser.newContext(PHONE);
  await ctx.addInitScript(() => {
    globalThis.mzPixelReads = 0;
    const read = CanvasRenderingContext2D.prototype.getImageData;
    CanvasRenderingContext2D.prototype.getImageData = function (...a) {
      if (!(globalThis.MZ && globalThis.MZ.started)) globalThis.mzPixelReads++;
      return read.apply(this, a);
    };
  });
  // The story's pictures are held back until the test lets them through, and the game itself
  // until the page's own title picture has been looked at.
  let release, go;
  const gate = new Promise((r) => { release = r; });
  const runtime = new Promise((r) => { go = r; });
  await ctx.route('**/images/title/story/**', async (route) => { await gate; await route.continue(); });
  await ctx.route('**/game.wasm', async (route) => { await runtime; await route.continue(); });
  const page = await ctx.newPage();
  await page.goto(url);
  await page.waitForFunction(() => document.getElementById('poster').complete);
  await page.waitForTimeout(100);
  const posterShot = await page.screenshot();
  go();
  await started(page);
  await page.waitForTimeout(100);
  // The largest paint is the poster (a canvas never counts); the canvas takes its place where
  // it was: between the logo and the buttons the pixels stay.
  const lcp = await page.evaluate(() => new Promise((resolve) => new PerformanceObserver((l) => {
    const e = l.getEntries().pop();
    resolve(e && e.element ? e.element.id : null);
  }).observe({ type: 'largest-contentful-paint', buffered: true })));
  check(lcp === 'poster', `the largest contentful paint is ${lcp}, not the poster`);
  await page.waitForFunction(() => getComputedStyle(document.getElementById('game')).visibility === 'visible', null,
    { timeout: 2000 });
  const drift = await page.evaluate(async ([a, b]) => {
    const load = (u) => new Promise((res) => { const i = new Image(); i.onload = () => res(i); i.src = u; });
    const [ia, ib] = await Promise.all([load(a), load(b)]);
    const px = (img) => { const c = document.createElement('canvas'); c.width = img.width; c.height = img.height;
      const x = c.getContext('2d'); x.drawImage(img, 0, 0); return x.getImageData(0, 0, c.width, c.height).data; };
    const da = px(ia), db = px(ib), w = ia.width;
    // Title units 300..680 of the 1136 under the logo, above the buttons, whole width.
    const k = ia.width / 640, top = ia.height - 1136 * k;
    let sum = 0, n = 0;
    for (let y = Math.round(top + 300 * k); y < top + 680 * k; y += 3)
      for (let x = 0; x < w; x += 3) {
        const i = (y * w + x) * 4;
        sum += Math.abs(da[i] - db[i]) + Math.abs(da[i + 1] - db[i + 1]) + Math.abs(da[i + 2] - db[i + 2]);
        n += 3;
      }
    return sum / n;
  }, ['data:image/png;base64,' + posterShot.toString('base64'), 'data:image/png;base64,' + (await page.screenshot()).toString('base64')]);
  check(drift < 4, `the title picture moved or changed when the canvas took over (mean difference ${drift.toFixed(1)})`);
  const early = await page.evaluate(() => {
    const mark = performance.getEntriesByName('mizunagi-first-frame')[0].startTime;
    return performance.getEntriesByType('resource').filter((e) => e.startTime < mark)
      .map((e) => new URL(e.name).pathname.replace(/^.*?\/(images\/|font)/, '$1'))
      .filter((p) => p.startsWith('images/') || p.startsWith('font'));
  });
  const pictures = early.filter((p) => p.startsWith('images/')).sort();
  check(JSON.stringify(pictures) === JSON.stringify(['images/title/bg.webp', 'images/title/btn.webp',
    'images/title/btn_small.webp', 'images/title/logo.webp']),
  `pictures fetched before the first frame: ${pictures}`);
  check(early.includes('font-title.woff2') && !early.includes('font.woff2'), `fonts before the first frame: ${early}`);
  check(await page.evaluate(() => globalThis.mzPixelReads) === 0, 'the page read pixels before the first frame');

  // A tap on 「はじめから」 while the story's pictures are missing waits, the title as it is.
  const look = () => page.evaluate(() => document.getElementById('game').toDataURL().length);
  const before = await look();
  await touch(page, 'TitleMgr', 'PushBtn', 'NEWGAME');
  await page.waitForTimeout(500);
  check((await page.evaluate(() => globalThis.MZ.audio.started())).length === 0, 'the tap was handled before the story could be drawn');
  check(await look() === before, 'the title changed while the tap waited');
  check(await page.evaluate(() => !document.getElementById('bar').hidden), 'no progress bar while the tap waits');
  release();
  await page.waitForFunction(() => globalThis.MZ.audio.started()[0] === 'TITLE_CLICK', null, { timeout: 10000 });
  await page.waitForTimeout(300);
  check(await look() !== before, 'the story did not start once its pictures came');
  await ctx.close();
});

test('idle: a still title asks for no animation frame in 10 s', async (browser, url) => {
  const ctx = await browser.newContext(PHONE);
  await ctx.addInitScript(() => {
    const raf = window.requestAnimationFrame.bind(window);
    globalThis.mzRafCalls = 0;
    window.requestAnimationFrame = (f) => { globalThis.mzRafCalls++; return raf(f); };
  });
  // The later scenes' pictures arrive one by one all through the idle time, as on a slow network.
  let chain = Promise.resolve();
  await ctx.route(/\/images\/(?!title\/)/, (route) => {
    chain = chain.then(() => new Promise((r) => setTimeout(r, 40))).then(() => route.continue());
  });
  const page = await ctx.newPage();
  await page.goto(url);
  await started(page);
  await page.waitForTimeout(1000);
  const before = await page.evaluate(() => globalThis.mzRafCalls);
  await page.waitForTimeout(10000);
  const asked = (await page.evaluate(() => globalThis.mzRafCalls)) - before;
  check(asked === 0, `the idle title asked for ${asked} animation frames in 10 s`);
  // Input still brings the full rate back.
  await page.keyboard.press('ArrowDown');
  await page.waitForTimeout(200);
  check((await page.evaluate(() => globalThis.mzRafCalls)) > before + asked, 'a key brought no animation frame');
  await ctx.close();
});

test('landscape and resize: the canvas refits', async (browser, url) => {
  const ctx = await browser.newContext({ viewport: { width: 844, height: 390 }, deviceScaleFactor: 2, hasTouch: true });
  const page = await ctx.newPage();
  await page.goto(url);
  await started(page);
  await page.waitForTimeout(300);
  const size = () => page.evaluate(() => { const c = document.getElementById('game'); return [c.width, c.height]; });
  let s = await size();
  check(s[0] === 1688 && s[1] === 780, `landscape canvas ${s}`);
  check((await canvasColours(page)) > 20, 'landscape title not drawn');
  await shot(page, 'landscape');
  // Everything to press lies on the page: the menu is not pushed off the short screen.
  for (const key of ['NEWGAME', 'LOADGAME']) {
    const at = await page.evaluate((k) => globalThis.mizunagiFindButton('TitleMgr', 'PushBtn', k), key);
    check(at && at.x > 0 && at.x < 844 && at.y > 0 && at.y < 390, `${key} is off the page: ${JSON.stringify(at)}`);
  }
  await page.setViewportSize({ width: 390, height: 700 });
  await page.waitForTimeout(400);
  s = await size();
  check(s[0] === 780 && s[1] === 1400, `after the resize the canvas is ${s}`);
  check((await canvasColours(page)) > 20, 'nothing drawn after the resize');
  await shot(page, 'resized');
  // The running scene keeps its wide canvas, fitted whole with bars above and below; the
  // next scene is laid out for the new shape.
  const rows = await page.evaluate(() => {
    const x = document.getElementById('game').getContext('2d');
    return [Array.from(x.getImageData(390, 5, 1, 1).data).slice(0, 3), Array.from(x.getImageData(390, 700, 1, 1).data).slice(0, 3)];
  });
  check(rows[0].every((v) => v === 0), `no bar above the refitted title: ${rows[0]}`);
  check(rows[1].some((v) => v > 0), `the middle of the refitted title is black`);
  const at = await page.evaluate(() => globalThis.mizunagiFindButton('TitleMgr', 'PushBtn', 'NEWGAME'));
  check(at && at.x > 0 && at.x < 390 && at.y > 0 && at.y < 700, `the start button is off the page: ${JSON.stringify(at)}`);
  await ctx.close();
});

const server = await serve(siteDir);
const browser = await launchChromium(chromium);
let failures = 0;
const only = process.env.MZ_WEB_ONLY ? new RegExp(process.env.MZ_WEB_ONLY) : null;
const chosen = tests.filter((x) => !only || only.test(x.name));
for (const t of chosen) {
  const t0 = Date.now();
  try {
    await t.fn(browser, server.url, server);
    console.log(`ok   ${t.name} (${((Date.now() - t0) / 1000).toFixed(1)} s)`);
  } catch (e) {
    failures++;
    console.log(`FAIL ${t.name}\n     ${e instanceof Failure ? e.message : e.stack}`);
    if (!server.running()) await server.start();
  }
}
await browser.close();
await server.stop();
console.log(failures ? `${failures} of ${chosen.length} browser tests failed` : `all ${chosen.length} browser tests passed`);
console.log(`screenshots: ${outDir}`);
process.exit(failures ? 1 : 0);

// Browser tests of the web build: Playwright drives Debian's chromium against the site in
// build-web/site, served on this machine. Screenshots go to build-web/test-output/.
//   node tests/web/run.mjs [SITE_DIR] [OUT_DIR]      (MZ_WEB_ONLY=REGEX: only the tests it matches)
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { serve } from './serve.mjs';
import { chromiumPath, launchArgs, launchChromium, PHONE } from './config.mjs';
import { canvasColours, started } from './page.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, '../..');
const siteDir = path.resolve(process.argv[2] || path.join(repo, 'build-web/site'));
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
  await page.waitForFunction(() => localStorage.getItem('mizunagi:INIT') === 'i:1', null, { timeout: 20000 });
  // The fade, the game scene's pictures, its fade-in.
  await touch(page, 'GameMgr', 'PushRoomBtn', 'A_1');
  await touch(page, 'A_1', 'pushEvent', 'DOOR');
  await touch(page, 'A_1', 'pushEvent', 'YUNOMI');
  await page.waitForTimeout(400);
  await shot(page, 'phone-3-teacup');
  const having = await page.evaluate(() => localStorage.getItem('mizunagi:HAVING'));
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

test('storage full: the game says so once and plays on for the visit', async (browser, url) => {
  const ctx = await browser.newContext(PHONE);
  await ctx.addInitScript(() => {
    Storage.prototype.setItem = function () { throw new DOMException('full', 'QuotaExceededError'); };
  });
  const page = await ctx.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(url);
  await started(page);
  await touch(page, 'TitleMgr', 'PushBtn', 'NEWGAME');
  await page.waitForTimeout(300);
  const notice = await page.evaluate(() => globalThis.mizunagiState().notice);
  check(/保存できませんでした/.test(notice) && /空き容量/.test(notice), `no notice of the full storage: ${JSON.stringify(notice)}`);
  await shot(page, 'storage-full-notice');
  await touch(page, 'TitleMgr', 'PushBtn', 'S_START');
  await page.waitForFunction(() => globalThis.mizunagiState().scene === 'GameScene', null, { timeout: 20000 });
  await touch(page, 'GameMgr', 'PushRoomBtn', 'A_1');
  await touch(page, 'A_1', 'pushEvent', 'DOOR');
  await touch(page, 'A_1', 'pushEvent', 'YUNOMI');
  await touch(page, 'GameMgr', 'PushRootBtn', '5');
  check(await page.evaluate(() => globalThis.mizunagiFindButton('GameMgr', 'PushItemBtn', '0')), 'the bar is gone');
  check(errors.length === 0, 'page errors: ' + errors.join('; '));
  await ctx.close();
});

// A game with a full bar, stored as the page keeps it; the page then starts on it.
async function withFullBar(page, url) {
  await page.goto(url);
  await page.evaluate(() => {
    localStorage.setItem('mizunagi:INIT', 'i:1');
    localStorage.setItem('mizunagi:FLG', 's:1,0,0,0,0,0,0,0,0,0,0,0,0');
    localStorage.setItem('mizunagi:ITEM', 's:1,0,0,0,1,0,1,1,1,0,0,1,0,0');
    localStorage.setItem('mizunagi:HAVING', 's:ITEM_YUNOMI,ITEM_FUTON,ITEM_GETA,ITEM_KEY,ITEM_LUMP,ITEM_SAW');
  });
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

test('storage write failing half-way: nothing of the batch is stored, the game says so, the next write stores it all', async (browser, url) => {
  const ctx = await browser.newContext(PHONE);
  // Write number `mzFailAt` from the count's reset meets a full quota (in the middle of a batch).
  await ctx.addInitScript(() => {
    const set = Storage.prototype.setItem;
    globalThis.mzWrites = 0;
    globalThis.mzFailAt = -1;
    Storage.prototype.setItem = function (k, v) {
      if (globalThis.mzWrites++ === globalThis.mzFailAt) throw new DOMException('full', 'QuotaExceededError');
      return set.call(this, k, v);
    };
  });
  const page = await ctx.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(url);
  await started(page);
  await touch(page, 'TitleMgr', 'PushBtn', 'NEWGAME');
  await touch(page, 'TitleMgr', 'PushBtn', 'S_START');
  await page.waitForFunction(() => globalThis.mizunagiState().scene === 'GameScene', null, { timeout: 20000 });
  await touch(page, 'GameMgr', 'PushRoomBtn', 'A_1');
  await touch(page, 'A_1', 'pushEvent', 'DOOR');
  await page.waitForTimeout(300);
  const storedNow = () => page.evaluate(() => JSON.stringify(Object.entries(localStorage).sort()));
  const before = await storedNow();
  // Taking the teacup stores the items and the bar together: the first write goes in, the next fails.
  await page.evaluate(() => { globalThis.mzWrites = 0; globalThis.mzFailAt = 1; });
  await touch(page, 'A_1', 'pushEvent', 'YUNOMI');
  await page.waitForTimeout(200);
  const tried = await page.evaluate(() => globalThis.mzWrites);
  check(tried >= 2, `the teacup was stored in ${tried} write(s), not a batch`);
  check((await storedNow()) === before, 'half of the failed batch stayed stored');
  const s = await page.evaluate(() => globalThis.mizunagiState());
  check(/保存できませんでした/.test(s.notice), `no notice of the failed save: ${JSON.stringify(s.notice)}`);
  check(s.having[0] === 'ITEM_YUNOMI', 'the game lost the teacup for the visit');
  // The storage has room again: hiding the page (a pause stores the play time) stores what was waiting.
  await page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  const having = await page.evaluate(() => localStorage.getItem('mizunagi:HAVING'));
  check(having && having.includes('ITEM_YUNOMI'), `the teacup was not stored with the next write: ${having}`);
  check(errors.length === 0, 'page errors: ' + errors.join('; '));
  await ctx.close();
});

test('background: a hidden page pauses like a minimised window, stores the play time, runs no frame', async (browser, url) => {
  const ctx = await browser.newContext(PHONE);
  const page = await ctx.newPage();
  await page.goto(url);
  await started(page);
  await touch(page, 'TitleMgr', 'PushBtn', 'NEWGAME');
  await touch(page, 'TitleMgr', 'PushBtn', 'S_START');
  await page.waitForFunction(() => globalThis.mizunagiState().scene === 'GameScene', null, { timeout: 20000 });
  await page.waitForTimeout(2500);
  await page.evaluate(() => {
    globalThis.__frames = 0;
    const f = Module._mz_frame;
    Module._mz_frame = (dt) => { globalThis.__frames++; return f(dt); };
    localStorage.removeItem('mizunagi:GAME_TIME');
    Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
    Object.defineProperty(document, 'hidden', { value: true, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
    globalThis.__framesAtHide = globalThis.__frames;
  });
  const stored = await page.evaluate(() => localStorage.getItem('mizunagi:GAME_TIME'));
  check(stored && /^i:[1-9]/.test(stored), `hiding the page stored no play time: ${stored}`);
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

test('update: a new build is fetched while the old one plays and runs from the next start', async (browser) => {
  const copy = fs.mkdtempSync(path.join(outDir, 'site-'));
  fs.cpSync(siteDir, copy, { recursive: true });
  const own = await serve(copy);
  const ctx = await browser.newContext(PHONE);
  const page = await ctx.newPage();
  try {
    await page.goto(own.url);
    await started(page);
    const cacheOf = () => page.evaluate(async () => {
      const reg = await navigator.serviceWorker.ready;
      while (!reg.active || reg.active.state !== 'activated' || reg.installing || reg.waiting)
        await new Promise((r) => setTimeout(r, 100));
      return (await caches.keys()).filter((k) => k.startsWith('mizunagi-'));
    });
    const first = await cacheOf();
    check(first.length === 1, `caches after the first visit: ${first}`);
    // A new build: other files, so another cache name.
    fs.appendFileSync(path.join(copy, 'site.js'), "globalThis.MZ_NEW_BUILD = true;\n");
    const sw = fs.readFileSync(path.join(copy, 'sw.js'), 'utf8');
    fs.writeFileSync(path.join(copy, 'sw.js'), sw.replace(first[0], first[0] + '-next'));
    await page.reload();
    await started(page);
    for (let i = 0; i < 75; i++) {
      if (await page.evaluate(async () => (await caches.keys()).some((k) => k.endsWith('-next')))) break;
      await page.waitForTimeout(200);
    }
    const second = await cacheOf();
    check(second.length === 1 && second[0] === first[0] + '-next', `caches after the update: ${second}`);
    await page.reload();
    await started(page);
    check(await page.evaluate(() => globalThis.MZ_NEW_BUILD === true), 'the next start still runs the old build');
  } finally {
    await ctx.close();
    await own.stop();
    fs.rmSync(copy, { recursive: true, force: true });
  }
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
  const storedBefore = await page.evaluate(() => JSON.stringify(Object.entries(localStorage).sort()));
  for (const name of names) {
    const text = fs.readFileSync(path.join(dir, name), 'utf8');
    const r = await page.evaluate((t) => globalThis.mizunagiRunScript(t), text);
    if (r.exitCode !== 0) failed.push(`${name}: exit ${r.exitCode}: ${r.output.trim().split('\n').slice(-3).join(' | ')}`);
  }
  // A failing script reports itself, with the line and why.
  const bad = await page.evaluate(() => globalThis.mizunagiRunScript('expect scene == GameScene\n'));
  check(bad.exitCode === 1 && /line 1/.test(bad.output), `a failing expectation gave ${JSON.stringify(bad)}`);
  const storedAfter = await page.evaluate(() => JSON.stringify(Object.entries(localStorage).sort()));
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
  check(JSON.stringify(pictures) === JSON.stringify(['images/title/bg.png', 'images/title/btn.png',
    'images/title/btn_small.png', 'images/title/logo.png']),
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

// One small page interface over three browser engines, so that one flow runs in each:
// chromium through Playwright, Firefox ESR through WebDriver BiDi (puppeteer-core), and
// WebKitGTK's MiniBrowser through WebKitWebDriver (classic WebDriver over HTTP).
// A page offers: goto, reload, run(fn, arg) (fn runs in the page; its result comes back as
// JSON), tap(x, y) by touch where the engine has it, shot(file), resize(w, h), insets(...),
// errors(). `can` says what the engine's headless mode supports, or why not.
import fs from 'node:fs';
import net from 'node:net';
import { spawn, execFileSync } from 'node:child_process';
import { launchArgs, launchChromium, chromiumPath } from './config.mjs';

// Page errors, collected by the page itself where the driver has no event for them.
const COLLECT_ERRORS = () => {
  if (globalThis.__mzErrors) return;
  globalThis.__mzErrors = [];
  addEventListener('error', (e) => globalThis.__mzErrors.push(String(e.message)));
  addEventListener('unhandledrejection', (e) => globalThis.__mzErrors.push('unhandled: ' + String(e.reason)));
};

// Test hook for engines that cannot emulate a notch: the page's insets are CSS variables that
// default to env(safe-area-inset-*).
const CSS_INSETS = ([t, r, b, l]) => {
  const s = document.documentElement.style;
  s.setProperty('--safe-top', t + 'px');
  s.setProperty('--safe-right', r + 'px');
  s.setProperty('--safe-bottom', b + 'px');
  s.setProperty('--safe-left', l + 'px');
  dispatchEvent(new Event('resize'));
};

function freePort() {
  return new Promise((resolve, reject) => {
    const s = net.createServer();
    s.listen(0, '127.0.0.1', () => { const p = s.address().port; s.close(() => resolve(p)); });
    s.on('error', reject);
  });
}

function debVersion(pkg) {
  try { return execFileSync('dpkg-query', ['-W', '-f=${Version}', pkg], { encoding: 'utf8' }); } catch (e) { return '?'; }
}

// ---- chromium (Playwright): phone emulation with touch, real safe-area insets ----
async function chromiumEngine({ width, height }) {
  const { chromium } = await import('playwright-core');
  const browser = await launchChromium(chromium, launchArgs());
  const ctx = await browser.newContext({ viewport: { width, height }, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
  const page = await ctx.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  let cdp = null;
  return {
    name: 'chromium', version: browser.version(), binary: chromiumPath,
    can: { touch: true, serviceWorker: true, coarsePointer: true, audio: true },
    goto: (url) => page.goto(url),
    reload: () => page.reload(),
    run: (fn, arg) => page.evaluate(fn, arg),
    tap: (x, y) => page.touchscreen.tap(x, y),
    shot: (file) => page.screenshot({ path: file }),
    resize: (w, h) => page.setViewportSize({ width: w, height: h }),
    async insets(t, r, b, l) {
      cdp = cdp || (await ctx.newCDPSession(page));
      await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: { top: t, right: r, bottom: b, left: l } });
    },
    errors: async () => errors.slice(),
    close: () => browser.close(),
  };
}

// ---- Firefox ESR (WebDriver BiDi through puppeteer-core): touch input, phone-sized ----
async function firefoxEngine({ width, height }) {
  const puppeteer = (await import('puppeteer-core')).default;
  const binary = process.env.MZ_FIREFOX || '/usr/bin/firefox-esr';
  const browser = await puppeteer.launch({ browser: 'firefox', executablePath: binary, headless: true,
    extraPrefsFirefox: { 'media.autoplay.default': 1 } });
  const page = await browser.newPage();
  const view = { deviceScaleFactor: 3, hasTouch: true, isMobile: true };
  await page.setViewport({ width, height, ...view });
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  return {
    name: 'firefox', version: (await browser.version()).replace(/^firefox\//, ''), binary,
    // Touch emulation gives touch events but the page still reports a fine pointer.
    can: { touch: true, serviceWorker: true, coarsePointer: false,
      audio: 'headless Firefox without a sound server never resumes an AudioContext (resume() stays pending)' },
    goto: (url) => page.goto(url),
    reload: () => page.reload(),
    run: (fn, arg) => page.evaluate(fn, arg),
    tap: (x, y) => page.touchscreen.tap(x, y),
    shot: (file) => page.screenshot({ path: file }),
    resize: (w, h) => page.setViewport({ width: w, height: h, ...view }),
    insets: (t, r, b, l) => page.evaluate(CSS_INSETS, [t, r, b, l]),
    errors: async () => errors.slice(),
    close: () => browser.close(),
  };
}

// ---- WebKitGTK (MiniBrowser through WebKitWebDriver, under Xvfb) ----
export const MINIBROWSER = process.env.MZ_MINIBROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
async function webkitEngine({ width, height }) {
  const port = await freePort();
  // GDK_SCALE: a high-density screen, as phones have (device pixel ratio 2; the X screen must
  // hold the doubled window).
  const driver = spawn(process.env.MZ_WEBKITWEBDRIVER || 'WebKitWebDriver', ['--port=' + port],
    { stdio: ['ignore', 'ignore', 'pipe'], env: { ...process.env, GDK_SCALE: '2' } });
  let driverLog = '';
  driver.stderr.on('data', (d) => { driverLog = (driverLog + d).slice(-2000); });
  const base = `http://127.0.0.1:${port}`;
  async function call(method, p, body) {
    const r = await fetch(base + p, { method, headers: { 'content-type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body) });
    const j = await r.json();
    if (j.value && j.value.error) throw new Error(`WebDriver ${p}: ${j.value.error}: ${j.value.message}`);
    return j.value;
  }
  let session = null;
  for (let i = 0; i < 50 && !session; i++) {
    try {
      session = await call('POST', '/session', { capabilities: { alwaysMatch: {
        'webkitgtk:browserOptions': { binary: MINIBROWSER, args: ['--automation'] } } } });
    } catch (e) {
      if (i === 49) throw new Error(`no WebKit session: ${e.message}\n${driverLog}`);
      await new Promise((r) => setTimeout(r, 100));
    }
  }
  const S = (p) => `/session/${session.sessionId}${p}`;
  const run = async (fn, arg) => {
    const script = `const done = arguments[arguments.length - 1];
      Promise.resolve().then(() => (${fn})(arguments[0])).then((v) => done({ v: v === undefined ? null : v }),
        (e) => done({ e: String(e && e.stack || e) }));`;
    const r = await call('POST', S('/execute/async'), { script, args: [arg === undefined ? null : arg] });
    if (r && r.e) throw new Error('in the page: ' + r.e);
    return r ? r.v : null;
  };
  // The window holds a tool bar too: size it so the page gets the size asked for (the tool bar
  // keeps the window at least 447 px wide).
  async function resize(w, h) {
    for (let i = 0; i < 3; i++) {
      const [iw, ih] = await run(() => [innerWidth, innerHeight]);
      if (iw === w && ih === h) return;
      const rect = await call('GET', S('/window/rect'));
      await call('POST', S('/window/rect'), { width: rect.width + w - iw, height: rect.height + h - ih });
      await new Promise((r) => setTimeout(r, 150));
    }
  }
  const afterLoad = async () => { await run(COLLECT_ERRORS); };
  await call('POST', S('/timeouts'), { script: 60000 });
  // The game lays out its first scene for the window it starts in: the size comes first.
  await call('POST', S('/url'), { url: 'about:blank' });
  await resize(width, height);
  return {
    name: 'webkitgtk', version: session.capabilities.browserVersion, binary: MINIBROWSER,
    // WebKitGTK's WebDriver takes touch actions but delivers them as mouse pointer events (a
    // desktop engine without a touch screen); the page sees pointerType "mouse".
    can: { touch: 'WebKitGTK delivers WebDriver touch actions as mouse pointer events', serviceWorker: true,
      coarsePointer: false, audio: true },
    async goto(url) { await call('POST', S('/url'), { url }); await afterLoad(); },
    async reload() { await call('POST', S('/refresh'), {}); await afterLoad(); },
    run,
    async tap(x, y) {
      await call('POST', S('/actions'), { actions: [{ type: 'pointer', id: 'finger', parameters: { pointerType: 'touch' },
        actions: [{ type: 'pointerMove', x: Math.round(x), y: Math.round(y), duration: 0 },
          { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }] }] });
      await call('DELETE', S('/actions'));
    },
    async shot(file) { fs.writeFileSync(file, Buffer.from(await call('GET', S('/screenshot')), 'base64')); },
    resize,
    insets: (t, r, b, l) => run(CSS_INSETS, [t, r, b, l]),
    errors: () => run(() => (globalThis.__mzErrors || []).slice()),
    async close() {
      try { await call('DELETE', S('')); } finally { driver.kill(); }
    },
  };
}

export const ENGINES = {
  chromium: { start: chromiumEngine, package: 'chromium' },
  firefox: { start: firefoxEngine, package: 'firefox-esr' },
  webkitgtk: { start: webkitEngine, package: 'webkit2gtk-driver' },
};
export { debVersion };

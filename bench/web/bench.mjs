// Measures the browser build against its budgets (a benchmark, not a test):
//   download for the title's first frame and the whole site, compressed as a server would send
//   them (gzip -9 for text and WASM; PNG, WOFF2 and MP3 as they are);
//   first title frame after navigation, headless chromium, phone viewport, 4x CPU slowdown;
//   main-thread time per frame while the story animates; main-thread time of an idle page.
//   node bench/web/bench.mjs [SITE_DIR [TEST_SITE_DIR]]   (tools/build-web.sh first; npm ci in
//   tests/web). Sizes and loads are the players' site; the story is started on the test site,
//   whose hooks find the tap.
//   MZ_BENCH_GPU=1 node bench/web/bench.mjs  the same with a software GPU, as a phone draws
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, '../..');
const require = createRequire(path.join(repo, 'tests/web/package.json'));
const { chromium } = require('playwright-core');
const { serve } = await import(path.join(repo, 'tests/web/serve.mjs'));
const { launchArgs, launchChromium, PHONE } = await import(path.join(repo, 'tests/web/config.mjs'));
const siteDir = path.resolve(process.argv[2] || path.join(repo, 'build-web/site'));
const testSiteDir = path.resolve(process.argv[3] || path.join(repo, 'build-web/site-test'));

const STORED = new Set(['.png', '.webp', '.woff2', '.mp3']);  // already compressed
function sent(rel) {
  const bytes = fs.readFileSync(path.join(siteDir, rel));
  return STORED.has(path.extname(rel)) ? bytes.length : zlib.gzipSync(bytes, { level: 9 }).length;
}
function allFiles(dir, base = '') {
  return fs.readdirSync(dir, { withFileTypes: true }).flatMap((e) =>
    e.isDirectory() ? allFiles(path.join(dir, e.name), path.join(base, e.name)) : [path.join(base, e.name)]);
}
const mb = (n) => (n / 1e6).toFixed(2) + ' MB';
const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };

const server = await serve(siteDir);
const testServer = await serve(testSiteDir);
// MZ_BENCH_GPU=1: a software GPU (SwiftShader) in chromium's GPU process stands in for a phone's,
// so the canvas is rastered off the main thread as on a phone; without it everything is.
const gpuArgs = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--enable-gpu-rasterization',
  '--ignore-gpu-blocklist'];
const args = process.env.MZ_BENCH_GPU ? [...launchArgs().filter((a) => a !== '--disable-gpu'), ...gpuArgs] : launchArgs();
const browser = await launchChromium(chromium, args);

async function freshPage(throttle) {
  const ctx = await browser.newContext({ ...PHONE, serviceWorkers: 'block' });
  const page = await ctx.newPage();
  const cdp = await ctx.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  if (throttle) await cdp.send('Emulation.setCPUThrottlingRate', { rate: throttle });
  await cdp.send('Performance.enable');
  return { ctx, page, cdp };
}
const started = (page) => page.waitForFunction(() => globalThis.MZ && globalThis.MZ.started === true, null,
  { timeout: 30000 });
async function taskSeconds(cdp) {
  const { metrics } = await cdp.send('Performance.getMetrics');
  return metrics.find((m) => m.name === 'TaskDuration').value;
}

// 1. What the first frame needs, and the whole site.
{
  const { ctx, page } = await freshPage(0);
  await page.goto(server.url);
  await started(page);
  // The responses that had ended by the page's own first-frame mark.
  const ended = await page.evaluate(() => {
    const mark = performance.getEntriesByName('mizunagi-first-frame')[0].startTime;
    return [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')]
      .filter((e) => e.responseEnd <= mark).map((e) => new URL(e.name).pathname.slice(1) || 'index.html');
  });
  const before = [...new Set(ended)].filter((f) => fs.existsSync(path.join(siteDir, f)));
  const first = before.reduce((n, f) => n + sent(f), 0);
  const files = allFiles(siteDir);
  const whole = files.reduce((n, f) => n + sent(f), 0);
  const raw = files.reduce((n, f) => n + fs.statSync(path.join(siteDir, f)).size, 0);
  console.log(`download before the first title frame: ${mb(first)} compressed in ${before.length} files (budget 2 MB)`);
  console.log(`whole site: ${mb(whole)} compressed, ${mb(raw)} as stored, ${files.length} files (budget 10 MB)`);
  await ctx.close();
}

// 2. First title frame after navigation, 4x slower CPU, nothing cached.
{
  const times = [];
  for (let i = 0; i < 5; i++) {
    const { ctx, page } = await freshPage(4);
    await page.goto(server.url);
    await started(page);
    times.push(await page.evaluate(() => performance.getEntriesByName('mizunagi-first-frame')[0].startTime));
    if (process.env.MZ_BENCH_PHASES) console.log('   ', await page.evaluate(() => performance.getEntriesByType('mark')
      .map((m) => m.name.replace('mizunagi-', '') + ' ' + m.startTime.toFixed(0)).join(', ')));
    await ctx.close();
  }
  console.log(`first title frame after navigation, 4x CPU slowdown: median ${median(times).toFixed(0)} ms ` +
    `(runs: ${times.map((t) => t.toFixed(0)).join(', ')}; budget 1000 ms)`);
}

// 3. A frame while the story animates, and 4. the idle page (no slowdown: the budget is the
// frame's own; MZ_BENCH_THROTTLE=4 shows it slowed down too).
const frameThrottle = Number(process.env.MZ_BENCH_THROTTLE || 0);
{
  const { ctx, page, cdp } = await freshPage(frameThrottle);
  await page.goto(testServer.url);
  await started(page);
  await page.waitForTimeout(1500);
  // Frames counted, and the game's own share of each (engine and drawing calls).
  await page.evaluate(() => {
    const M = globalThis.Module, f = M._mz_frame;
    globalThis.__frames = [];
    M._mz_frame = (dt) => { const t0 = performance.now(); const r = f(dt); globalThis.__frames.push([performance.now() - t0, r]); return r; };
  });
  const at = await page.evaluate(() => globalThis.mizunagiFindButton('TitleMgr', 'PushBtn', 'NEWGAME'));
  await page.touchscreen.tap(at.x, at.y);
  await page.waitForTimeout(500);
  await page.evaluate(() => { globalThis.__frames = []; });
  const t0 = await taskSeconds(cdp);
  await page.waitForTimeout(3000);
  const t1 = await taskSeconds(cdp);
  const frames = await page.evaluate(() => globalThis.__frames);
  const drawn = frames.filter(([, r]) => r & 1);
  const game = drawn.map(([t]) => t);
  console.log(`story animating: ${drawn.length} frames drawn in 3 s; main thread ${(((t1 - t0) * 1000) / Math.max(1, drawn.length)).toFixed(2)} ms a frame ` +
    `(all its tasks), game code median ${median(game).toFixed(2)} ms, slowest ${Math.max(...game).toFixed(2)} ms; CPU slowdown ${frameThrottle || 1}x (budget 4 ms)`);

  // Idle: the menu with nothing moving.
  await page.goto(server.url);
  await started(page);
  await page.waitForTimeout(2500);
  await page.evaluate(() => {
    const M = globalThis.Module, f = M._mz_frame;
    globalThis.__frames = [];
    M._mz_frame = (dt) => { const r = f(dt); globalThis.__frames.push(r); return r; };
    globalThis.__raf = 0;
    const raf = globalThis.requestAnimationFrame;
    globalThis.requestAnimationFrame = (cb) => { globalThis.__raf++; return raf(cb); };
  });
  const i0 = await taskSeconds(cdp);
  await page.waitForTimeout(5000);
  const i1 = await taskSeconds(cdp);
  const idle = await page.evaluate(() => ({ ticks: globalThis.__frames.length, drawn: globalThis.__frames.filter((r) => r & 1).length, raf: globalThis.__raf }));
  console.log(`idle title, 5 s: ${idle.drawn} frames drawn, ${idle.raf} animation frames asked, ${idle.ticks} clock ticks (10 Hz); ` +
    `main thread ${(((i1 - i0) / 5) * 100).toFixed(2)} % busy, CPU slowdown ${frameThrottle || 1}x`);
  await ctx.close();
}

await browser.close();
await server.stop();
await testServer.stop();

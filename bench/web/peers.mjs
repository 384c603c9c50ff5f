// The game's first frame against two peers a small team might pick instead: the same title
// picture and one line of text in the game's font, drawn by PixiJS and by Phaser (each its
// minified build, versions pinned in package-lock.json). One interleaved run: each round loads
// every page in turn, so a busy machine slows all of them alike. A benchmark, not a test.
//   (cd bench/web && npm ci) && node bench/web/peers.mjs [SITE_DIR [TEST_SITE_DIR]]
//   (tools/build-web.sh first). The loads are the players' site; the animation is started on
//   the test site, whose hooks find the tap.
//   MZ_BENCH_ROUNDS=N (default 5); MZ_BENCH_LIGHTHOUSE=1 adds Lighthouse's mobile score.
// Chromium with a software GPU (SwiftShader) in its GPU process stands in for a phone's GPU, as
// the peers draw with WebGL; the phone is 390 x 844 at device pixel ratio 3, nothing cached.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';
import { CERT_ARGS, serveSites } from './serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, '../..');
const { chromium } = createRequire(path.join(repo, 'tests/web/package.json'))('playwright-core');
const { launchArgs, launchChromium, PHONE } = await import(path.join(repo, 'tests/web/config.mjs'));
const siteDir = path.resolve(process.argv[2] || path.join(repo, 'build-web/site'));
const testSiteDir = path.resolve(process.argv[3] || path.join(repo, 'build-web/site-test'));
const ROUNDS = Number(process.env.MZ_BENCH_ROUNDS || 5);
const SLOW = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 };
const t0 = Date.now();

// The peers' sites: page, framework, the title picture and the game's font.
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'mz-peers-'));
function peerSite(name, framework) {
  const dir = path.join(work, name);
  fs.mkdirSync(dir);
  fs.copyFileSync(path.join(here, 'peers', name + '.html'), path.join(dir, 'index.html'));
  fs.copyFileSync(path.join(here, 'peers', 'peer.js'), path.join(dir, 'peer.js'));
  fs.copyFileSync(path.join(here, 'node_modules', framework), path.join(dir, path.basename(framework)));
  // The picture as the build rasterised it (PNG): the site's lossless WebP comes from the game's
  // own site build, which a team picking a framework would not have.
  fs.copyFileSync(path.join(repo, 'build-web/assets/images/title/bg.png'), path.join(dir, 'bg.png'));
  fs.copyFileSync(path.join(siteDir, 'font.woff2'), path.join(dir, 'font.woff2'));
  return dir;
}
const version = (pkg) => JSON.parse(fs.readFileSync(path.join(here, 'node_modules', pkg, 'package.json'))).version;
const PAGES = [
  { key: 'ours', label: 'mizunagi', dir: siteDir },
  { key: 'pixi', label: 'PixiJS ' + version('pixi.js'), dir: peerSite('pixi', 'pixi.js/dist/pixi.min.js') },
  { key: 'phaser', label: 'Phaser ' + version('phaser'), dir: peerSite('phaser', 'phaser/dist/phaser.min.js') },
];
const server = await serveSites({ ...Object.fromEntries(PAGES.map((p) => [p.key, p.dir])), 'ours-test': testSiteDir });
const gpuArgs = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--enable-gpu-rasterization',
  '--ignore-gpu-blocklist'];
const browser = await launchChromium(chromium, [...launchArgs().filter((a) => a !== '--disable-gpu'), ...gpuArgs,
  ...CERT_ARGS]);

// Counts the animation-frame callbacks that ran: the frames a page drew while animating.
function countFrames() {
  const raf = window.requestAnimationFrame.bind(window);
  globalThis.mzFramesRun = 0;
  window.requestAnimationFrame = (f) => raf((t) => { globalThis.mzFramesRun++; f(t); });
}
// `test`: our test site instead of the players' (the same game, with the hooks).
async function open(page, { cpu = 1, network = null, test = false } = {}) {
  const ctx = await browser.newContext({ ...PHONE, serviceWorkers: 'block', ignoreHTTPSErrors: true });
  await ctx.addInitScript(countFrames);
  const tab = await ctx.newPage();
  const cdp = await ctx.newCDPSession(tab);
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  if (network) await cdp.send('Network.emulateNetworkConditions', network);
  if (cpu > 1) await cdp.send('Emulation.setCPUThrottlingRate', { rate: cpu });
  await cdp.send('Performance.enable');
  await tab.goto(server.url(test && page.key === 'ours' ? 'ours-test' : page.key));
  await tab.waitForFunction(() => globalThis.MZ && globalThis.MZ.started === true, null, { timeout: 60000, polling: 50 });
  return { ctx, tab, cdp };
}
// The first-frame mark, and the bytes of every response that had ended by then (headers and
// body as sent, compressed where the server compressed).
const firstFrame = (tab) => tab.evaluate(() => {
  const mark = performance.getEntriesByName('mizunagi-first-frame')[0].startTime;
  const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
  const bytes = entries.filter((e) => e.responseEnd <= mark).reduce((n, e) => n + e.transferSize, 0);
  return { ms: mark, bytes };
});
async function metric(cdp, name) {
  const { metrics } = await cdp.send('Performance.getMetrics');
  return metrics.find((m) => m.name === name).value;
}
const frames = (tab) => tab.evaluate(() => globalThis.mzFramesRun);
// The same motion on every page: ours taps 「はじめから」 (the story animates), the peers turn their text.
async function animate(page, tab) {
  if (page.key !== 'ours') return tab.evaluate(() => { globalThis.MZ.animate = true; });
  const at = await tab.evaluate(() => globalThis.mizunagiFindButton('TitleMgr', 'PushBtn', 'NEWGAME'));
  await tab.touchscreen.tap(at.x, at.y);
}

const results = Object.fromEntries(PAGES.map((p) => [p.key, { loop: [], slow: [], bytes: [], heap: [], frame: [], idle: [] }]));
for (let round = 0; round < ROUNDS; round++) {
  for (const page of PAGES) {
    const r = results[page.key];
    {
      const { ctx, tab } = await open(page, { cpu: 4 });
      r.loop.push((await firstFrame(tab)).ms);
      await ctx.close();
    }
    {
      const { ctx, tab } = await open(page, { cpu: 4, network: SLOW });
      const f = await firstFrame(tab);
      r.slow.push(f.ms);
      r.bytes.push(f.bytes / 1000);
      await ctx.close();
    }
    {
      const { ctx, tab, cdp } = await open(page, { test: true });
      await tab.waitForTimeout(1500);  // the start settles
      r.heap.push((await metric(cdp, 'JSHeapUsedSize')) / 1e6);
      // Idle: nothing moves for 5 s.
      let busy = await metric(cdp, 'TaskDuration');
      await tab.waitForTimeout(5000);
      r.idle.push((100 * ((await metric(cdp, 'TaskDuration')) - busy)) / 5);
      // Animating: main-thread time over 3 s per frame drawn.
      await animate(page, tab);
      await tab.waitForTimeout(200);
      busy = await metric(cdp, 'TaskDuration');
      const n0 = await frames(tab);
      await tab.waitForTimeout(3000);
      const n = (await frames(tab)) - n0;
      r.frame.push((1000 * ((await metric(cdp, 'TaskDuration')) - busy)) / Math.max(1, n));
      await ctx.close();
    }
  }
  process.stderr.write(`round ${round + 1} of ${ROUNDS} done\n`);
}

const sorted = (xs) => [...xs].sort((a, b) => a - b);
const med = (xs) => sorted(xs)[Math.floor(xs.length / 2)];
const ROWS = [
  ['first frame, 4x CPU, loopback', 'loop', 'ms', 0],
  ['first frame, 4x CPU, 1.6 Mbps / 150 ms', 'slow', 'ms', 0],
  ['bytes before the first frame', 'bytes', 'KB', 0],
  ['JS heap after the start', 'heap', 'MB', 1],
  ['main thread per animating frame', 'frame', 'ms', 2],
  ['idle main thread', 'idle', '%', 2],
];
const cell = (xs, d) => { const s = sorted(xs); return `${s[0].toFixed(d)} / ${med(s).toFixed(d)} / ${s[s.length - 1].toFixed(d)}`; };
const lines = [
  `| what (min / median / max of ${ROUNDS}) | ${PAGES.map((p) => p.label).join(' | ')} | ours / PixiJS | ours / Phaser |`,
  `|---|${PAGES.map(() => '---|').join('')}---|---|`,
];
for (const [label, key, unit, d] of ROWS) {
  const ours = med(results.ours[key]);
  lines.push(`| ${label} (${unit}) | ${PAGES.map((p) => cell(results[p.key][key], d)).join(' | ')} | ` +
    `${(ours / med(results.pixi[key])).toFixed(2)} | ${(ours / med(results.phaser[key])).toFixed(2)} |`);
}
console.log(lines.join('\n'));
const ratio = (key, peer) => med(results.ours[key]) / med(results[peer][key]);
const goals = [
  ['bytes before the first frame <= 400 KB', med(results.ours.bytes) <= 400],
  ['slow network <= 0.8x PixiJS', ratio('slow', 'pixi') <= 0.8],
  ['slow network <= 0.7x Phaser', ratio('slow', 'phaser') <= 0.7],
  ['loopback <= 0.6x PixiJS', ratio('loop', 'pixi') <= 0.6],
  ['loopback <= 0.6x Phaser', ratio('loop', 'phaser') <= 0.6],
];
for (const [what, ok] of goals) console.log(`${ok ? 'met ' : 'MISSED'} ${what}`);

// Lighthouse's mobile profile (simulated slow 4G, 4x CPU; it simulates the network itself), over
// plain HTTP: it does not take the benchmark's own certificate. Three runs: one may find no
// largest paint in this chromium's trace (a Lighthouse 12.2 and chromium 156 mismatch).
// It runs beside this process's server, so it must not block it.
async function lighthouse(url, out) {
  try {
    await promisify(execFile)(path.join(here, 'node_modules/.bin/lighthouse'), [url, '--only-categories=performance',
      '--form-factor=mobile', '--output=json', '--output-path=' + out, '--quiet',
      `--chrome-flags=--headless=new ${process.getuid && process.getuid() === 0 ? '--no-sandbox' : ''}`],
    { env: { ...process.env, CHROME_PATH: process.env.MZ_CHROMIUM || '/usr/bin/chromium' }, timeout: 180000 });
  } catch (e) { /* a failed run says why in its report, or wrote none */ }
  if (!fs.existsSync(out)) return 'no report';
  const lh = JSON.parse(fs.readFileSync(out, 'utf8'));
  fs.rmSync(out);
  const m = lh.audits.metrics.details ? lh.audits.metrics.details.items[0] : {};
  const score = lh.categories.performance.score;
  return (score === null ? 'no score (' + lh.audits['largest-contentful-paint'].errorMessage + ')' : Math.round(100 * score)) +
    ` (FCP ${m.firstContentfulPaint} ms, LCP ${m.largestContentfulPaint} ms, TBT ${m.totalBlockingTime} ms)`;
}
if (process.env.MZ_BENCH_LIGHTHOUSE) {
  const plain = await serveSites({ ours: siteDir }, { secure: false });
  for (let i = 0; i < 3; i++)
    console.log(`Lighthouse ${version('lighthouse')} mobile performance: ${await lighthouse(plain.url('ours'), path.join(work, 'lh.json'))}`);
  await plain.stop();
}
console.log(`took ${((Date.now() - t0) / 60000).toFixed(1)} min`);
await browser.close();
await server.stop();
fs.rmSync(work, { recursive: true, force: true });

// One browser story against an unpacked web bundle, served as a static host would serve it:
// the page starts, draws the title, its offline copy is named after the release, and the
// whole playthrough passes. Uses the browser tests' server, chromium settings and Playwright.
//   node tests/package/web_bundle.mjs SITE_DIR VERSION OUT_DIR
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';
import { serve } from '../web/serve.mjs';
import { launchChromium, PHONE } from '../web/config.mjs';
import { canvasColours, started } from '../web/page.mjs';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const { chromium } = createRequire(path.join(repo, 'tests/web/package.json'))('playwright-core');
const [siteDir, version, outDir] = process.argv.slice(2).map((a, i) => (i === 1 ? a : path.resolve(a)));
if (!siteDir || !version || !outDir) {
  console.error('usage: node tests/package/web_bundle.mjs SITE_DIR VERSION OUT_DIR');
  process.exit(2);
}
fs.mkdirSync(outDir, { recursive: true });

function check(cond, why) { if (!cond) throw new Error(why); }

const server = await serve(siteDir);
const browser = await launchChromium(chromium);
let failed = false;
try {
  const ctx = await browser.newContext(PHONE);
  const page = await ctx.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(server.url);
  await started(page);
  await page.waitForTimeout(300);
  await page.screenshot({ path: path.join(outDir, 'bundle-title.png') });
  const colours = await canvasColours(page);
  check(colours > 20, `the title canvas shows only ${colours} colours`);
  const caches = await page.evaluate(async () => {
    const reg = await navigator.serviceWorker.ready;
    while (!reg.active || reg.active.state !== 'activated') await new Promise((r) => setTimeout(r, 100));
    return caches.keys();
  });
  // "mizunagi-<version>-<digest> <scope>": the offline copy of this version, of this folder.
  check(caches.some((k) => k.startsWith(`mizunagi-${version}-`) && k.endsWith(` ${server.url}`)),
    `no offline copy named for ${version}: ${caches}`);
  const story = fs.readFileSync(path.join(repo, 'tests/scripts/playthrough.txt'), 'utf8');
  const r = await page.evaluate((t) => globalThis.mizunagiRunScript(t), story);
  check(r.exitCode === 0, `the playthrough: exit ${r.exitCode}: ${r.output.trim().split('\n').slice(-3).join(' | ')}`);
  check(errors.length === 0, 'page errors: ' + errors.join('; '));
  await ctx.close();
  console.log(`web bundle ${version}: served, drawn, cached as ${caches.join(' ')}, playthrough passed`);
} catch (e) {
  failed = true;
  console.log(`FAIL web bundle: ${e.message}`);
}
await browser.close();
await server.stop();
process.exit(failed ? 1 : 0);

// The phone flow (flow.mjs) in every browser engine phone players use: chromium, Firefox ESR
// and WebKitGTK (Safari's engine). Each step is reported by engine and name: ok, FAIL, or
// skip with the reason. Screenshots: OUT_DIR/ENGINE-*.png. WebKitGTK needs a display
// (tools/test-web.sh runs this under xvfb-run).
//   node tests/web/engines.mjs [SITE_DIR] [OUT_DIR] [ENGINE...]
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve } from './serve.mjs';
import { ENGINES } from './drivers.mjs';
import { phoneFlow, Failure, Skip } from './flow.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, '../..');
const siteDir = path.resolve(process.argv[2] || path.join(repo, 'build-web/site-test'));
const outDir = path.resolve(process.argv[3] || path.join(repo, 'build-web/test-output'));
const names = process.argv.length > 4 ? process.argv.slice(4) : Object.keys(ENGINES);
fs.mkdirSync(outDir, { recursive: true });

const PHONE = { width: 390, height: 844 };
const counts = { passed: 0, failed: 0, skipped: 0 };
const server = await serve(siteDir);
for (const engine of names) {
  const t0 = Date.now();
  let page;
  try {
    page = await ENGINES[engine].start(PHONE);
  } catch (e) {
    counts.failed++;
    console.log(`FAIL ${engine}: the browser did not start\n     ${e.stack}`);
    continue;
  }
  console.log(`${engine} ${page.version} (${page.binary})`);
  let broken = null;
  for (const s of phoneFlow({ url: server.url, server, outDir, engine })) {
    const t1 = Date.now();
    if (broken && !s.alone) {
      counts.failed++;
      console.log(`FAIL ${engine}: ${s.name}\n     not run: "${broken}" failed before it`);
      continue;
    }
    try {
      // A step that stands alone after a failure starts from a fresh page, not a broken one.
      if (broken) {
        await page.goto(server.url);
        for (let t = 0; t < 200 && !(await page.run(() => !!(globalThis.MZ && globalThis.MZ.started))); t++) {
          await new Promise((r) => setTimeout(r, 100));
        }
      }
      await s.fn(page, page.can);
      counts.passed++;
      console.log(`ok   ${engine}: ${s.name} (${((Date.now() - t1) / 1000).toFixed(1)} s)`);
    } catch (e) {
      if (!server.running()) await server.start();
      if (e instanceof Skip) {
        counts.skipped++;
        console.log(`skip ${engine}: ${s.name}\n     ${e.message}`);
        continue;
      }
      counts.failed++;
      broken = s.name;
      await page.shot(path.join(outDir, `${engine}-failed.png`)).catch(() => {});
      console.log(`FAIL ${engine}: ${s.name}\n     ${e instanceof Failure ? e.message : e.stack}`);
      const errors = await page.errors().catch(() => []);
      if (errors.length) console.log('     page errors: ' + errors.slice(-5).join(' | '));
    }
  }
  await page.close().catch(() => {});
  console.log(`     ${engine}: ${((Date.now() - t0) / 1000).toFixed(1)} s`);
}
await server.stop();
console.log(`screenshots: ${outDir}`);
console.log(`engines: ${counts.passed} passed, ${counts.failed} failed, ${counts.skipped} skipped`);
process.exit(counts.failed ? 1 : 0);

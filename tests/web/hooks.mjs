// The browser tests' hooks belong to the test site only: this finds any trace of them (the page's
// functions, the game's exports, the hooks' script, the script driver's own messages) in a
// site's files. Run alone, it checks that the players' site has none and the test site all.
//   node tests/web/hooks.mjs PLAYER_SITE_DIR TEST_SITE_DIR
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const HOOK_MARKS = ['mizunagiRunScript', 'mizunagiState', 'mizunagiFindButton', 'mizunagiSetPrefs',
  'mz_run_script', 'mz_find_button', 'mz_state', 'mz_set_prefs', 'test-hooks.js', "unknown command '"];

function filesUnder(dir) {
  return fs.readdirSync(dir, { withFileTypes: true, recursive: true })
    .filter((e) => e.isFile()).map((e) => path.join(e.parentPath || e.path, e.name));
}

// "file: mark" for every mark found in the site's files.
export function hookTraces(siteDir) {
  const found = [];
  for (const f of filesUnder(siteDir)) {
    const bytes = fs.readFileSync(f);
    for (const m of HOOK_MARKS) if (bytes.includes(m)) found.push(`${path.relative(siteDir, f)}: ${m}`);
  }
  return found;
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [player, testSite] = process.argv.slice(2).map((a) => path.resolve(a));
  if (!player || !testSite) {
    console.error('usage: node tests/web/hooks.mjs PLAYER_SITE_DIR TEST_SITE_DIR');
    process.exit(2);
  }
  const leaked = hookTraces(player);
  const marks = new Set(hookTraces(testSite).map((t) => t.slice(t.lastIndexOf(': ') + 2)));
  const missing = HOOK_MARKS.filter((m) => !marks.has(m));
  if (leaked.length) console.log('FAIL the players\' site holds test hooks: ' + leaked.join(', '));
  if (missing.length) console.log('FAIL the test site lacks: ' + missing.join(', '));
  if (leaked.length || missing.length) process.exit(1);
  console.log(`test hooks: none in ${path.relative(process.cwd(), player) || '.'}, all in ${path.relative(process.cwd(), testSite)}`);
}

// The test site's hooks for the browser tests (build-web/site-test/ only; the players' site
// leaves this file and the game's matching calls out). Loaded after mizunagi.js, before game.js.
(() => {
  const page = globalThis.MZ.page;
  // A driver script on simulated time with settings of its own (never the player's save),
  // like `mizunagi --headless --fresh --script`: resolves to { exitCode, output }.
  globalThis.mizunagiRunScript = async (text) => {
    await page.runtime();
    const s = String(text);
    const n = Module.lengthBytesUTF8(s) + 1;
    const ptr = Module._malloc(n);
    Module.stringToUTF8(s, ptr, n);
    try {
      return JSON.parse(Module.UTF8ToString(Module._mz_run_script(ptr, n - 1)));
    } finally {
      Module._free(ptr);
    }
  };

  // The running game's state document, as the driver's `dump` prints it ({} before the start).
  globalThis.mizunagiState = () => (page.started() ? JSON.parse(Module.UTF8ToString(Module._mz_state())) : {});

  // Stored settings written into the real store, as the driver's `set pref` does, one batch:
  // { KEY: number | text | null (deleted) }. Resolves once they are on disk.
  globalThis.mizunagiSetPrefs = async (values) => {
    await page.whenStarted;
    const why = Module.ccall('mz_set_prefs', 'string', ['string'], [JSON.stringify(values)]);
    if (why) throw new Error(why);
    await globalThis.MZ.storage.idle();
    const save = globalThis.mizunagiState().save;
    if (save.unsaved) throw new Error('not stored: ' + (save.detail || save.reason || 'still writing'));
  };

  // For the browser tests: the page point (CSS pixels) where a player would tap the button
  // wired to `handler` of `target` with `arg`, or null when none can be tapped.
  globalThis.mizunagiFindButton = (target, handler, arg) => {
    if (!page.started()) return null;
    const s = Module.ccall('mz_find_button', 'string', ['string', 'string', 'string'],
      [target, handler, String(arg === undefined ? '*' : arg)]);
    if (!s) return null;
    const [x, y] = s.split(',').map(Number);
    const r = page.canvas.getBoundingClientRect();
    return { x: r.left + (x * r.width) / page.canvas.width, y: r.top + (y * r.height) / page.canvas.height };
  };
})();

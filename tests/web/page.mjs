// What the browser checks ask of a page running the game.

// Waits until the game has drawn its first frame.
export async function started(page) {
  await page.waitForFunction(() => globalThis.MZ && globalThis.MZ.started === true, null, { timeout: 20000 });
}

// How many distinct colours a grid of samples over the canvas shows: a blank canvas has one.
// Runs in the page (any driver's evaluate).
export function countCanvasColours() {
  const c = document.getElementById('game');
  const x = c.getContext('2d');
  const seen = new Set();
  for (let j = 1; j < 40; j++)
    for (let i = 1; i < 20; i++) {
      const d = x.getImageData(Math.floor((i * c.width) / 20), Math.floor((j * c.height) / 40), 1, 1).data;
      seen.add((d[0] << 16) | (d[1] << 8) | d[2]);
    }
  return seen.size;
}

export async function canvasColours(page) {
  return page.evaluate(countCanvasColours);
}

// The game's stored settings as the browser's database holds them ({KEY: "i:1" | "s:..."}),
// read from any page of the site's origin; `edit` ([[KEY, value or null]]) is written first,
// in one transaction.
export async function stored(page, edit = []) {
  return page.evaluate(async (changes) => {
    const db = await new Promise((res, rej) => {
      const r = indexedDB.open('mizunagi', 1);
      r.onupgradeneeded = () => { r.result.createObjectStore('prefs'); r.result.createObjectStore('meta'); };
      r.onsuccess = () => res(r.result);
      r.onerror = () => rej(r.error);
    });
    try {
      if (changes.length) {
        const tx = db.transaction(['prefs'], 'readwrite', { durability: 'strict' });
        for (const [k, v] of changes) if (v === null) tx.objectStore('prefs').delete(k); else tx.objectStore('prefs').put(v, k);
        await new Promise((res, rej) => { tx.oncomplete = res; tx.onabort = () => rej(tx.error); });
      }
      const tx = db.transaction(['prefs'], 'readonly');
      const os = tx.objectStore('prefs');
      const [keys, values] = await Promise.all([os.getAllKeys(), os.getAll()].map((r) =>
        new Promise((res, rej) => { r.onsuccess = () => res(r.result); r.onerror = () => rej(r.error); })));
      return Object.fromEntries(keys.map((k, i) => [k, values[i]]));
    } finally {
      db.close();
    }
  }, edit);
}

// Waits until the game has nothing left to store (every transaction finished and kept).
export async function saved(page) {
  await page.waitForFunction(async () => {
    await globalThis.MZ.storage.idle();
    const s = globalThis.mizunagiState().save;
    return s && !s.unsaved;
  }, null, { timeout: 20000 });
}

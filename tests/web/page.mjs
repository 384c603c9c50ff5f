// What the browser checks ask of a page running the game.

// Waits until the game has drawn its first frame.
export async function started(page) {
  await page.waitForFunction(() => globalThis.MZ && globalThis.MZ.started === true, null, { timeout: 20000 });
}

// How many distinct colours a grid of samples over the canvas shows: a blank canvas has one.
export async function canvasColours(page) {
  return page.evaluate(() => {
    const c = document.getElementById('game');
    const x = c.getContext('2d');
    const seen = new Set();
    for (let j = 1; j < 40; j++)
      for (let i = 1; i < 20; i++) {
        const d = x.getImageData(Math.floor((i * c.width) / 20), Math.floor((j * c.height) / 40), 1, 1).data;
        seen.add((d[0] << 16) | (d[1] << 8) | d[2]);
      }
    return seen.size;
  });
}

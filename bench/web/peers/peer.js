// What both peer pages share: the font, the first-frame mark the benchmark waits for (the
// game's own name for it), and a text that turns while MZ.animate is set.
function peerPage(draw) {
  const font = new FontFace('mzfont', 'url(font.woff2)').load().then((f) => document.fonts.add(f));
  const MZ = (globalThis.MZ = { started: false, animate: false });
  draw({ w: innerWidth, h: innerHeight, dpr: devicePixelRatio || 1, picture: 'bg.png', line: '旅館からの脱出', font })
    .then(({ tick, text }) => {
      // Drawn (as the game marks it: right after its first frame is drawn, in the same task).
      performance.mark('mizunagi-first-frame');
      MZ.started = true;
      tick(() => { if (MZ.animate) text.rotation += 0.02; });
    }, (e) => console.error('peer: ' + (e && e.stack ? e.stack : e)));
}

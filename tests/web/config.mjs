// How the browser tests and the benchmark start chromium, and the phone they pretend to be.
export function launchArgs() {
  const args = ['--disable-gpu', '--disable-background-networking', '--disable-component-update',
    '--no-first-run', '--disable-sync', '--autoplay-policy=user-gesture-required'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');  // chromium refuses root otherwise
  return args;
}
// Debian's chromium unless MZ_CHROMIUM names another; `chromium` is Playwright's.
export const chromiumPath = process.env.MZ_CHROMIUM || '/usr/bin/chromium';
export function launchChromium(chromium, args = launchArgs()) {
  return chromium.launch({ executablePath: chromiumPath, headless: true, args });
}
export const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };

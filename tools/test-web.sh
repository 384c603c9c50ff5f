#!/usr/bin/env bash
# The browser stage: builds both sites with Emscripten and runs the browser tests against the
# test site (the players' site with the hooks the tests drive) in Debian's chromium, Firefox ESR
# and WebKitGTK (headless), after checking that the players' site has none of those hooks.
# Screenshots: build-web/test-output/.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup-debian.sh
if ! command -v npm >/dev/null; then  # Debian's nodejs comes without it
  if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends npm
fi
tools/build-web.sh
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
node tests/web/hooks.mjs build-web/site build-web/site-test
node tests/web/run.mjs build-web/site-test build-web/test-output
# The phone flow in chromium, Firefox ESR and WebKitGTK; WebKitGTK's MiniBrowser needs a display.
xvfb-run -a -s "-screen 0 1280x2048x24" node tests/web/engines.mjs build-web/site-test build-web/test-output

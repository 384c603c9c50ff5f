#!/usr/bin/env bash
# Serves build-web/site/ on this machine (tools/build-web.sh makes it) and prints the address;
# --test serves build-web/site-test/, the same site with the browser tests' hooks.
# usage: tools/serve-web.sh [--test] [PORT]   (default 8080; the page works offline after one visit)
set -euo pipefail
cd "$(dirname "$0")/.."
site=build-web/site
if [ "${1:-}" = "--test" ]; then site=build-web/site-test; shift; fi
port=${1:-8080}
[ -f "$site/index.html" ] || { echo "no site yet: run tools/build-web.sh" >&2; exit 2; }
echo "play in the browser: http://localhost:$port/ ($site)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"

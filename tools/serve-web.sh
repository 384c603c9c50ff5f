#!/usr/bin/env bash
# Serves build-web/site/ on this machine (tools/build-web.sh makes it) and prints the address.
# usage: tools/serve-web.sh [PORT]   (default 8080; the page works offline after one visit)
set -euo pipefail
cd "$(dirname "$0")/.."
port=${1:-8080}
[ -f build-web/site/index.html ] || { echo "no site yet: run tools/build-web.sh" >&2; exit 2; }
echo "play in the browser: http://localhost:$port/"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web/site

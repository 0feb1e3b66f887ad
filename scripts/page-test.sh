#!/bin/sh
# The browser test of the page made by scripts/web.sh: headless Chromium from Debian driven by
# puppeteer-core from npm (put into build-web/browser-test, never a browser of its own), acting
# as a person on build-web/site/index.html opened from disk. Screenshots, the PDF and the saved
# files are kept in build-web/page-test.
set -eu
cd "$(dirname "$0")/.."

fail() {
    echo "Тест страницы: $*" >&2
    exit 1
}

[ -f build-web/site/index.html ] || fail "нет build-web/site/index.html: сначала выполните scripts/web.sh."
./scripts/install-packages.sh chromium nodejs poppler-utils
# A node from elsewhere than Debian brings its own npm, which Debian's npm package conflicts with.
command -v npm >/dev/null 2>&1 || ./scripts/install-packages.sh npm
modules=build-web/browser-test
if [ ! -d "$modules/node_modules/puppeteer-core" ]; then
    mkdir -p "$modules"
    [ -f "$modules/package.json" ] || echo '{ "private": true }' >"$modules/package.json"
    # Chromium is Debian's; the package brings no browser of its own.
    PUPPETEER_SKIP_DOWNLOAD=1 npm install --prefix "$modules" --no-audit --no-fund \
        puppeteer-core@24 || fail "npm не установил puppeteer-core."
fi
echo "== Страница в Chromium"
node tests/web/PageBrowserTest.cjs build-web/site build-web/page-test "$modules/node_modules" ||
    fail "страница не прошла (снимки: build-web/page-test)."

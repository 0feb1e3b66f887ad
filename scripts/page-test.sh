#!/bin/sh
# The browser tests of the page made by scripts/web.sh: Debian's headless Chromium and Firefox
# ESR driven by puppeteer-core from npm (put into build-web/browser-test, never a browser of its
# own; Firefox over WebDriver BiDi), acting as a person on build-web/site/index.html opened from
# disk. Screenshots, the PDFs and the saved files are kept in build-web/page-test.
set -eu
cd "$(dirname "$0")/.."

fail() {
    echo "Тест страницы: $*" >&2
    exit 1
}

[ -f build-web/site/index.html ] || fail "нет build-web/site/index.html: сначала выполните scripts/web.sh."
./scripts/install-packages.sh chromium firefox-esr nodejs poppler-utils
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
status=0
for browser in chromium firefox; do
    echo "== Страница в $browser"
    node tests/web/PageBrowserTest.cjs build-web/site "build-web/page-test/$browser" \
        "$modules/node_modules" "$browser" || status=1
    echo "== Страница глазами нового пользователя в $browser, 1600×1000 и 1280×720"
    node tests/web/PagePersonTest.cjs "$browser" build-web/site "build-web/page-test/$browser-person" \
        "$modules/node_modules" || status=1
done
[ "$status" -eq 0 ] || fail "страница не прошла (снимки: build-web/page-test)."

#!/bin/sh
# Renews the manual's pictures in docs/screenshots/ from the running program and the page:
#   the desktop: build/dravolit-balka under Xvfb with openbox, driven by xdotool through its
#   menus and keys, each window taken with ImageMagick's import;
#   the page: build-web/site/index.html in Debian's headless Chromium driven by puppeteer-core
#   (as scripts/page-test.sh installs it), when scripts/web.sh has built it.
# Commit the PNGs it writes. Build first (scripts/setup.sh or scripts/start.sh).
set -eu
cd "$(dirname "$0")/.."

fail() {
    echo "Снимки: $*" >&2
    exit 1
}

[ -x build/dravolit-balka ] || fail "нет build/dravolit-balka: сначала соберите программу."
./scripts/install-packages.sh xvfb xauth openbox imagemagick xdotool
out=docs/screenshots
mkdir -p "$out"

echo "== Окна программы"
xvfb-run -a -s "-screen 0 1600x1000x24" sh scripts/screenshots-desktop.sh "$out" ||
    fail "снимки окон не сделаны."

if [ -f build-web/site/index.html ]; then
    echo "== Страница"
    ./scripts/install-packages.sh chromium nodejs
    modules=build-web/browser-test
    if [ ! -d "$modules/node_modules/puppeteer-core" ]; then
        mkdir -p "$modules"
        [ -f "$modules/package.json" ] || echo '{ "private": true }' >"$modules/package.json"
        PUPPETEER_SKIP_DOWNLOAD=1 npm install --prefix "$modules" --no-audit --no-fund \
            puppeteer-core@24 || fail "npm не установил puppeteer-core."
    fi
    node scripts/page-screenshots.cjs build-web/site "$out" "$modules/node_modules" ||
        fail "снимки страницы не сделаны."
else
    echo "Страница не собрана (scripts/web.sh): ее снимки оставлены прежними."
fi
echo "Снимки в $out"

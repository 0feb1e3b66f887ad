// The page's pictures for scripts/screenshots.sh: build-web/site/index.html opened from disk in
// Debian's headless Chromium, examples/Перекрытие.lvl opened through the file chooser, the
// design window calculated and "Подбор" shown.
//     node scripts/page-screenshots.cjs SITE_DIR OUTPUT_DIR MODULES_DIR
'use strict';

const path = require('path');

const [siteDir, outDir, modulesDir] = process.argv.slice(2).map((p) => path.resolve(p));
const puppeteer = require(path.join(modulesDir, 'puppeteer-core'));
const example = path.resolve(__dirname, '..', 'examples', 'Перекрытие.lvl');
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function main() {
  const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-dev-shm-usage', '--font-render-hinting=none'],
  });
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 1366, height: 768 });
    await page.goto('file://' + path.join(siteDir, 'index.html'));
    await page.waitForFunction(() => document.body.dataset.ready === 'yes', { timeout: 20000 });
    const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#cmdOpen')]);
    await chooser.accept([example]);
    await page.waitForFunction(() => document.querySelector('#drawing svg'), { timeout: 20000 });
    await sleep(500);
    const shot = async (name) => {
      await page.screenshot({ path: path.join(outDir, name + '.png') });
      console.log('  ' + path.join(outDir, name + '.png'));
    };
    await shot('page');
    await page.click('#cmdDesign');
    await page.click('#bCalculate');
    await page.waitForFunction(() => !document.querySelector('#designResults').hidden, { timeout: 20000 });
    await sleep(300);
    await shot('page-design');
    await page.click('#bSelect');
    await page.waitForFunction(() => document.querySelector('#designSelection svg'), { timeout: 20000 });
    await sleep(300);
    await shot('selection');
  } finally {
    await browser.close();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});

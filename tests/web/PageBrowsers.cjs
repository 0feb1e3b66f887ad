// What the browser tests of the page share: Debian's Chromium or Firefox ESR started by
// puppeteer-core with a fresh profile, downloads kept in the output folder, and a watch that
// fails the test on any console error, page error or request but the page's own file.
'use strict';

const fs = require('fs');
const path = require('path');

// Chromium's file system access pickers answered by the test, standing in for the system's
// dialogs that puppeteer cannot drive: `next` is the file the open picker gives, `saveAs` the
// name the save picker gives; `suggested` is the name the page proposed, `written(name)` the
// bytes the page wrote to a file.
function pickerStandIns() {
  const files = new Map();
  return {
    next: null,
    saveAs: null,
    suggested: null,
    written: async (name) => files.get(name) || null,
    store: (name, base64) => files.set(name, Buffer.from(base64, 'base64')),
  };
}

async function launchBrowser(puppeteer, browserName, outDir, viewport, { filePickers = true } = {}) {
  const profile = fs.mkdtempSync(path.join(outDir, 'profile-'));
  const downloads = path.join(outDir, 'download');
  fs.mkdirSync(downloads, { recursive: true });
  const headless = process.env.PAGE_TEST_WINDOW !== '1';
  let browser;
  if (browserName === 'firefox') {
    browser = await puppeteer.launch({
      browser: 'firefox',
      executablePath: '/usr/bin/firefox-esr',
      protocol: 'webDriverBiDi',
      headless,
      userDataDir: profile,
      extraPrefsFirefox: {
        'browser.download.dir': downloads,
        'browser.download.folderList': 2,
        'browser.download.useDownloadDir': true,
        'browser.download.always_ask_before_handling_new_types': false,
        'browser.helperApps.neverAsk.saveToDisk': 'application/octet-stream',
        'browser.download.start_downloads_in_tmp_dir': false,
      },
    });
  } else {
    browser = await puppeteer.launch({
      executablePath: '/usr/bin/chromium',
      headless,
      args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
        '--disable-sync', '--no-first-run', '--disable-dev-shm-usage', '--font-render-hinting=none',
        `--user-data-dir=${profile}`],
    });
    const session = await browser.target().createCDPSession();
    await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  }
  const page = await browser.newPage();
  await page.setViewport(viewport);
  const pickedFiles = pickerStandIns();
  if (browserName === 'chromium' && filePickers) {
    await page.exposeFunction('testPickOpen', () => {
      const file = pickedFiles.next;
      pickedFiles.next = null;
      return file ? { name: file.name, base64: file.bytes.toString('base64') } : null;
    });
    await page.exposeFunction('testPickSave', (suggested) => {
      pickedFiles.suggested = suggested;
      return pickedFiles.saveAs || suggested;
    });
    await page.exposeFunction('testWritten', (name, base64) => pickedFiles.store(name, base64));
    await page.evaluateOnNewDocument(() => {
      const handle = (name, base64) => ({
        kind: 'file',
        name,
        getFile: async () => new File([Uint8Array.from(atob(base64), (c) => c.charCodeAt(0))], name),
        createWritable: async () => {
          const parts = [];
          return {
            write: async (data) => { parts.push(...new Uint8Array(data)); },
            close: async () => { await window.testWritten(name, btoa(String.fromCharCode(...parts))); },
          };
        },
      });
      const cancelled = () => new DOMException('Выбор отменен', 'AbortError');
      window.showOpenFilePicker = async () => {
        const file = await window.testPickOpen();
        if (!file) {
          throw cancelled();
        }
        return [handle(file.name, file.base64)];
      };
      window.showSaveFilePicker = async (options) => handle(await window.testPickSave(options.suggestedName), '');
    });
  } else if (browserName === 'chromium') {
    // The download path of the browsers without file system access.
    await page.evaluateOnNewDocument(() => {
      delete window.showOpenFilePicker;
      delete window.showSaveFilePicker;
      delete Window.prototype.showOpenFilePicker;
      delete Window.prototype.showSaveFilePicker;
    });
  }
  return { browser, page, pickedFiles };
}

// `expected` lists the console errors a step provokes on purpose (the policy refusing a script):
// they are counted in `seen`, not failed.
function watchPage(page, pageUrl, failures, prefix = '') {
  let on = true;
  const watch = { expected: [], seen: 0, stop: () => { on = false; } };
  const fail = (text) => {
    if (on) {
      failures.push(prefix + text);
    }
  };
  page.on('console', (message) => {
    if (message.type() === 'error') {
      if (watch.expected.some((pattern) => pattern.test(message.text()))) {
        watch.seen += 1;
      } else {
        fail('ошибка в консоли: ' + message.text());
      }
    }
  });
  // Firefox reports the policy's refusal as a page error, Chromium on the console.
  page.on('pageerror', (error) => {
    if (watch.expected.some((pattern) => pattern.test(error.message))) {
      watch.seen += 1;
    } else {
      fail('ошибка страницы: ' + error.message);
    }
  });
  page.on('request', (request) => {
    const url = decodeURI(request.url());
    if (url !== pageUrl && !url.startsWith('blob:') && !url.startsWith('data:')) {
      fail('запрос: ' + request.url().slice(0, 100));
    }
  });
  return watch;
}

// "Открыть ▾" → "Файл проекта…": the file chooser given `file` (Chromium without the file
// system access pickers, Firefox), or the open picker's stand-in (file null).
async function openThroughMenu(page, browserName, file) {
  await page.click('#cmdOpen');
  if (file === null) {
    await page.click('#openFile');
  } else if (browserName === 'firefox') {
    await page.click('#cmdOpen');
    const input = await page.$('#fileInput');
    await input.uploadFile(file);
  } else {
    const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#openFile')]);
    await chooser.accept([file]);
  }
}

module.exports = { launchBrowser, watchPage, openThroughMenu };

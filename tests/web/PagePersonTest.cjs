// The page as a new user meets it, in Chromium or Firefox, at 1600×1000 and at 1280×720: a
// corrupted value in the browser's storage, "Восстановить стандартные" on an edited project,
// spans typed with Enter, a refusal raised by Enter, full stops and letters typed into the
// editors' number boxes, windows that must fit the screen, saving
// (to the chosen file where the browser can write one, as a download under a typed name
// elsewhere), the examples in the open menu, printing, the keyboard, the page's policy and the
// texts it shows; a hinge that makes the beam a mechanism refused where it is typed and named
// when a file brings it; the fire check of the design dialog under both rules. Screenshots and PDFs are kept in the output folder.
//     node tests/web/PagePersonTest.cjs chromium|firefox SITE_DIR OUTPUT_DIR MODULES_DIR
'use strict';

const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');
const { launchBrowser, watchPage, openThroughMenu } = require('./PageBrowsers.cjs');

const [browserName, siteDir, outDir, modulesDir] = process.argv.slice(2).map((p, i) => (i === 0 ? p : path.resolve(p)));
const puppeteer = require(path.join(modulesDir, 'puppeteer-core'));
const sourceDir = path.resolve(__dirname, '..', '..');
const pageUrl = 'file://' + path.join(siteDir, 'index.html');

const failures = [];
let passed = 0;
let prefix = '';
function check(condition, what) {
  if (condition) {
    passed += 1;
    console.log('  ok   ' + what);
  } else {
    failures.push(prefix + what);
    console.log('  FAIL ' + what);
  }
}
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function waitFor(page, predicate, what, ...args) {
  try {
    await page.waitForFunction(predicate, { timeout: 10000 }, ...args);
    return true;
  } catch (error) {
    check(false, what + ' (не дождались)');
    return false;
  }
}

const hidden = (page, id) => page.$eval('#' + id, (e) => e.hidden);
const messageText = (page) => page.$eval('#messageText', (p) => p.textContent);
const activeId = (page) => page.evaluate(() => document.activeElement && document.activeElement.id);
async function ctrl(page, key, shift = false) {
  await page.keyboard.down('Control');
  if (shift) {
    await page.keyboard.down('Shift');
  }
  await page.keyboard.press(key);
  if (shift) {
    await page.keyboard.up('Shift');
  }
  await page.keyboard.up('Control');
}
// Whether an element lies wholly inside the browser's window.
function inSight(page, selector) {
  return page.$eval(selector, (e) => {
    const r = e.getBoundingClientRect();
    return r.width > 0 && r.top >= 0 && r.left >= 0 && r.bottom <= window.innerHeight + 1 && r.right <= window.innerWidth + 1;
  });
}
async function editCell(page, table, column, row, text) {
  const selector = `#${table}Grid td[data-column="${column}"][data-row="${row}"]`;
  await page.click(selector, { count: 2 });
  await page.waitForSelector(`${selector} input`);
  await page.$eval(`${selector} input`, (input) => { input.value = ''; });
  await page.keyboard.type(text);
  await page.keyboard.press('Tab');
}
// The hinges' table: span and position of each row that has them, in order.
function hingeRows(page) {
  return page.$$eval('#hingesGrid td[data-column="1"], #hingesGrid td[data-column="2"]',
    (cells) => cells.map((c) => c.textContent).filter((t) => t !== ''));
}
// Every text of the drawing on the page.
function drawingTexts(page) {
  return page.$$eval('#drawing svg text', (texts) => texts.map((t) => t.textContent.trim()));
}
// An example from "Открыть ▾", whatever was open before dropped.
async function openExample(page, name) {
  await page.click('#cmdOpen');
  await page.click(`#examplesMenu button[data-example="${name}"]`);
  await sleep(300);
  if (!(await hidden(page, 'unsaved'))) {
    await page.click('#unsavedDrop');
  }
  await waitFor(page, (n) => document.title.includes(n) && !document.title.includes('*'), 'открыт пример ' + name, name);
}
async function ready(page) {
  return waitFor(page, () => document.body.dataset.ready === 'yes', 'страница готова');
}
// "Новый" without keeping what was there.
async function freshProject(page) {
  await page.click('#cmdNew');
  if (!(await hidden(page, 'unsaved'))) {
    await page.click('#unsavedDrop');
  }
  await waitFor(page, () => document.getElementById('unsaved').hidden && !document.title.includes('*'), 'новый проект');
}

async function run(width, height) {
  prefix = `${browserName} ${width}×${height}: `;
  const out = path.join(outDir, `${width}x${height}`);
  fs.mkdirSync(path.join(out, 'download'), { recursive: true });
  const { browser, page, pickedFiles } = await launchBrowser(puppeteer, browserName, out, { width, height });
  const watch = watchPage(page, pageUrl, failures, prefix);
  let step = 0;
  const shot = async (name) => {
    step += 1;
    await page.screenshot({ path: path.join(out, `${String(step).padStart(2, '0')}-${name}.png`) });
  };
  try {
    console.log(`== ${browserName}, ${width}×${height}`);
    await page.goto(pageUrl);
    await ready(page);

    console.log('Политика страницы');
    const policy = await page.$eval('meta[http-equiv="Content-Security-Policy"]', (m) => m.content);
    const scripts = (/script-src ([^;]*)/.exec(policy) || ['', ''])[1].trim().split(/\s+/);
    check(scripts.length === 2 && /^'sha256-[A-Za-z0-9+/]{43}='$/.test(scripts[0]) && scripts[1] === "'wasm-unsafe-eval'",
          'скрипты: только свой по хэшу и WebAssembly: ' + scripts.join(' '));
    check(/default-src 'none'/.test(policy) && !/unsafe-inline'[^;]*;\s*style/.test(policy.replace(/style-src[^;]*/, '')),
          'все прочие запросы закрыты');
    watch.expected.push(/Content.Security.Policy|script-src|inline script/i);
    const injected = await page.evaluate(() => {
      const script = document.createElement('script');
      script.textContent = 'window.injectedRan = true;';
      document.body.appendChild(script);
      script.remove();
      return window.injectedRan === true;
    });
    check(!injected, 'вставленный скрипт не выполняется');
    await sleep(300);
    check(watch.seen > 0, 'браузер сообщил об отказе политики');
    watch.expected.length = 0;

    console.log('Подсказка на пустом чертеже');
    const hint = await page.$$eval('#drawing svg text', (texts) => texts.map((t) => t.textContent).join(' '));
    check(hint.includes('«Геометрия»') && !hint.includes('Проект →'), 'подсказка страницы: ' + hint);
    await shot('start');

    console.log('Испорченные данные в хранилище браузера');
    await page.evaluate(() => {
      localStorage.setItem('dravolit-balka:material', '%%% не base64 %%%');
      const noise = new Uint8Array(300);
      for (let i = 0; i < noise.length; i += 1) {
        noise[i] = (i * 97 + 13) % 256;
      }
      localStorage.setItem('dravolit-balka:catalogue', btoa(String.fromCharCode(...noise)));
    });
    await page.reload();
    await ready(page);
    check(!(await hidden(page, 'message')), 'страница запустилась и сообщает');
    const first = await messageText(page);
    check(first.includes('«Характеристики материала»') && !first.includes('/'), 'сообщение: ' + first);
    await shot('storage-message');
    await page.keyboard.press('Enter');
    const second = await messageText(page);
    check(!(await hidden(page, 'message')) && second.includes('«Сортамент»'), 'второе сообщение: ' + second);
    await page.keyboard.press('Escape');
    check(await hidden(page, 'message'), 'сообщения закрыты Enter и Esc');
    const kept = await page.evaluate(() => Object.keys(localStorage).sort());
    check(JSON.stringify(kept) === JSON.stringify(['dravolit-balka:catalogue:отложено', 'dravolit-balka:material:отложено']),
          'испорченные значения отложены: ' + kept.join(', '));
    await page.click('#cmdCatalogue');
    const columns = await page.$$eval('#catalogueGrid tr:first-child th', (t) => t.length);
    check(columns > 5, 'сортамент встроенный: столбцов ' + columns);
    const grid = await page.$eval('#catalogue .catalogueGrid', (g) => ({ scroll: g.scrollWidth, client: g.clientWidth }));
    check(grid.scroll <= grid.client, `сетка сортамента без прокрутки вбок (${grid.scroll} ≤ ${grid.client})`);
    check(await inSight(page, '#catalogue'), 'окно сортамента в пределах экрана');
    await shot('catalogue');
    await page.keyboard.press('Escape');
    check(await hidden(page, 'catalogue'), 'Esc закрыл сортамент');
    check((await activeId(page)) === 'cmdCatalogue', 'фокус вернулся на «Сортамент»: ' + (await activeId(page)));
    await page.reload();
    await ready(page);
    check(await hidden(page, 'message'), 'при следующем запуске сообщений нет');

    console.log('Пример из меню «Открыть»');
    await page.click('#cmdOpen');
    const examples = await page.$$eval('#examplesMenu button', (b) => b.map((x) => x.textContent));
    check(examples.includes('Перекрытие') && examples.length === 4, 'примеры в меню: ' + examples.join(', '));
    await shot('open-menu');
    await page.click('#examplesMenu button[data-example="Перекрытие.lvl"]');
    await waitFor(page, () => document.title.includes('Перекрытие.lvl'), 'пример открыт');
    check(await hidden(page, 'openMenu'), 'меню закрылось');

    console.log('«Восстановить стандартные» не теряет правок');
    await page.click('#tabs button[data-tab="loads"]');
    await editCell(page, 'loads', 3, 1, '250');
    check((await page.title()).includes('*'), 'проект изменен');
    await page.click('#cmdMaterial');
    await page.click('#material [data-restore]');
    check((await page.title()).includes('*'), '"*" осталась после восстановления');
    check(!(await page.$eval('#cmdUndo', (b) => b.disabled)), 'история отмены цела');
    await page.click('#material .buttons [data-close]');
    await page.click('#cmdNew');
    check(!(await hidden(page, 'unsaved')), 'уход спрашивает о сохранении');
    await shot('unsaved');
    await page.keyboard.press('Escape');
    check(await hidden(page, 'unsaved'), 'Esc закрыл вопрос «Сохранить изменения?»');
    check((await page.title()).includes('*'), 'проект остался');
    check((await activeId(page)) === 'cmdNew', 'фокус вернулся на «Новый»: ' + (await activeId(page)));

    console.log('Ctrl+Z в поле');
    await page.click('#leF', { count: 3 });
    await page.keyboard.type('7');
    await ctrl(page, 'KeyZ');
    check((await page.title()).includes('*'), 'Ctrl+Z в измененном поле не отменяет шаг проекта');
    await page.$eval('#leF', (b) => { b.value = ''; b.dispatchEvent(new Event('input')); });
    await page.click('#leYf');
    await ctrl(page, 'KeyZ');
    check(!(await page.title()).includes('*'), 'Ctrl+Z в нетронутом поле отменил шаг проекта');
    check((await activeId(page)) === 'leYf', 'фокус остался в поле');
    check(!(await page.$eval('#cmdNew', (b) => b.title)).includes('Ctrl+N'), 'Ctrl+N не обещан');

    console.log('Пролеты через Enter');
    await freshProject(page);
    await page.click('#tabs button[data-tab="geometry"]');
    await page.click('#leSpanLength');
    for (const key of ['4', 'Enter', '5', 'Enter']) {
      await page.keyboard.press(key);
    }
    const spans = await page.$$eval('#geometryGrid td[data-column="1"]', (t) => t.map((c) => c.textContent));
    check(JSON.stringify(spans) === JSON.stringify(['4', '5']), 'два пролета 4 и 5: ' + spans.join(', '));
    const box = await page.evaluate(() => {
      const b = document.getElementById('leSpanLength');
      return { focused: document.activeElement === b, selected: b.selectionEnd - b.selectionStart === b.value.length };
    });
    check(box.focused && box.selected, 'фокус в поле длины, текст выделен');
    await page.keyboard.type('0');
    await page.keyboard.press('Enter');
    await sleep(300);
    check(!(await hidden(page, 'message')), 'отказ виден после Enter: ' + (await messageText(page)));
    await shot('refusal');
    await page.keyboard.press('Enter');
    check(await hidden(page, 'message'), 'отказ закрыт своим Enter');
    check((await activeId(page)) === 'leSpanLength', 'фокус снова в поле длины');
    check((await page.$$eval('#geometryGrid td[data-column="1"]', (t) => t.length)) === 2, 'пролет не добавлен');

    console.log('Точка в полях нагрузки, буква в поле длины');
    await page.click('#leSpanLength', { count: 3 });
    await page.keyboard.type('5x');
    const typedLength = await page.$eval('#leSpanLength', (b) => b.value);
    check(typedLength === '5', 'в длину пролета набрано «5x», стало: ' + typedLength);
    await page.click('#tabs button[data-tab="loads"]');
    await page.click('#rbVrem');
    const typed = {};
    for (const [selector, text] of [['#leF', '100'], ['#leYf', '1.2'], ['#leKd', '0.5']]) {
      await page.click(selector, { count: 3 });
      await page.keyboard.press('Backspace');
      await page.keyboard.type(text);
      typed[selector] = await page.$eval(selector, (b) => b.value);
    }
    check(typed['#leYf'] === '1,2' && typed['#leKd'] === '0,5',
          'в γf и Kd набрано «1.2» и «0.5», стало: ' + typed['#leYf'] + ' и ' + typed['#leKd']);
    await shot('load-full-stops');
    await page.click('#loadsAdd');
    await sleep(200);
    check(await hidden(page, 'message'), 'нагрузка добавлена без отказа: ' + (await messageText(page)));
    const loadRow = await page.$$eval('#loadsGrid td[data-row="1"]', (t) => t.map((c) => c.textContent));
    check(loadRow[4] === '1,2' && loadRow[5] === '0,5', 'в таблице γf 1,2 и Kd 0,5: ' + loadRow.join(' | '));
    await shot('load-added');
    await page.click('#tabs button[data-tab="geometry"]');

    console.log('Окна в пределах экрана');
    await page.click('#cmdTemplate');
    await waitFor(page, () => document.querySelector('#templatePicture svg'), 'рисунок шаблона');
    check(await inSight(page, '#template'), 'окно шаблона в пределах экрана');
    check(await inSight(page, '#templateOk') && await inSight(page, '#templateApply'), 'кнопки шаблона видны');
    // Scrolled to its end, the last field stands above the buttons, uncovered.
    await page.$eval('#templateSpans', (e) => { const boxes = e.closest('.boxes'); boxes.scrollTop = boxes.scrollHeight; });
    const lastField = await page.$eval('#leLiveKd', (e) => {
      const r = e.getBoundingClientRect();
      return r.bottom <= window.innerHeight && document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2) === e;
    });
    check(lastField, 'нижнее поле шаблона достижимо и не закрыто');
    check(await inSight(page, '#templateOk'), 'и кнопки при этом видны');
    check(await inSight(page, '#templatePicture svg'), 'рисунок шаблона виден');
    await shot('template');
    await page.click('#template .buttons [data-close]');
    // A long step name on the undo button.
    await page.click('#tabs button[data-tab="loads"]');
    for (const [selector, text] of [['#leF', '100'], ['#leYf', '1,2'], ['#leKd', '1']]) {
      await page.click(selector, { count: 3 });
      await page.keyboard.type(text);
    }
    await page.click('#loadsAdd');
    const undo = await page.$eval('#cmdUndo', (b) => ({ text: b.textContent, tip: b.title, cut: b.scrollWidth > b.clientWidth }));
    check(undo.tip.startsWith(undo.text), 'подсказка отмены — полное имя шага: ' + undo.tip);
    const sideways = await page.evaluate(() => document.documentElement.scrollWidth - window.innerWidth);
    check(sideways <= 0, 'страница не прокручивается вбок: ' + sideways);
    check(await inSight(page, '#cmdAbout'), 'панель кнопок в пределах экрана');
    const toolbarLines = await page.$eval('#toolbar', (t) => Math.round(t.getBoundingClientRect().height / t.querySelector('#cmdNew').getBoundingClientRect().height));
    check(toolbarLines === 1, 'панель кнопок в одну строку');
    await shot('toolbar');

    console.log('Окно расчета: итоги и подбор');
    await page.click('#cmdOpen');
    await page.click('#examplesMenu button[data-example="Перекрытие.lvl"]');
    await page.waitForSelector('#unsaved:not([hidden]) #unsavedDrop');
    await page.click('#unsavedDrop');
    await waitFor(page, () => document.title.includes('Перекрытие.lvl'), 'пример открыт снова');
    await page.click('#cmdDesign');
    await page.click('#bCalculate');
    await waitFor(page, () => !document.getElementById('designResults').hidden, 'строки результата');
    const pane = await page.$eval('#designResults', (p) => p.scrollHeight - p.clientHeight);
    check(pane <= 0, 'итоги без лишней прокрутки: ' + pane);
    check(await inSight(page, '#design') && await inSight(page, '#bClose'), 'окно расчета в пределах экрана');
    await shot('design');
    await page.click('#bSelect');
    await waitFor(page, () => document.querySelector('#designSelection svg'), 'диаграмма подбора');
    const chart = await page.$eval('#designSelection svg', (svg) => {
      const r = svg.getBoundingClientRect();
      const d = document.getElementById('design').getBoundingClientRect();
      return r.right <= d.right + 1 && r.bottom <= d.bottom + 1 && r.right <= window.innerWidth;
    });
    check(chart, 'диаграмма подбора с легендой целиком в окне');
    await shot('selection');
    await page.click('#bCalculate');
    await waitFor(page, () => !document.getElementById('designResults').hidden, 'строки результата снова');

    console.log('Печать');
    await page.click('#bReport');
    await waitFor(page, () => !document.getElementById('report').hidden, 'отчет показан');
    const tip = await page.$eval('#cmdPrint', (b) => b.title);
    check(tip.includes('Печать → Сохранить как PDF'), 'подсказка «Печать»: ' + tip);
    check((await page.$eval('#note', (n) => n.textContent)).includes('Сохранить как PDF'), 'страница говорит, как получить PDF');
    const headings = await page.$$eval('#report b > u', (u) => u.map((x) => x.textContent.trim()));
    await shot('report');
    const pdf = path.join(out, 'report.pdf');
    const options = { path: pdf, printBackground: true, preferCSSPageSize: true };
    if (browserName === 'chromium') {
      // The browser's own header and footer, as a person's print would have them on.
      Object.assign(options, { displayHeaderFooter: true });
    }
    await page.pdf(options);
    const pages = Number(/Pages:\s+(\d+)/.exec(execFileSync('pdfinfo', [pdf]).toString())[1]);
    const footed = [];
    for (let i = 1; i <= pages; i += 1) {
      const text = execFileSync('pdftotext', ['-f', String(i), '-l', String(i), '-layout', pdf, '-']).toString();
      const last = text.split('\n').map((l) => l.trim()).filter(Boolean).pop() || '';
      if (headings.includes(last)) {
        footed.push(`${i}: ${last}`);
      }
      check(!/file:|index\.html|\d\d\.\d\d\.\d\d/.test(text.split('\n').slice(0, 3).join(' ')) &&
            !/file:|index\.html/.test(text), `страница ${i} без колонтитулов браузера`);
    }
    check(footed.length === 0, `заголовок не остается внизу страницы (${pages} стр.)` + footed.join('; '));
    execFileSync('pdftoppm', ['-r', '40', '-png', pdf, path.join(out, 'report-page')]);
    const words = execFileSync('pdftotext', ['-bbox', '-f', '2', '-l', '2', pdf, '-']).toString();
    const top = Math.min(...[...words.matchAll(/yMin="([\d.]+)"/g)].map((m) => Number(m[1])));
    check(pages < 2 || top >= 30, 'поле сверху на второй странице: ' + top.toFixed(0) + ' pt');

    console.log('Сохранение');
    await page.click('#cmdDiagrams');
    await page.click('#tabs button[data-tab="loads"]');
    await editCell(page, 'loads', 3, 1, '260');
    if (browserName === 'chromium') {
      // The page writes through the browser's file system access; the file picked is the
      // test's stand-in for the person's choice in the system's dialog.
      pickedFiles.next = { name: 'Перекрытие.lvl', bytes: fs.readFileSync(path.join(sourceDir, 'examples', 'Перекрытие.lvl')) };
      await openThroughMenu(page, browserName, null);
      await page.waitForSelector('#unsaved:not([hidden]) #unsavedDrop');
      await page.click('#unsavedDrop');
      await waitFor(page, () => document.title.includes('Перекрытие.lvl') && !document.title.includes('*'), 'файл открыт');
      await editCell(page, 'loads', 3, 1, '270');
      await ctrl(page, 'KeyS');
      await waitFor(page, () => !document.title.includes('*'), 'сохранено');
      await waitFor(page, () => document.getElementById('note').textContent.includes('Перекрытие.lvl'), 'записано');
      const written = await pickedFiles.written('Перекрытие.lvl');
      check(written && written.includes(Buffer.from('270')), '«Сохранить» записал открытый файл');
      check((await page.$eval('#note', (n) => n.textContent)).includes('Перекрытие.lvl'), 'страница сказала куда');
      pickedFiles.saveAs = 'Копия.lvl';
      await page.click('#cmdSaveAs');
      await waitFor(page, () => document.title.includes('Копия.lvl') &&
                    document.getElementById('note').textContent.includes('Копия.lvl'), 'сохранено как');
      check(pickedFiles.suggested === 'Перекрытие.lvl', '«Сохранить как» спросил имя, предложив: ' + pickedFiles.suggested);
      check(Boolean(await pickedFiles.written('Копия.lvl')), 'и записал новый файл');
    } else {
      await freshProject(page);
      await page.click('#tabs button[data-tab="geometry"]');
      await page.click('#leSpanLength');
      await page.keyboard.type('3');
      await page.keyboard.press('Enter');
      await page.click('#cmdSave');
      check(!(await hidden(page, 'saveName')), 'без имени страница спрашивает имя');
      await shot('save-name');
      await page.$eval('#saveNameBox', (b) => { b.value = ''; });
      await page.keyboard.type('Моя балка');
      await page.keyboard.press('Enter');
      const saved = path.join(out, 'download', 'Моя балка.lvl');
      for (let i = 0; i < 50 && !fs.existsSync(saved); i += 1) {
        await sleep(100);
      }
      check(fs.existsSync(saved), 'загружен файл «Моя балка.lvl»');
      const said = await page.$eval('#note', (n) => n.textContent);
      check(said.includes('Моя балка.lvl') && said.includes('загруз'), 'страница сказала: ' + said);
      check((await page.title()).includes('Моя балка.lvl'), 'проект назван');
    }
    await shot('saved');

    console.log('Шарнир, с которым балка становится механизмом');
    await openExample(page, 'Перекрытие.lvl');
    await page.click('#tabs button[data-tab="hinges"]');
    await page.click('#leHingeX', { count: 3 });
    await page.keyboard.type('1,5');
    await page.keyboard.press('Enter');
    check((await hingeRows(page)).join(' ') === '1 1,5' && await hidden(page, 'message'),
          'шарнир 1,5 м в пролете 1 принят: ' + (await hingeRows(page)).join(' '));
    await page.click('#leHingeX', { count: 3 });
    await page.keyboard.type('3');
    await page.keyboard.press('Enter');
    await sleep(300);
    const together = 'Шарниры 1 и 2 (новый) вместе делают пролет 1 изменяемым: балка не может нести нагрузку. ' +
      'Удалите или передвиньте один из них либо замените крайнюю опору заделкой.';
    check(!(await hidden(page, 'message')) && (await messageText(page)) === together,
          'второй шарнир отвергнут там, где набран: ' + (await messageText(page)));
    check(await inSight(page, '#message'), 'сообщение в пределах экрана');
    await shot('mechanism-refused');
    await page.keyboard.press('Enter');
    check(await hidden(page, 'message'), 'сообщение закрыто своим Enter');
    check((await activeId(page)) === 'leHingeX', 'фокус снова в поле привязки: ' + (await activeId(page)));
    check((await hingeRows(page)).join(' ') === '1 1,5', 'строка не добавлена: ' + (await hingeRows(page)).join(' '));
    await page.$eval('#leHingeX', (b) => { b.value = ''; });
    await page.click('#leHingeX');
    await page.keyboard.type('3');
    await page.click('#hingesAdd');
    await sleep(300);
    check((await messageText(page)) === together, '«Добавить» отвергает так же');
    await page.keyboard.press('Escape');
    check((await hingeRows(page)).join(' ') === '1 1,5', 'и строку не добавляет');
    check((await drawingTexts(page)).includes('Эпюра М, кг*м.'), 'эпюры балки с первым шарниром на месте');

    console.log('Файл с шарнирами, делающими балку механизмом');
    const mechanismFile = path.join(sourceDir, 'tests', 'data', 'project', 'MechanismHinges.lvl');
    if (browserName === 'chromium') {
      pickedFiles.next = { name: 'MechanismHinges.lvl', bytes: fs.readFileSync(mechanismFile) };
      await openThroughMenu(page, browserName, null);
    } else {
      await openThroughMenu(page, browserName, mechanismFile);
    }
    await page.waitForSelector('#unsaved:not([hidden]) #unsavedDrop');
    await page.click('#unsavedDrop');
    await waitFor(page, () => document.title.includes('MechanismHinges.lvl') && !document.getElementById('message').hidden,
                  'файл открыт с сообщением');
    const opened = await messageText(page);
    check(opened === 'Шарниры 1 и 2 вместе делают пролет 1 изменяемым: балка не может нести нагрузку. ' +
          'Удалите или передвиньте один из них либо замените крайнюю опору заделкой.', 'сообщение: ' + opened);
    const scheme = await drawingTexts(page);
    check(['492 (2)', '480', '4,2', '3,6', '1,5'].every((t) => scheme.includes(t)) && !scheme.includes('Эпюра М, кг*м.'),
          'балка нарисована с нагрузками и размерами, без эпюр: ' + scheme.join(' '));
    check((await hingeRows(page)).join(' ') === '1 1,5 1 3', 'оба шарнира в таблице: ' + (await hingeRows(page)).join(' '));
    await shot('mechanism-file');
    await page.keyboard.press('Enter');
    check(await hidden(page, 'message'), 'сообщение закрыто');

    console.log('Огнестойкость в окне расчета');
    await openExample(page, 'Перекрытие.lvl');
    await page.click('#cmdDesign');
    await page.click('#designInputs fieldset.panel[data-panel="5"] legend');
    check(await page.$eval('#designInputs fieldset.panel[data-panel="5"]', (f) => f.classList.contains('open')),
          'панель «Огнестойкость» открыта');
    const fireNote = await page.$eval('#lbFireNote', (n) => (n.hidden ? '' : n.textContent));
    check(fireNote.includes('только по действующим нормам') && fireNote.includes('СП 64.13330.2017'),
          'по прежним нормам панель говорит, что проверка — по действующим: ' + fireNote);
    check(await page.$eval('#cbFireRating', (b) => b.disabled), 'предел по прежним нормам не выбрать');
    await shot('fire-former-rules');
    const current = await page.$$eval('#cbNorms option', (options) =>
      options.find((o) => o.textContent === 'СП 64.13330.2017').value);
    await page.select('#cbNorms', current);
    check(await page.$eval('#lbFireNote', (n) => n.hidden), 'по СП 64 примечания нет');
    const ratings = await page.$$eval('#cbFireRating option', (o) => o.map((x) => x.textContent));
    check(ratings.join(' ') === 'нет R15 R30 R45 R60 R90 R120', 'пределы: ' + ratings.join(' '));
    check(await page.$eval('#edFirePsi', (b) => b.disabled), 'без предела поля пожара закрыты');
    await page.select('#cbFireRating', await page.$$eval('#cbFireRating option', (o) => o.find((x) => x.textContent === 'R60').value));
    const fireFields = ['#cbFireFaces', '#cbFireProtection', '#cbLvlType', '#cbFormula95', '#edFirePsi', '#edFireGammaF'];
    const closed = [];
    for (const field of fireFields) {
      if (await page.$eval(field, (b) => b.disabled)) {
        closed.push(field);
      }
    }
    check(closed.length === 0, 'с пределом R60 все поля пожара открыты' + (closed.length ? ': закрыты ' + closed.join(', ') : ''));
    const cut = await page.$$eval('#designInputs fieldset.panel[data-panel="5"] label', (labels) =>
      labels.filter((l) => l.offsetParent !== null && l.scrollWidth > l.clientWidth + 1).map((l) => l.textContent));
    check(cut.length === 0, 'подписи панели не обрезаны' + (cut.length ? ': ' + cut.join(', ') : ''));
    await page.$eval('#edFirePsi', (b) => b.scrollIntoView({ block: 'nearest' }));
    await shot('fire-panel');
    await page.click('#bCalculate');
    await waitFor(page, () => !document.getElementById('designResults').hidden, 'строки результата с огнестойкостью');
    const fireLines = await page.$$eval('#resultLines > div > span:first-child', (spans) => spans.map((x) => x.textContent));
    const fireLine = fireLines.find((line) => line.startsWith('Огнестойкость R60: ')) || '';
    // 45 mm heated from both sides burns through: 45 − 2 · 53,8 (the charring depth at 60 minutes).
    check(fireLine === 'Огнестойкость R60: сечение выгорает (bef = -62,6 мм, hef = 246,2 мм), не обеспечена.',
          'строка огнестойкости: ' + fireLine);
    check(fireLines.some((line) => line.startsWith('Предел огнестойкости по расчету: ')), 'и предел по расчету');
    check(await inSight(page, '#design') && await inSight(page, '#bCalculate'), 'окно расчета в пределах экрана');
    await page.$eval('#resultLines', (r) => { r.scrollTop = r.scrollHeight; });
    await shot('fire-result');
    await page.click('#bReport');
    await waitFor(page, () => !document.getElementById('report').hidden, 'отчет с огнестойкостью');
    const pictures = await page.$$eval('#report svg', (svgs) => svgs.length);
    const fireHeadings = await page.$$eval('#report b > u', (u) => u.map((x) => x.textContent.trim()));
    check(pictures === 2 && fireHeadings.some((h) => h.startsWith('Огнестойкость')),
          `в отчете раздел огнестойкости и его рисунок сечения (рисунков ${pictures})`);
    await page.evaluate(() => {
      const svgs = document.querySelectorAll('#report svg');
      svgs[svgs.length - 1].scrollIntoView({ block: 'center' });
    });
    await shot('fire-report');
    const firePdf = path.join(out, 'fire-report.pdf');
    await page.pdf({ path: firePdf, printBackground: true, preferCSSPageSize: true });
    execFileSync('pdftoppm', ['-r', '50', '-png', firePdf, path.join(out, 'fire-report-page')]);
    await page.click('#cmdDiagrams');

    console.log('Сообщения без внутренних путей');
    await freshProject(page);
    await page.evaluate(() => {
      const transfer = new DataTransfer();
      transfer.items.add(new File([new Uint8Array([1, 2, 3])], 'Битый.lvl'));
      window.dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
    });
    await waitFor(page, () => !document.getElementById('message').hidden, 'сообщение о файле');
    const broken = await messageText(page);
    check(broken.includes('Битый.lvl') && !broken.includes('/projects') && !broken.includes('/program'),
          'сообщение называет файл без путей: ' + broken);
    await shot('broken-file');
    await page.keyboard.press('Enter');
  } finally {
    watch.stop();
    await browser.close();
  }
}

async function main() {
  fs.rmSync(outDir, { recursive: true, force: true });
  for (const [width, height] of [[1600, 1000], [1280, 720]]) {
    await run(width, height);
  }
  console.log(`Снимки и PDF: ${outDir}`);
  failures.forEach((failure) => console.log('  не прошло: ' + failure));
  console.log(`${passed} passed, ${failures.length} failed`);
  process.exit(failures.length === 0 ? 0 : 1);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});

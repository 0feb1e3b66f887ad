// The page in headless Chromium, used as a person uses it: opened from disk, an example opened
// through the file chooser, a load's value changed in its cell and Tab, the moment diagram's
// extreme seen to change, undone with Ctrl+Z, the design dialog's "Подбор", a click on a chart
// cell, the report printed to PDF, a width typed after the report (the report goes and «Отчет»
// refuses the old inputs until «Расчет»), the project saved, the rules switched to СП 64 with their
// verdict lines checked against the desktop's command line, the " ?" explanations and
// "О программе", and more; every example's largest M and Q are found on its diagrams, and its
// "Расчет" gives the verdict lines, as the desktop program prints them. Any console error, any request
// but the page's own file, fails it. A screenshot of each step is kept in the output folder. It prints
// the benchmarks and fails past their limits.
//     node tests/web/PageBrowserTest.cjs SITE_DIR OUTPUT_DIR MODULES_DIR [chromium|firefox]
// With PAGE_TEST_WINDOW=1 the browser opens a real window (under xvfb-run, say) instead of none.
'use strict';

const fs = require('fs');
const path = require('path');
const { execFileSync, spawnSync } = require('child_process');

const [siteDir, outDir, modulesDir] = process.argv.slice(2, 5).map((p) => path.resolve(p));
const browserName = process.argv[5] || 'chromium';
const { launchBrowser, openThroughMenu } = require('./PageBrowsers.cjs');
const puppeteer = require(path.join(modulesDir, 'puppeteer-core'));
const sourceDir = path.resolve(__dirname, '..', '..');
const example = path.join(sourceDir, 'examples', 'Перекрытие.lvl');
const golden = path.join(sourceDir, 'tests', 'data', 'web', 'Перекрытие-сохранен.lvl');

const failures = [];
let passed = 0;
function check(condition, what) {
  if (condition) {
    passed += 1;
    console.log('  ok   ' + what);
  } else {
    failures.push(what);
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

// The labels of the moment diagram: the texts between its caption and the shear's caption.
function momentLabels(page) {
  return page.evaluate(() => {
    const texts = [...document.querySelectorAll('#drawing svg text')];
    const at = (start) => texts.findIndex((t) => t.textContent.startsWith(start));
    const m = at('Эпюра М'); // Cyrillic М, as the drawing writes it
    const q = at('Эпюра Q');
    return m < 0 || q < 0 ? [] : texts.slice(m + 1, q).map((t) => t.textContent);
  });
}

function cellText(page, table, column, row) {
  return page.$eval(`#${table}Grid td[data-column="${column}"][data-row="${row}"]`, (td) => td.textContent);
}

async function editCell(page, table, column, row, text) {
  const selector = `#${table}Grid td[data-column="${column}"][data-row="${row}"]`;
  await page.click(selector, { count: 2 });
  await page.waitForSelector(`${selector} input`);
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyA');
  await page.keyboard.up('Control');
  await page.keyboard.type(text);
  await page.keyboard.press('Tab');
  const timing = await page.evaluate(() => window.balkaTimings.lastEdit);
  console.log(`  (правка: ядро ${timing.core.toFixed(1)} мс, состояние ${timing.state.toFixed(1)}, ` +
              `рисунок ${timing.drawing.toFixed(1)}, таблицы ${timing.tables.toFixed(1)})`);
  return timing.ms;
}

async function main() {
  fs.rmSync(outDir, { recursive: true, force: true });
  fs.mkdirSync(path.join(outDir, 'download'), { recursive: true });
  const pageFile = path.join(siteDir, 'index.html');
  const pageUrl = 'file://' + pageFile;
  // Saving downloads here, in Chromium as in Firefox: the file system access of Chromium has a
  // test of its own.
  const { browser, page } = await launchBrowser(puppeteer, browserName, outDir, { width: 1400, height: 860 },
                                                { filePickers: false });
  try {
    page.on('console', (message) => {
      if (message.type() === 'error') {
        failures.push('ошибка в консоли: ' + message.text());
      }
    });
    page.on('pageerror', (error) => failures.push('ошибка страницы: ' + error.message));
    page.on('request', (request) => {
      if (decodeURI(request.url()) !== pageUrl && !request.url().startsWith('blob:')) {
        failures.push('запрос: ' + request.url().slice(0, 100));
      }
    });
    page.on('requestfailed', (request) => failures.push('запрос не удался: ' + request.url().slice(0, 100)));
    // The one browser dialog the page may raise: the question before leaving unsaved work.
    let leaveQuestions = 0;
    page.on('dialog', (dialog) => {
      if (dialog.type() === 'beforeunload') {
        leaveQuestions += 1;
        dialog.accept();
      } else {
        failures.push('неожиданный диалог браузера: ' + dialog.message());
        dialog.dismiss();
      }
    });
    let step = 0;
    const shot = async (name) => {
      step += 1;
      await page.screenshot({ path: path.join(outDir, `${String(step).padStart(2, '0')}-${name}.png`) });
    };

    console.log('Страница с диска');
    // The load is timed three times and the median kept, so that one slow start of a busy
    // machine does not decide the figure.
    const loadTimes = [];
    for (let load = 0; load < 3; load += 1) {
      await (load === 0 ? page.goto(pageUrl) : page.reload());
      await waitFor(page, () => document.body.dataset.ready === 'yes', 'страница готова');
      loadTimes.push(await page.evaluate(() => window.balkaTimings.firstScheme));
    }
    check(loadTimes.every((time) => time !== undefined), 'первая схема нарисована');
    const firstScheme = [...loadTimes].sort((a, b) => a - b)[1];
    await shot('start');

    console.log('Пример через выбор файла');
    const openStart = Date.now();
    await openThroughMenu(page, browserName, example);
    await waitFor(page, () => document.title.includes('Перекрытие.lvl'), 'заголовок называет файл');
    const openMs = Date.now() - openStart;
    check(!(await page.title()).includes('*'), 'открытый проект без "*"');
    const before = await momentLabels(page);
    check(before.length >= 2, 'подписи эпюры моментов: ' + before.join(' '));
    await shot('opened');

    console.log('Сохранение открытого проекта');
    await page.click('#cmdSave');
    const savedFile = path.join(outDir, 'download', 'Перекрытие.lvl');
    for (let i = 0; i < 50 && !fs.existsSync(savedFile); i += 1) {
      await sleep(100);
    }
    check(fs.existsSync(savedFile) && fs.readFileSync(savedFile).equals(fs.readFileSync(golden)),
          'сохраненный файл побайтно равен записанному настольной программой');

    console.log('Правка нагрузки в ячейке и Tab');
    await page.click('#tabs button[data-tab="loads"]');
    const oldF = await cellText(page, 'loads', 3, 1);
    await editCell(page, 'loads', 3, 1, '240');
    check((await cellText(page, 'loads', 3, 1)) === '240', 'в ячейке новое значение');
    check((await page.title()).includes('*'), 'в заголовке "*"');
    const edited = await momentLabels(page);
    check(JSON.stringify(edited) !== JSON.stringify(before), 'экстремумы моментов изменились: ' + edited.join(' '));
    const undoText = await page.$eval('#cmdUndo', (b) => b.textContent);
    check(undoText.startsWith('Отменить '), 'команда отмены названа шагом: ' + undoText);
    await shot('edited');

    console.log('Вопрос перед новым проектом');
    await page.click('#cmdNew');
    await waitFor(page, () => !document.getElementById('unsaved').hidden, 'вопрос о несохраненном');
    const question = await page.$eval('#unsavedText', (p) => p.textContent);
    check(question === 'Сохранить изменения в проекте «Перекрытие.lvl»?', 'текст вопроса: ' + question);
    await shot('question');
    await page.click('#unsavedCancel');

    console.log('Ctrl+Z');
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyZ');
    await page.keyboard.up('Control');
    check((await cellText(page, 'loads', 3, 1)) === oldF, 'значение вернулось');
    check(!(await page.title()).includes('*'), '"*" снята');
    check(JSON.stringify(await momentLabels(page)) === JSON.stringify(before), 'эпюра прежняя');
    await shot('undone');

    console.log('Показания под указателем');
    const box = await page.$eval('#drawing svg', (svg) => {
      const r = svg.getBoundingClientRect();
      return { left: r.left, top: r.top, width: r.width, height: r.height };
    });
    await page.mouse.move(box.left + box.width * 0.3, box.top + box.height * 0.5);
    const readout = await page.$eval('#readoutLayer', (layer) => layer.innerText);
    check(/M/.test(readout) && /Q/.test(readout), 'показания: ' + readout.replace(/\n/g, ' | '));
    await shot('readout');
    await page.mouse.move(box.left - 50, box.top + 10);

    console.log('Подбор и клетка диаграммы');
    await page.click('#cmdDesign');
    await page.click('#bSelect');
    await waitFor(page, () => document.querySelector('#designSelection svg'), 'диаграмма подбора');
    await shot('selection');
    const cell = await page.evaluate(() => {
      const svg = document.querySelector('#designSelection svg');
      const green = [...svg.querySelectorAll('path[fill="#008000"]')];
      const runs = green.map((p) => p.getAttribute('d').match(/M(\d+) (\d+)h(\d+)/)).filter(Boolean);
      if (runs.length === 0) {
        return null;
      }
      const box = svg.getBoundingClientRect();
      const [, x, y, w] = runs[Math.floor(runs.length / 2)].map(Number);
      return { x: box.left + x + w / 2, y: box.top + y };
    });
    check(cell !== null, 'на диаграмме есть проходящие сечения');
    if (cell) {
      await page.mouse.click(cell.x, cell.y);
    }
    await waitFor(page, () => !document.getElementById('designResults').hidden, 'строки результата');
    const lines = await page.$$eval('#resultLines > div', (divs) => divs.map((d) => d.textContent));
    check(lines.length > 0, 'строк результата: ' + lines.length);
    await shot('calculated');

    console.log('Отчет и PDF');
    await page.click('#bReport');
    await waitFor(page, () => !document.getElementById('report').hidden, 'отчет показан');
    await shot('report');
    const reportText = await page.$eval('#report', (r) => r.innerText);
    const pdfFile = path.join(outDir, 'report.pdf');
    await page.pdf({ path: pdfFile, format: 'A4', printBackground: true, preferCSSPageSize: true });
    const pdfInfo = execFileSync('pdfinfo', [pdfFile]).toString();
    const pages = Number((pdfInfo.match(/Pages:\s+(\d+)/) || [0, 0])[1]);
    const pdfText = execFileSync('pdftotext', ['-layout', pdfFile, '-']).toString();
    check(pages >= 1 && pages <= 12, 'страниц в PDF: ' + pages);
    const verdict = /Вывод|ВЫВОД|проходит|не проходит|удовлетворяет/.exec(reportText);
    check(verdict !== null && pdfText.includes(verdict[0]), 'в PDF вывод отчета: ' + (verdict ? verdict[0] : '—'));
    check(pdfText.includes('Расчетная схема'), 'в PDF раздел схемы');

    console.log('Поле окна расчета изменено после отчета');
    const reportWidth = /Ширина сечения: (\d+) мм/.exec(reportText);
    check(reportWidth !== null, 'в отчете ширина сечения: ' + (reportWidth ? reportWidth[1] : '—'));
    const typeWidth = async (text) => {
      await page.click('#cbWidth', { count: 3 });
      await page.keyboard.type(text);
      await page.keyboard.press('Tab');
    };
    await page.click('#cmdDesign');
    await typeWidth('51');
    check(await page.$eval('#report', (r) => r.hidden), 'показанный отчет закрыт');
    check(await page.$eval('#cmdPrint', (b) => b.disabled), '«Печать» недоступна');
    check((await page.$eval('#lbBasis', (b) => b.textContent)).startsWith('Данные изменены после расчета'),
          'прежние результаты помечены');
    check(!(await page.$eval('#designResults', (r) => r.hidden)), 'прежние строки остались на виду');
    await shot('outdated-results');
    await page.click('#bReport');
    await waitFor(page, () => !document.getElementById('message').hidden, 'отказ в отчете');
    const refusal = await page.$eval('#messageText', (p) => p.textContent);
    check(refusal.startsWith('Отчет не может быть сформирован'), 'отказ: ' + refusal);
    await page.click('#messageOk');
    check(await page.$eval('#message', (m) => m.hidden), 'отказ показан один раз');
    check(await page.$eval('#report', (r) => r.hidden), 'отчет прежних данных не показан');
    await page.click('#cmdDesign');
    await page.click('#bCalculate');
    await waitFor(page, () => !document.getElementById('designResults').hidden, 'строки нового расчета');
    check(!(await page.$eval('#lbBasis', (b) => b.textContent)).startsWith('Данные изменены'),
          'после «Расчет» пометки нет');
    await page.click('#bReport');
    await waitFor(page, () => !document.getElementById('report').hidden, 'отчет нового расчета');
    const newReport = await page.$eval('#report', (r) => r.innerText);
    check(newReport.includes('Ширина сечения: 51 мм'), 'отчет о ширине 51 мм');
    check(!(await page.$eval('#cmdPrint', (b) => b.disabled)), '«Печать» снова доступна');
    await shot('report-after-edit');
    console.log('«Расчет» при показанном отчете');
    await page.click('#cmdDesign');
    await page.click('#bCalculate');
    check(await page.$eval('#report', (r) => r.hidden), 'отчет прежнего расчета закрыт');
    check(await page.$eval('#cmdPrint', (b) => b.disabled), '«Печать» недоступна до нового отчета');
    await typeWidth(reportWidth ? reportWidth[1] : '75');
    await page.click('#bCalculate');

    console.log('Сохранение после расчета');
    fs.rmSync(savedFile, { force: true });
    await page.click('#cmdDiagrams');
    await page.click('#cmdSave');
    for (let i = 0; i < 50 && !fs.existsSync(savedFile); i += 1) {
      await sleep(100);
    }
    const bytes = fs.existsSync(savedFile) ? fs.readFileSync(savedFile) : Buffer.alloc(0);
    check(bytes.includes(Buffer.from([0xc3, 0xe5, 0xee, 0xec, 0xe5, 0xf2, 0xf0, 0xe8, 0xff])) &&
          bytes.includes(Buffer.from('\r\n')), 'сохранен в Windows-1251 с CR LF');
    check(!(await page.title()).includes('*'), 'после сохранения без "*"');
    await shot('saved');

    // The edits' timings: the median of three, once the page's code has run (the first edit
    // of a page also compiles its paths).
    const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];
    const timedEdits = async (texts) => {
      const times = [];
      for (const text of texts) {
        times.push(await editCell(page, 'loads', 3, 1, text));
      }
      return median(times);
    };
    await page.click('#tabs button[data-tab="loads"]');
    const floorEditMs = await timedEdits(['241', '242', '243']);
    check((await cellText(page, 'loads', 3, 1)) === '243', 'правки Перекрытия приняты');

    console.log('Нормы СП 64 в окне расчета: строки результата те же, что у настольной программы');
    const native = path.join(sourceDir, 'build', 'dravolit-balka');
    // The verdict lines the desktop's command line prints for the project the page saves.
    const nativeVerdicts = async () => {
      fs.rmSync(savedFile, { force: true });
      await page.click('#cmdSave');
      for (let i = 0; i < 50 && !fs.existsSync(savedFile); i += 1) {
        await sleep(100);
      }
      const run = spawnSync(native, ['--calc', savedFile], { env: { ...process.env, LC_ALL: 'C' } });
      return run.stdout.toString().split('\n').filter((line) => line.includes('проверка'));
    };
    const pageVerdicts = () => page.$$eval('#resultLines > div > span:first-child',
      (spans) => spans.map((s) => s.textContent).filter((t) => t.includes('проверка')));
    const shown = (selector) => page.$eval(selector, (e) => e.offsetParent !== null);
    await page.click('#cmdDesign');
    const sp64 = await page.$$eval('#cbNorms option', (options) =>
      options.find((o) => o.textContent === 'СП 64.13330.2017').value);
    await page.select('#cbNorms', sp64);
    check((await page.$eval('#lbType', (l) => l.innerText)) === 'Класс LVL', 'подпись списка: Класс LVL');
    check((await page.$eval('#cbType', (s) => s.options[0].textContent)).startsWith('LVL '),
          'в списке классы LVL: ' + (await page.$eval('#cbType', (s) => s.options[0].textContent)));
    await page.click('#designInputs fieldset.panel[data-panel="0"] legend');
    check(await shown('#cbUseClass') && await shown('#cbLoadMode') && await shown('#edServiceLife') &&
          !(await shown('#cbClassExp')), 'поля СП 64 показаны, класс эксплуатации скрыт');
    const modeBefore = await page.$eval('#lbModeInForce', (l) => l.textContent);
    check(modeBefore.startsWith('Действует режим '), 'действующий режим: ' + modeBefore);
    await page.click('#bCalculate');
    await waitFor(page, () => !document.getElementById('designResults').hidden, 'строки результата по СП 64');
    const basis = await page.$eval('#lbBasis', (b) => b.textContent);
    check(basis.startsWith('Нормы: СП 64.13330.2017'), 'основание расчета: ' + basis.split('\n')[0]);
    await shot('current-rules');
    const sp64Lines = await pageVerdicts();
    const sp64Native = await nativeVerdicts();
    check(sp64Lines.length > 0 && JSON.stringify(sp64Lines) === JSON.stringify(sp64Native),
          `СП 64: ${sp64Lines.length} строк проверки равны строкам настольной программы (${sp64Lines[0]})`);

    console.log('Режим нагружения Д');
    await page.select('#cbLoadMode', '2');
    const modeAfter = await page.$eval('#lbModeInForce', (l) => l.textContent);
    check(modeAfter !== modeBefore, `действующий режим сменился: ${modeBefore} → ${modeAfter}`);
    await page.click('#bCalculate');
    await waitFor(page, () => !document.getElementById('designResults').hidden, 'строки результата в режиме Д');
    const modeLines = await pageVerdicts();
    check(JSON.stringify(modeLines) !== JSON.stringify(sp64Lines), 'числа в режиме Д другие: ' + modeLines[0]);
    const modeNative = await nativeVerdicts();
    check(JSON.stringify(modeLines) === JSON.stringify(modeNative), 'и равны строкам настольной программы');
    await shot('load-mode');

    console.log('Допустимый прогиб по табл. Д.1 и высокое помещение');
    await page.click('#designInputs fieldset.panel[data-panel="2"] legend');
    const table = await page.$$eval('#cbDeflection option', (options) =>
      options.find((o) => o.textContent === 'по СП 20 (табл. Д.1)').value);
    const limit = await page.$eval('#cbDeflection', (s) => s.value);
    check(await page.$eval('#cbTallRoom', (c) => c.disabled) === (limit !== table),
          'флажок высоты помещения доступен только с табл. Д.1');
    await page.select('#cbDeflection', table);
    check(!(await page.$eval('#cbTallRoom', (c) => c.disabled)), 'с табл. Д.1 флажок доступен');
    await page.click('#cbTallRoom');
    await page.click('#bCalculate');
    await waitFor(page, () => !document.getElementById('designResults').hidden, 'строки результата с табл. Д.1');
    const tableLines = await pageVerdicts();
    check(JSON.stringify(tableLines) === JSON.stringify(await nativeVerdicts()),
          'прогибы по табл. Д.1 равны строкам настольной программы: ' +
          tableLines.filter((t) => t.startsWith('U')).join(' | '));
    await shot('deflection-table');

    console.log('Пояснения " ?" к спискам классов');
    await page.click('#designInputs fieldset.panel[data-panel="0"] legend');
    const explain = async (list) => {
      await page.click(`button[data-explain="${list}"]`);
      await waitFor(page, () => !document.getElementById('explanation').hidden, 'пояснение ' + list);
      return page.$eval('#explanation', (e) => ({
        caption: e.querySelector('#explanationCaption').textContent,
        headings: [...e.querySelectorAll('h4')].map((h) => h.textContent),
      }));
    };
    const consequence = await explain('cbClassResp');
    const responsibilityItems = await page.$$eval('#cbClassResp option', (o) => o.map((x) => x.textContent));
    check(consequence.caption === 'Класс сооружения (ГОСТ 27751-2014)' &&
          consequence.headings.every((h, i) => h.startsWith(responsibilityItems[i])),
          'пояснение классов сооружения: ' + consequence.headings.join('; '));
    await shot('explanation');
    await page.keyboard.press('Escape');
    check(await page.$eval('#explanation', (e) => e.hidden) && !(await page.$eval('#design', (e) => e.hidden)),
          'Esc закрыл пояснение, окно расчета осталось');
    const use = await explain('cbUseClass');
    check(use.headings.length === 6 && use.headings[0].startsWith('1а'), 'пояснение классов условий: ' + use.caption);
    await page.click('#explanation .buttons [data-close]');
    await page.click('#bClose');

    console.log('О программе');
    await page.click('#cmdAbout');
    await waitFor(page, () => document.querySelector('#aboutLogo svg'), 'логотип в окне «О программе»');
    const version = spawnSync(native, ['--version']).stdout.toString().trim().split(' ').pop();
    const aboutVersion = await page.$eval('#aboutVersion', (v) => v.textContent);
    check(aboutVersion === 'Версия: ' + version, `версия та же, что у настольной программы: ${aboutVersion}`);
    await shot('about');
    await page.click('#about .aboutTop [data-close]');

    console.log('Клавиши в полях окна расчета');
    await page.click('#cmdDesign');
    check(!(await page.$eval('#design', (d) => d.hidden)), 'окно расчета открылось снова после «Закрыть»');
    await page.click('#designInputs fieldset.panel[data-panel="3"] legend');
    const typeInto = async (selector, keys) => {
      await page.click(selector, { count: 3 });
      await page.keyboard.press('Backspace');
      await page.keyboard.type(keys);
      return page.$eval(selector, (box) => box.value);
    };
    const lp = await typeInto('#edLP', 'a2.5-');
    check(lp === '2,5', 'в lp набрано «a2.5-», стало: ' + lp);
    const kf = await typeInto('#edKf', ',7,');
    check(kf === '0,7', 'в kф набрано «,7,», стало: ' + kf);
    await page.click('#designInputs fieldset.panel[data-panel="0"] legend');
    const life = await typeInto('#edServiceLife', '7x5,');
    check(life === '75', 'в срок службы набрано «7x5,», стало: ' + life);
    // The fire panel is opened from the keyboard alone: Tab reaches its caption, Enter opens it.
    const firePanel = '#designInputs fieldset.panel[data-panel="5"]';
    const fireOpen = () => page.$eval(firePanel, (p) => p.classList.contains('open'));
    if (await fireOpen()) {
      await page.click(firePanel + ' legend');
    }
    await page.focus('#edServiceLife');
    let reached = false;
    for (let i = 0; i < 40 && !reached; ++i) {
      await page.keyboard.press('Tab');
      reached = await page.evaluate((s) => document.activeElement === document.querySelector(s + ' legend'), firePanel);
    }
    check(reached, 'Tab доходит до заголовка «Огнестойкость»');
    await page.keyboard.press('Enter');
    check(await fireOpen(), 'Enter на заголовке открыл панель «Огнестойкость»');
    await page.keyboard.press(' ');
    check(!(await fireOpen()), 'пробел на заголовке закрыл панель');
    await shot('design-keys');
    await page.click('#bClose');

    console.log('"Вид" выбирается из списка в ячейке');
    const kindSelector = '#loadsGrid td[data-column="8"][data-row="2"]';
    const kindBefore = await cellText(page, 'loads', 8, 2);
    await page.click(kindSelector, { count: 2 });
    await page.waitForSelector(`${kindSelector} select`);
    const items = await page.$$eval(`${kindSelector} option`, (options) => options.map((o) => o.value));
    check(items.join(' ') === 'врем. пост.', 'список вида: ' + items.join(' '));
    const other = kindBefore === 'пост.' ? 'врем.' : 'пост.';
    await page.select(`${kindSelector} select`, other);
    await page.keyboard.press('Enter');
    check((await cellText(page, 'loads', 8, 2)) === other, 'вид стал «' + other + '»');

    console.log('Балка в 30 пролетов, набранная в окне геометрии');
    await page.click('#cmdNew');
    await waitFor(page, () => !document.getElementById('unsaved').hidden, 'вопрос перед новым проектом');
    await page.click('#unsavedDrop');
    await page.click('#tabs button[data-tab="geometry"]');
    for (let i = 0; i < 30; i += 1) {
      await page.click('#leSpanLength', { count: 3 });
      await page.keyboard.type('3');
      await page.keyboard.press('Enter');
    }
    check((await page.$$eval('#geometryGrid td[data-column="1"]', (t) => t.length)) === 30, '30 пролетов');
    await page.click('#tabs button[data-tab="loads"]');
    for (const [box, text] of [['#leF', '100'], ['#leYf', '1,2'], ['#leKd', '1']]) {
      await page.click(box, { count: 3 });
      await page.keyboard.type(text);
    }
    await page.click('#loadsAdd');
    check(await page.$eval('#message', (m) => m.hidden), 'нагрузка добавлена без отказа');
    const longEditMs = await timedEdits(['150', '160', '170']);
    check((await cellText(page, 'loads', 3, 1)) === '170', 'нагрузка 30-пролетной балки изменена');
    await shot('thirty-spans');

    console.log('Снеговая нагрузка');
    const loadRows = await page.$$eval('#loadsGrid td[data-column="0"]', (t) => t.length);
    await page.click('#loadsSnow');
    await waitFor(page, () => !document.getElementById('snow').hidden, 'окно снеговой нагрузки');
    await page.select('#cbSnow', '2');
    await page.click('#leB', { count: 3 });
    await page.keyboard.type('1,5');
    const snowLabel = await page.$eval('#lLoad', (l) => l.textContent);
    check(/\d/.test(snowLabel), 'нормативная нагрузка: ' + snowLabel);
    await shot('snow');
    await page.click('#snowAdd');
    await waitFor(page, () => document.getElementById('snow').hidden, 'окно закрылось');
    check((await page.$$eval('#loadsGrid td[data-column="0"]', (t) => t.length)) === loadRows + 1, 'снег добавлен строкой');

    console.log('Шарнир');
    await page.click('#tabs button[data-tab="hinges"]');
    await page.click('#leHingeX', { count: 3 });
    await page.keyboard.type('1');
    await page.click('#hingesAdd');
    check(await page.$eval('#message', (m) => m.hidden), 'шарнир добавлен без отказа');
    check((await cellText(page, 'hinges', 2, 1)) === '1', 'шарнир в таблице');
    await shot('hinge');

    console.log('Шаблон');
    await page.click('#cmdTemplate');
    await waitFor(page, () => document.querySelector('#templatePicture svg'), 'рисунок шаблона');
    await shot('template');
    await page.click('#template [data-close]');

    console.log('Перетаскивание файла на страницу');
    await page.click('#cmdNew');
    await waitFor(page, () => !document.getElementById('unsaved').hidden, 'вопрос перед новым проектом');
    await page.click('#unsavedDrop');
    const dropped = fs.readFileSync(path.join(sourceDir, 'examples', 'Стропило.lvl')).toString('base64');
    await page.evaluate((base64) => {
      const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
      const transfer = new DataTransfer();
      transfer.items.add(new File([bytes], 'Стропило.lvl'));
      window.dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
    }, dropped);
    await waitFor(page, () => document.title.includes('Стропило.lvl'), 'брошенный файл открыт');
    check((await momentLabels(page)).length > 0, 'эпюра брошенного проекта');
    await shot('dropped');
    // A change, so that leaving the page has something unsaved to ask about.
    await page.click('#tabs button[data-tab="loads"]');
    await editCell(page, 'loads', 3, 1, '99');
    check((await page.title()).includes('*'), 'брошенный проект изменен');

    console.log('Характеристики материала в хранилище браузера');
    await page.click('#cmdMaterial');
    const materialBefore = await cellText(page, 'material', 1, 1);
    await editCell(page, 'material', 1, 1, '25');
    check((await cellText(page, 'material', 1, 1)) === '25', 'значение материала принято');
    await shot('material');
    // The changed project is unsaved: leaving the page asks first.
    await page.reload();
    check(leaveQuestions === 1, 'уход со страницы с несохраненным проектом спросил');
    await waitFor(page, () => document.body.dataset.ready === 'yes', 'страница открыта снова');
    await page.click('#cmdMaterial');
    check((await cellText(page, 'material', 1, 1)) === '25', 'значение сохранилось в браузере');
    await page.click('#material [data-restore]');
    check((await cellText(page, 'material', 1, 1)) === materialBefore, 'стандартные характеристики восстановлены');
    await page.reload();
    check(leaveQuestions === 1, 'уход без изменений проекта не спрашивает');
    await waitFor(page, () => document.body.dataset.ready === 'yes', 'страница открыта в третий раз');
    await page.click('#cmdMaterial');
    check((await cellText(page, 'material', 1, 1)) === materialBefore, 'и остались после перезагрузки');

    console.log('Каждый пример: наибольшие M и Q и строки проверок те же, что у настольной программы');
    for (const name of fs.readdirSync(path.join(sourceDir, 'examples')).filter((n) => n.endsWith('.lvl')).sort()) {
      const file = path.join(sourceDir, 'examples', name);
      // Exit status 1 says a check failed; the numbers are printed all the same.
      const text = spawnSync(native, ['--calc', file], { env: { ...process.env, LC_ALL: 'C' } }).stdout.toString();
      const largest = /Наибольший момент: (-?[\d,]+) кг\*м, наибольшая поперечная сила: (-?[\d,]+) кг/.exec(text);
      await openThroughMenu(page, browserName, file);
      await waitFor(page, (n) => document.title.includes(n), 'открыт ' + name, name);
      const labels = await page.evaluate(() => [...document.querySelectorAll('#drawing svg text')].map((t) => t.textContent));
      const shown = (value) => labels.includes(value) || labels.includes('-' + value);
      check(largest !== null && shown(largest[1]) && shown(largest[2]),
            `${name}: M ${largest && largest[1]}, Q ${largest && largest[2]} на эпюрах`);
      // "Расчет" with the project's own design fields gives the desktop's verdict lines.
      const verdicts = text.split('\n').filter((line) => line.includes('проверка'));
      await page.click('#cmdDesign');
      await page.click('#bCalculate');
      await waitFor(page, () => !document.getElementById('designResults').hidden, 'расчет ' + name);
      const resultTexts = await pageVerdicts();
      const missing = verdicts.filter((line) => !resultTexts.includes(line));
      check(verdicts.length > 0 && missing.length === 0 && resultTexts.length === verdicts.length,
            `${name}: строки проверок как у настольной программы (${verdicts.length})` +
            (missing.length ? '; нет: ' + missing.join(' | ') : ''));
      await page.click('#bClose');
    }

    const siteBytes = fs.readdirSync(siteDir).reduce((sum, name) => sum + fs.statSync(path.join(siteDir, name)).size, 0);
    console.log('Замеры');
    console.log(`  от загрузки до первой схемы (медиана трех): ${firstScheme.toFixed(0)} мс (не более 1000;` +
                ` ${loadTimes.map((time) => time.toFixed(0)).join(', ')})`);
    console.log(`  открытие примера до схемы: ${openMs} мс`);
    console.log(`  правка до новых эпюр, Перекрытие (медиана трех): ${floorEditMs.toFixed(1)} мс (не более 50)`);
    console.log(`  правка до новых эпюр, 30 пролетов (медиана трех): ${longEditMs.toFixed(1)} мс (не более 200)`);
    console.log(`  файлы страницы: ${(siteBytes / 1048576).toFixed(2)} МБ (не более 4)`);
    check(firstScheme <= 1000, 'первая схема за 1 с');
    check(floorEditMs <= 50, 'правка на Перекрытии за 50 мс');
    check(longEditMs <= 200, 'правка на 30 пролетах за 200 мс');
    check(siteBytes <= 4 * 1048576, 'файлы страницы не больше 4 МБ');
  } finally {
    await browser.close();
  }
  console.log(`Снимки, PDF и сохраненные файлы: ${outDir}`);
  failures.forEach((failure) => console.log('  не прошло: ' + failure));
  console.log(`${passed} passed, ${failures.length} failed`);
  process.exit(failures.length === 0 ? 0 : 1);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});

// The page's script: a view over the core's session, as the desktop's windows are. It forwards
// what the person does (a cell's new text, a click, a choice, a key) and shows the state the
// session reports; every check, message, name and number comes from the core.
'use strict';

(async function () {
  const $ = (id) => document.getElementById(id);
  const module = await BalkaModule();
  const drawing = $('drawing');
  const view = $('view');
  const session = new module.Session(Math.max(view.clientWidth, 100), Math.max(view.clientHeight, 100));
  const timings = { start: performance.now() };
  window.balkaTimings = timings;
  let state = null;
  let reportShown = false;

  // Messages come one at a time, as the desktop's message boxes do.
  const pendingMessages = [];
  let afterMessages = null;
  function showNextMessage() {
    if (pendingMessages.length === 0) {
      $('message').hidden = true;
      if (afterMessages) {
        const then = afterMessages;
        afterMessages = null;
        then();
      }
      return;
    }
    $('messageText').textContent = pendingMessages.shift();
    $('message').hidden = false;
    $('messageOk').focus();
  }
  $('messageOk').addEventListener('click', showNextMessage);

  function redraw() {
    drawing.innerHTML = session.drawing();
    if (!timings.firstScheme) {
      timings.firstScheme = performance.now();
    }
    showReadouts();
  }

  // After every action: the state read back, the drawing redrawn, the model's requests served.
  function after(options) {
    const t0 = performance.now();
    state = JSON.parse(session.state());
    // A report asked for below reads the state again and serves its own messages (a refused
    // report's); this call serves only the messages it read.
    const messages = state.messages;
    const t1 = performance.now();
    redraw();
    const t2 = performance.now();
    render();
    timings.lastAfter = { state: t1 - t0, drawing: t2 - t1, tables: performance.now() - t2 };
    if (state.showScheme && reportShown) {
      showScheme();
    }
    if (state.reportShown && !reportShown) {
      showReport();
    }
    const focus = (options && options.focus) || requestedFocus();
    if (messages.length > 0) {
      pendingMessages.push(...messages);
      afterMessages = focus;
      if ($('message').hidden) {
        showNextMessage();
      }
    } else if (focus) {
      focus();
    }
  }

  // The field or cell a model asked for after a refusal.
  function requestedFocus() {
    for (const name of ['geometry', 'loads', 'holes', 'hinges', 'reactions', 'snow', 'template', 'material',
                        'catalogue', 'design']) {
      const request = state[name].view;
      if (request.cell[0] >= 0) {
        return () => focusCell(name, request.cell[0], request.cell[1]);
      }
      if (request.focus) {
        return () => focusField(name, request.focus);
      }
    }
    return null;
  }

  // A control by the name the model gives it, within its window.
  function focusField(window, name) {
    const scope = $(window);
    const element = scope.querySelector(`#${name}, [data-control="${name}"], [data-box="${name}"]`);
    if (element) {
      element.focus();
      if (element.select) {
        element.select();
      }
    }
  }

  function render() {
    document.title = state.caption;
    const panels = $('status').children;
    state.status.forEach((text, i) => { panels[i].textContent = text; });
    // A long step name is cut short on the button; the whole name is its tip.
    for (const [button, text, enabled, key] of [['cmdUndo', state.undo, state.canUndo, 'Ctrl+Z'],
                                                ['cmdRedo', state.redo, state.canRedo, 'Ctrl+Y']]) {
      $(button).textContent = text;
      $(button).title = `${text} (${key})`;
      $(button).disabled = !enabled;
    }
    renderGeometry();
    renderLoads();
    renderHoles();
    renderHinges();
    renderReactions();
    renderSnow();
    renderTemplate();
    renderGrid('material', state.material.rows, 0);
    renderGrid('catalogue', state.catalogue.rows, 0);
    for (const cell of $('catalogueGrid').querySelectorAll('td:not(:first-child)')) {
      cell.className = cell.className.replace(/\bmark\d\b/g, '').trim();
      if (cell.textContent === '1' || cell.textContent === '2') {
        cell.classList.add('mark' + cell.textContent);
      }
    }
    if (!$('design').hidden) {
      renderDesign();
    }
  }

  function setValue(element, value) {
    if (document.activeElement !== element && element.value !== value) {
      element.value = value;
    }
  }

  function fillSelect(select, items, chosen) {
    const key = items.join('\n');
    if (select.dataset.items !== key) {
      select.innerHTML = '';
      items.forEach((item, i) => select.add(new Option(item, String(i))));
      select.dataset.items = key;
    }
    select.selectedIndex = chosen;
  }

  // ---- Tables: cells edited in place, as the desktop's grids are.
  const current = { geometry: null, loads: null, holes: null };
  let editing = null;

  // Only the table in sight is written; switching tabs writes the one shown.
  function renderGrid(name, rows, selected) {
    if ((editing && editing.table === name) || $(name).hidden) {
      return;
    }
    const table = $(name + 'Grid');
    // A table whose texts did not change is left as it is: long beams have long tables.
    const key = JSON.stringify(rows);
    if (table.dataset.key === key) {
      focusCell(name, ...(current[name] || [-1, -1]), false);
      return;
    }
    table.dataset.key = key;
    table.innerHTML = '';
    rows.forEach((cells, row) => {
      const tr = table.insertRow();
      if (row > 0 && row === selected) {
        tr.className = 'selected';
      }
      cells.forEach((text, column) => {
        const cell = document.createElement(row === 0 ? 'th' : 'td');
        cell.textContent = text;
        if (row > 0) {
          cell.tabIndex = -1;
          cell.dataset.column = column;
          cell.dataset.row = row;
          const at = current[name];
          if (at && at[0] === column && at[1] === row) {
            cell.classList.add('current');
          }
        }
        tr.appendChild(cell);
      });
    });
  }

  function cellAt(name, column, row) {
    return $(name + 'Grid').querySelector(`td[data-column="${column}"][data-row="${row}"]`);
  }

  // The current cell and the selected row marked without rebuilding the table, so a double
  // click lands on the cell its first click marked.
  function focusCell(name, column, row, focus = true) {
    current[name] = [column, row];
    const table = $(name + 'Grid');
    for (const marked of table.querySelectorAll('td.current')) {
      marked.classList.remove('current');
    }
    for (const tr of table.rows) {
      tr.classList.toggle('selected', tr.rowIndex > 0 && tr.rowIndex === state[name].selected);
    }
    const cell = cellAt(name, column, row);
    if (cell) {
      cell.classList.add('current');
      if (focus) {
        cell.focus();
      }
    }
  }

  function beginEdit(name, column, row, typed) {
    const answer = JSON.parse(session.beginEdit(name, column, row));
    const cell = cellAt(name, column, row);
    if (!answer.edit || !cell) {
      return;
    }
    const text = state[name].rows[row][column];
    let editor;
    if (answer.list.length > 0) {
      editor = document.createElement('select');
      answer.list.forEach((item) => editor.add(new Option(item, item)));
      editor.value = text;
    } else {
      editor = document.createElement('input');
      editor.value = typed !== undefined ? typed : text;
      editor.addEventListener('keypress', (event) => {
        if (event.key.length === 1 && !event.ctrlKey &&
            !session.cellKeyPasses(name, event.key.codePointAt(0))) {
          event.preventDefault();
        }
      });
    }
    editing = { table: name, column, row, editor };
    cell.textContent = '';
    cell.appendChild(editor);
    editor.focus();
    if (editor.select && typed === undefined) {
      editor.select();
    }
    editor.addEventListener('keydown', (event) => {
      if (event.key === 'Enter' || event.key === 'Tab') {
        event.preventDefault();
        endEdit(event.key === 'Tab' ? (event.shiftKey ? -1 : 1) : 0);
      } else if (event.key === 'Escape') {
        event.preventDefault();
        cancelEdit();
      }
      event.stopPropagation();
    });
    editor.addEventListener('blur', () => {
      if (editing && editing.editor === editor) {
        endEdit(null);
      }
    });
  }

  // Ends the edit with the editor's text; `step` moves the current cell along the row (Tab),
  // or keeps it (Enter); null when the editor lost the focus.
  function endEdit(step) {
    const { table, column, row, editor } = editing;
    editing = null;
    // The cell holds the editor: its table is written anew whatever the texts.
    $(table + 'Grid').dataset.key = '';
    const started = performance.now();
    session.endEdit(table, column, row, editor.value);
    if (table === 'material') {
      keepReferenceFiles();
    }
    timings.lastEdit = { table, column, row, ms: 0, core: performance.now() - started };
    const columns = state[table].rows[0].length;
    const next = step ? Math.min(Math.max(column + step, 1), columns - 1) : column;
    after({ focus: step === null ? null : () => focusCell(table, next, row) });
    timings.lastEdit.ms = performance.now() - started;
    Object.assign(timings.lastEdit, timings.lastAfter);
  }

  function cancelEdit() {
    const { table, column, row } = editing;
    editing = null;
    $(table + 'Grid').dataset.key = '';
    renderGrid(table, state[table].rows, state[table].selected);
    focusCell(table, column, row);
  }

  function wireGrid(name) {
    const table = $(name + 'Grid');
    table.addEventListener('mousedown', (event) => {
      const cell = event.target.closest('td');
      if (!cell || (editing && editing.editor.parentNode === cell)) {
        return;
      }
      const column = Number(cell.dataset.column);
      const row = Number(cell.dataset.row);
      session.selectRow(name, row);
      state[name].selected = row;
      focusCell(name, column, row);
      event.preventDefault();
    });
    table.addEventListener('dblclick', (event) => {
      const cell = event.target.closest('td');
      if (cell && name === 'catalogue') {
        windowAct('catalogue', 'toggle', `${cell.dataset.column},${cell.dataset.row}`);
        keepReferenceFiles();
      } else if (cell && !editing) {
        beginEdit(name, Number(cell.dataset.column), Number(cell.dataset.row));
      }
    });
    table.addEventListener('keydown', (event) => {
      const at = current[name];
      if (editing || !at) {
        return;
      }
      const [column, row] = at;
      const rows = state[name].rows.length;
      const columns = state[name].rows[0].length;
      const moves = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] };
      if (moves[event.key]) {
        const [dx, dy] = moves[event.key];
        const next = [Math.min(Math.max(column + dx, 1), columns - 1), Math.min(Math.max(row + dy, 1), rows - 1)];
        if (dy !== 0) {
          session.selectRow(name, next[1]);
          state[name].selected = next[1];
        }
        focusCell(name, next[0], next[1]);
        event.preventDefault();
      } else if (event.key === 'Enter' || event.key === 'F2') {
        beginEdit(name, column, row);
        event.preventDefault();
      } else if (event.key.length === 1 && !event.ctrlKey && !event.altKey &&
                 session.cellKeyPasses(name, event.key.codePointAt(0))) {
        beginEdit(name, column, row, event.key);
        event.preventDefault();
      }
    });
  }

  // The printable keys typed into a number box go through the key filter of the window model
  // behind it, as on the desktop: a refused key is dropped, a separator is put in by the filter.
  // `ask` takes the text before and after the caret and the key's code point and returns the
  // model's answer {pass, before, after}; Enter stays with the box's keydown handler.
  function filterKeys(box, ask) {
    box.addEventListener('keypress', (event) => {
      if (event.key.length !== 1 || event.ctrlKey || event.altKey) {
        return;
      }
      const caret = box.selectionEnd;
      const answer = JSON.parse(ask(box.value.slice(0, caret), box.value.slice(caret),
                                    event.key.codePointAt(0)));
      if (answer.pass) {
        return;
      }
      event.preventDefault();
      const text = answer.before + answer.after;
      if (text !== box.value) {
        box.value = text;
        box.setSelectionRange(answer.before.length, answer.before.length);
        box.dispatchEvent(new Event('input'));
      }
    });
  }
  // The box `name` of an editor or window, filtered by that window's model.
  function filterBoxKeys(box, editor, name) {
    filterKeys(box, (before, rest, code) => session.boxKey(editor, name, before, rest, code));
  }

  // ---- Geometry.
  function renderGeometry() {
    const geometry = state.geometry;
    renderGrid('geometry', geometry.rows, geometry.selected);
    setValue($('leSpanLength'), geometry.spanLength);
    setValue($('leAngle'), geometry.angle);
    fillSelect($('cbLeftSupport'), geometry.supports, geometry.left);
    fillSelect($('cbRightSupport'), geometry.supports, geometry.right);
  }

  function act(editor, action, value, options) {
    session.act(editor, action, value === undefined ? '' : String(value));
    after(options);
  }

  $('geometryAdd').addEventListener('click', () => act('geometry', 'add', $('leSpanLength').value));
  // Enter adds the span and leaves the box ready for the next length, as on the desktop.
  $('leSpanLength').addEventListener('keydown', (event) => {
    if (event.key === 'Enter') {
      event.preventDefault();
      const box = $('leSpanLength');
      act('geometry', 'add', box.value, { focus: () => { box.focus(); box.select(); } });
    }
  });
  filterBoxKeys($('leSpanLength'), 'geometry', 'leSpanLength');
  filterBoxKeys($('leAngle'), 'geometry', 'leAngle');
  $('geometryDelete').addEventListener('click', () => act('geometry', 'delete'));
  $('geometryClear').addEventListener('click', () => act('geometry', 'clear'));
  $('leAngle').addEventListener('change', () => act('geometry', 'angle', $('leAngle').value));
  $('cbLeftSupport').addEventListener('change', () => act('geometry', 'left', $('cbLeftSupport').value));
  $('cbRightSupport').addEventListener('change', () => act('geometry', 'right', $('cbRightSupport').value));

  // ---- Loads.
  function renderLoads() {
    const loads = state.loads;
    renderGrid('loads', loads.rows, loads.selected);
    fillSelect($('cbSpan'), loads.spans, loads.span);
    $('cbSpan').disabled = !loads.panel.spanList;
    document.querySelector(`input[name="kind"][value="${loads.kind}"]`).checked = true;
    $(loads.permanent ? 'rbPost' : 'rbVrem').checked = true;
    $('leFCaption').textContent = loads.panel.fCaption;
    showPicture($('imPicture'), loads.panel.picture);
    for (const input of $('loads').querySelectorAll('input[data-box]')) {
      setValue(input, loads.boxes[input.dataset.box]);
    }
    $('leX').disabled = !loads.panel.x;
    $('leS').disabled = !loads.panel.s;
    $('leKd').disabled = !loads.panel.kd;
    $('leF2').disabled = !loads.panel.f2;
    $('lbMergeNote').textContent = loads.mergeNote;
  }

  for (const input of $('loads').querySelectorAll('input[data-box]')) {
    input.addEventListener('input', () => session.act('loads', input.dataset.box, input.value));
    filterBoxKeys(input, 'loads', input.dataset.box);
    input.addEventListener('keydown', (event) => {
      if (event.key === 'Enter') {
        act('loads', 'add');
      }
    });
  }
  for (const radio of document.querySelectorAll('input[name="kind"]')) {
    radio.addEventListener('change', () => act('loads', 'kind', radio.value));
  }
  for (const radio of document.querySelectorAll('input[name="duration"]')) {
    radio.addEventListener('change', () => act('loads', 'permanent', radio.value));
  }
  $('cbSpan').addEventListener('change', () => act('loads', 'span', $('cbSpan').value));
  $('loadsAdd').addEventListener('click', () => act('loads', 'add'));
  $('loadsDelete').addEventListener('click', () => act('loads', 'delete'));
  $('loadsClear').addEventListener('click', () => act('loads', 'clear'));

  // ---- Holes.
  function renderHoles() {
    const holes = state.holes;
    renderGrid('holes', holes.rows, holes.selected);
    fillSelect($('cbHoleSpan'), holes.spans, holes.span);
    for (const input of $('holes').querySelectorAll('input[data-box]')) {
      setValue(input, holes.boxes[input.dataset.box]);
    }
  }

  for (const input of $('holes').querySelectorAll('input[data-box]')) {
    input.addEventListener('input', () => session.act('holes', input.dataset.box, input.value));
    filterBoxKeys(input, 'holes', input.dataset.box);
    input.addEventListener('keydown', (event) => {
      if (event.key === 'Enter') {
        act('holes', 'add');
      }
    });
  }
  $('cbHoleSpan').addEventListener('change', () => act('holes', 'span', $('cbHoleSpan').value));

  // ---- Hinges.
  function renderHinges() {
    const hinges = state.hinges;
    renderGrid('hinges', hinges.rows, hinges.selected);
    fillSelect($('cbHingeSpan'), hinges.spans, hinges.span);
    setValue($('leHingeX'), hinges.boxes.X);
  }
  $('leHingeX').addEventListener('input', () => session.act('hinges', 'X', $('leHingeX').value));
  filterBoxKeys($('leHingeX'), 'hinges', 'X');
  $('leHingeX').addEventListener('keydown', (event) => {
    if (event.key === 'Enter') {
      act('hinges', 'add');
    }
  });
  $('cbHingeSpan').addEventListener('change', () => act('hinges', 'span', $('cbHingeSpan').value));
  $('hingesAdd').addEventListener('click', () => act('hinges', 'add'));
  $('hingesDelete').addEventListener('click', () => act('hinges', 'delete'));
  $('hingesClear').addEventListener('click', () => act('hinges', 'clear'));
  $('holesAdd').addEventListener('click', () => act('holes', 'add'));
  $('holesDelete').addEventListener('click', () => act('holes', 'delete'));
  $('holesClear').addEventListener('click', () => act('holes', 'clear'));

  for (const tab of document.querySelectorAll('#tabs button')) {
    tab.addEventListener('click', () => {
      for (const other of document.querySelectorAll('#tabs button')) {
        other.classList.toggle('active', other === tab);
        $(other.dataset.tab).hidden = other !== tab;
      }
      render();
    });
  }
  ['geometry', 'loads', 'holes', 'hinges', 'reactions', 'material', 'catalogue'].forEach(wireGrid);

  // ---- Reference data: the editors write their files in the module's file system; the page
  // keeps them in the browser's local storage, and puts the built-in defaults back on request.
  const referenceFiles = { material: session.materialPath(), catalogue: session.cataloguePath() };
  const defaultFiles = {};
  for (const [name, file] of Object.entries(referenceFiles)) {
    defaultFiles[name] = module.FS.readFile(file);
  }
  function storage() {
    try {
      return window.localStorage;
    } catch (error) {
      return null;
    }
  }
  // A kept value the core cannot read (not base64, or a file with a fault) is set aside under
  // a key of its own, nothing lost, and the built-in file is used: the page always starts.
  function restoreKeptFiles() {
    let kept = false;
    const setAside = [];
    for (const [name, file] of Object.entries(referenceFiles)) {
      const key = 'dravolit-balka:' + name;
      let text = null;
      try {
        text = storage() && storage().getItem(key);
      } catch (error) {
        text = null;
      }
      if (!text) {
        continue;
      }
      kept = true;
      let readable = false;
      try {
        module.FS.writeFile(file, Uint8Array.from(atob(text), (c) => c.charCodeAt(0)));
        readable = session.referenceFileReadable(name);
      } catch (error) {
        readable = false;
      }
      if (!readable) {
        module.FS.writeFile(file, defaultFiles[name]);
        setAside.push(name);
        try {
          storage().setItem(key + ':отложено', text);
          storage().removeItem(key);
        } catch (error) {
          // Kept as it was: it is set aside again at the next start.
        }
      }
    }
    if (kept) {
      session.reloadReferenceData();
    }
    if (setAside.length > 0) {
      session.referenceFilesSetAside(setAside.join(','));
    }
  }
  function keepReferenceFiles() {
    for (const [name, file] of Object.entries(referenceFiles)) {
      const bytes = module.FS.readFile(file);
      const same = bytes.length === defaultFiles[name].length && bytes.every((b, i) => b === defaultFiles[name][i]);
      try {
        if (same) {
          storage().removeItem('dravolit-balka:' + name);
        } else {
          storage().setItem('dravolit-balka:' + name, btoa(String.fromCharCode(...bytes)));
        }
      } catch (error) {
        // A browser that keeps nothing for pages from disk: the edits last as long as the page.
      }
    }
  }
  restoreKeptFiles();
  for (const button of document.querySelectorAll('[data-restore]')) {
    button.addEventListener('click', () => {
      const name = button.dataset.restore;
      module.FS.writeFile(referenceFiles[name], defaultFiles[name]);
      keepReferenceFiles();
      session.restoreReferenceData();
      after();
    });
  }
  function catalogueAct(action, value) {
    windowAct('catalogue', action, value);
    keepReferenceFiles();
  }
  filterBoxKeys($('edWidth'), 'catalogue', 'edWidth');
  filterBoxKeys($('edHeight'), 'catalogue', 'edHeight');
  $('catalogueWidth').addEventListener('click', () => catalogueAct('width', $('edWidth').value));
  $('catalogueHeight').addEventListener('click', () => catalogueAct('height', $('edHeight').value));
  $('catalogueDeleteRow').addEventListener('click', () => catalogueAct('deleteRow', Math.max((current.catalogue || [0, 0])[1], 0)));
  $('catalogueDeleteColumn').addEventListener('click', () => catalogueAct('deleteColumn', Math.max((current.catalogue || [0, 0])[0], 0)));
  $('cmdCatalogue').addEventListener('click', () => { $('catalogue').hidden = false; render(); });
  $('cmdMaterial').addEventListener('click', () => { $('material').hidden = false; render(); });

  // ---- Named pictures, drawn once by the core.
  const pictures = new Map();
  function showPicture(element, name) {
    if (element.dataset.picture === name) {
      return;
    }
    if (!pictures.has(name)) {
      pictures.set(name, module.Session.picture(name));
    }
    element.innerHTML = pictures.get(name);
    element.dataset.picture = name;
  }

  // ---- Support reactions with the bearing lengths.
  function renderReactions() {
    const reactions = state.reactions;
    renderGrid('reactions', reactions.rows, 0);
    $('reactionsNote').textContent = reactions.note;
    $('reactionsWarning').textContent = reactions.warning;
  }

  // ---- The snow helper.
  function renderSnow() {
    const snow = state.snow;
    fillSelect($('cbSnow'), snow.regions, snow.region);
    setValue($('leB'), snow.width);
    document.querySelector(`input[name="january"][value="${snow.aboveMinus5 ? 1 : 0}"]`).checked = true;
    $('lLoad').textContent = snow.label;
    if (snow.show) {
      $('snow').hidden = false;
      $('leB').focus();
    }
    if (snow.close) {
      $('snow').hidden = true;
    }
  }
  function windowAct(name, action, value) {
    session.windowAct(name, action, value === undefined ? '' : String(value));
    after();
  }
  $('cbSnow').addEventListener('change', () => windowAct('snow', 'region', $('cbSnow').value));
  $('leB').addEventListener('input', () => { session.windowAct('snow', 'width', $('leB').value); after(); });
  filterBoxKeys($('leB'), 'snow', 'leB');
  for (const radio of document.querySelectorAll('input[name="january"]')) {
    radio.addEventListener('change', () => windowAct('snow', 'aboveMinus5', radio.value));
  }
  $('snowAdd').addEventListener('click', () => windowAct('snow', 'add'));
  $('loadsSnow').addEventListener('click', () => act('loads', 'snow'));

  // ---- The template.
  const templateSpans = $('templateSpans');
  function renderTemplate() {
    const scheme = state.template;
    if (templateSpans.children.length === 0) {
      for (let span = 1; span <= scheme.maxSpans; span += 1) {
        const label = document.createElement('label');
        label.textContent = `Пролет L${span}, м`;
        const input = document.createElement('input');
        input.id = 'leL' + span;
        input.dataset.box = 'leL' + span;
        templateSpans.append(label, input);
        wireTemplateBox(input);
      }
      fillSelect($('cbSpans'), Array.from({ length: scheme.maxSpans }, (_, i) => String(i + 1)), scheme.spans - 1);
    }
    $('cbSpans').selectedIndex = scheme.spans - 1;
    $('cbLeft').checked = scheme.left;
    $('cbRight').checked = scheme.right;
    document.querySelector(`input[name="fixed"][value="${scheme.fixedHeight ? 1 : 0}"]`).checked = true;
    for (const input of $('template').querySelectorAll('input[data-box]')) {
      const box = scheme.boxes[input.dataset.box];
      setValue(input, box.text);
      input.disabled = !box.enabled;
    }
    showPicture($('templatePicture'), scheme.scheme);
    if (scheme.close) {
      $('template').hidden = true;
    }
  }
  function wireTemplateBox(input) {
    input.addEventListener('input', () => { session.windowAct('template', input.dataset.box, input.value); after(); });
    filterBoxKeys(input, 'template', input.dataset.box);
  }
  for (const input of $('template').querySelectorAll('input[data-box]')) {
    wireTemplateBox(input);
  }
  $('cbSpans').addEventListener('change', () => windowAct('template', 'spans', Number($('cbSpans').value) + 1));
  $('cbLeft').addEventListener('change', () => windowAct('template', 'left', $('cbLeft').checked ? 1 : 0));
  $('cbRight').addEventListener('change', () => windowAct('template', 'right', $('cbRight').checked ? 1 : 0));
  for (const radio of document.querySelectorAll('input[name="fixed"]')) {
    radio.addEventListener('change', () => windowAct('template', 'fixedHeight', radio.value));
  }
  $('templateApply').addEventListener('click', () => windowAct('template', 'apply'));
  $('templateOk').addEventListener('click', () => windowAct('template', 'ok'));
  $('cmdTemplate').addEventListener('click', () => { $('template').hidden = false; });
  for (const button of document.querySelectorAll('[data-close]')) {
    button.addEventListener('click', () => { $(button.dataset.close).hidden = true; });
  }

  // ---- Help: the page of the manual for the window in front (the one holding the focus, else
  // the last one open, else the editor's tab), by "Справка" and by F1.
  function helpPage() {
    const open = [...document.querySelectorAll('.window[data-help]')].filter((w) => !w.hidden);
    const focused = open.find((w) => w.contains(document.activeElement));
    const front = focused || open[open.length - 1] ||
      [...document.querySelectorAll('.editor[data-help]')].find((e) => !e.hidden);
    return 'help/' + (front ? front.dataset.help : 'index') + '.html';
  }
  $('cmdHelp').addEventListener('click', () => { $('cmdHelp').href = helpPage(); });
  document.addEventListener('keydown', (event) => {
    if (event.key === 'F1') {
      event.preventDefault();
      window.open(helpPage(), '_blank');
    }
  });

  // ---- The read-out under the pointer: a line and the values there, over the drawing.
  let hoverX = null;
  let keptX = null;
  function readoutAt(x, kept) {
    if (x === null) {
      return '';
    }
    const readout = JSON.parse(session.readout(x, 15, 4));
    if (!readout) {
      return '';
    }
    const [left, top, right, bottom] = readout.box;
    const kind = kept ? ' kept' : '';
    const lines = readout.lines.map((line) => line.replace(/&/g, '&amp;').replace(/</g, '&lt;')).join('\n');
    return `<div class="readoutLine${kind}" style="left:${readout.x}px"></div>` +
      `<div class="readoutBox${kind}" style="left:${left}px;top:${top}px;width:${right - left}px;height:${bottom - top}px">${lines}</div>`;
  }
  function showReadouts() {
    $('readoutLayer').innerHTML = reportShown ? '' :
      readoutAt(keptX, true) + (hoverX !== keptX ? readoutAt(hoverX, false) : '');
  }
  drawing.addEventListener('mousemove', (event) => {
    hoverX = Math.floor(event.clientX - drawing.getBoundingClientRect().left);
    showReadouts();
  });
  drawing.addEventListener('mouseleave', () => { hoverX = null; showReadouts(); });
  drawing.addEventListener('click', (event) => {
    keptX = Math.floor(event.clientX - drawing.getBoundingClientRect().left);
    showReadouts();
  });

  new ResizeObserver(() => {
    session.resize(Math.max(view.clientWidth, 100), Math.max(view.clientHeight, 100));
    redraw();
  }).observe(view);

  // ---- Files. Where the browser lets a page write to a file the person chose (Chromium's file
  // system access), "Сохранить" writes back to the file opened or saved last and "Сохранить
  // как" asks for a file; elsewhere the project is downloaded under its name, and the page says
  // so. The examples travel inside the page.
  const pickFiles = typeof window.showSaveFilePicker === 'function' &&
    typeof window.showOpenFilePicker === 'function';
  const fileTypes = [{ description: 'Проект Драволит-Балка', accept: { 'application/octet-stream': ['.lvl'] } }];
  let fileHandle = null;
  const baseName = (path) => path.substring(path.lastIndexOf('/') + 1);
  function note(text) {
    $('note').textContent = text;
  }
  function download(path) {
    const bytes = module.FS.readFile(path);
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    link.download = path.substring(path.lastIndexOf('/') + 1);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  // The name for a project downloaded without one: typed by the person, null when cancelled.
  function askName(proposed) {
    return new Promise((resolve) => {
      const box = $('saveNameBox');
      box.value = proposed.replace(/\.lvl$/, '');
      $('saveName').hidden = false;
      box.focus();
      box.select();
      const answer = (name) => {
        $('saveName').hidden = true;
        box.onkeydown = null;
        resolve(name);
      };
      $('saveNameOk').onclick = () => answer(box.value.trim() || null);
      $('saveNameCancel').onclick = () => answer(null);
      box.onkeydown = (event) => {
        if (event.key === 'Enter') {
          event.preventDefault();
          $('saveNameOk').click();
        } else if (event.key === 'Escape') {
          event.preventDefault();
          answer(null);
        }
      };
    });
  }

  // True when the project was written.
  async function save(asNew) {
    if (pickFiles) {
      let handle = asNew ? null : fileHandle;
      if (!handle) {
        try {
          handle = await window.showSaveFilePicker({ suggestedName: state.fileName, types: fileTypes });
        } catch (error) {
          return false;
        }
      }
      const path = session.save(handle.name);
      if (path) {
        try {
          const writable = await handle.createWritable();
          await writable.write(module.FS.readFile(path));
          await writable.close();
          fileHandle = handle;
          note(`Сохранено в файл «${handle.name}».`);
        } catch (error) {
          pendingMessages.push(`Файл «${handle.name}» не удалось записать: ${error.message}`);
          if ($('message').hidden) {
            showNextMessage();
          }
          after();
          return false;
        }
      }
      after();
      return path !== '';
    }
    let name = '';
    if (asNew || !session.hasFileName()) {
      name = await askName(state.fileName);
      if (name === null) {
        return false;
      }
    }
    const path = session.save(name);
    if (path) {
      download(path);
      note(`Браузер загрузил файл «${baseName(path)}» в папку загрузок.`);
    }
    after();
    return path !== '';
  }

  // Before the project is dropped: the desktop's question, answered here, decided by the core.
  function mayDropProject() {
    const question = session.unsavedQuestion();
    if (!question) {
      return Promise.resolve(true);
    }
    return new Promise((resolve) => {
      $('unsavedText').textContent = question;
      $('unsaved').hidden = false;
      $('unsavedSave').focus();
      const answer = async (choice) => {
        $('unsaved').hidden = true;
        // "Сохранить" saves as the save command does; the project goes only once written.
        if (choice === 0) {
          resolve(await save(false));
          return;
        }
        const mayDrop = session.answerUnsaved(choice);
        after();
        resolve(mayDrop);
      };
      $('unsavedSave').onclick = () => answer(0);
      $('unsavedDrop').onclick = () => answer(1);
      $('unsavedCancel').onclick = () => answer(2);
    });
  }

  // Opens the bytes of a file named `name`; `handle` is the file to save back to, if any.
  function openBytes(name, bytes, handle) {
    const path = '/projects/' + name.replace(/\//g, '_');
    module.FS.writeFile(path, bytes);
    showScheme();
    session.open(path);
    fileHandle = handle;
    note('');
    after();
  }
  async function openFile(file, handle = null) {
    if (!(await mayDropProject())) {
      return;
    }
    openBytes(file.name, new Uint8Array(await file.arrayBuffer()), handle);
  }
  async function chooseFile() {
    $('openMenu').hidden = true;
    if (!pickFiles) {
      $('fileInput').value = '';
      $('fileInput').click();
      return;
    }
    let handle = null;
    try {
      [handle] = await window.showOpenFilePicker({ types: fileTypes });
    } catch (error) {
      return;
    }
    await openFile(await handle.getFile(), handle);
  }
  // An example is a copy: "Сохранить" asks where to put it.
  async function openExample(name, file) {
    $('openMenu').hidden = true;
    if (await mayDropProject()) {
      openBytes(name, module.FS.readFile(file), null);
    }
  }
  // The examples lie in the module as N.lvl, their names in names.txt, line by line.
  const exampleNames = new TextDecoder().decode(module.FS.readFile('/program/examples/names.txt'))
    .split('\n').filter(Boolean);
  exampleNames.forEach((name, index) => {
    const item = document.createElement('button');
    item.textContent = name.replace(/\.lvl$/, '');
    item.dataset.example = name;
    item.addEventListener('click', () => openExample(name, `/program/examples/${index}.lvl`));
    $('examplesMenu').appendChild(item);
  });

  async function newProject() {
    if (await mayDropProject()) {
      showScheme();
      session.newProject();
      after();
    }
  }

  $('cmdNew').addEventListener('click', newProject);
  $('cmdOpen').addEventListener('click', () => {
    $('openMenu').hidden = !$('openMenu').hidden;
    if (!$('openMenu').hidden) {
      $('openFile').focus();
    }
  });
  $('openFile').addEventListener('click', chooseFile);
  document.addEventListener('mousedown', (event) => {
    if (!event.target.closest('#openMenu, #cmdOpen')) {
      $('openMenu').hidden = true;
    }
  });
  $('fileInput').addEventListener('change', () => {
    if ($('fileInput').files.length > 0) {
      openFile($('fileInput').files[0]);
    }
  });
  $('cmdSave').addEventListener('click', () => save(false));
  $('cmdSaveAs').addEventListener('click', () => save(true));
  window.addEventListener('dragover', (event) => {
    event.preventDefault();
    $('dropHint').hidden = false;
  });
  window.addEventListener('dragleave', (event) => {
    if (event.relatedTarget === null) {
      $('dropHint').hidden = true;
    }
  });
  window.addEventListener('drop', (event) => {
    event.preventDefault();
    $('dropHint').hidden = true;
    if (event.dataTransfer.files.length > 0) {
      openFile(event.dataTransfer.files[0]);
    }
  });
  window.addEventListener('beforeunload', (event) => {
    if (state && state.modified) {
      event.preventDefault();
      event.returnValue = '';
    }
  });

  function undo() { session.undo(); after(); }
  function redo() { session.redo(); after(); }
  $('cmdUndo').addEventListener('click', undo);
  $('cmdRedo').addEventListener('click', redo);

  // A message raised by a key press stays until a key of its own: the press that raised it
  // (Enter in a box, say) neither closes it nor, where a browser clicks a button on the key's
  // keypress, presses its OK.
  let keyBeganOverMessage = false;
  document.addEventListener('keydown', () => { keyBeganOverMessage = !$('message').hidden; }, true);
  document.addEventListener('keypress', (event) => {
    if (!keyBeganOverMessage && !$('message').hidden) {
      event.preventDefault();
    }
  }, true);

  // The text a box held when it took the focus: Ctrl+Z there undoes a project step only while
  // the box's own text is unchanged, as a person expects of a box.
  const textAtFocus = new WeakMap();
  document.addEventListener('focusin', (event) => {
    if (event.target.matches('input, textarea')) {
      textAtFocus.set(event.target, event.target.value);
    }
  });

  document.addEventListener('keydown', (event) => {
    if (!$('message').hidden) {
      if ((event.key === 'Escape' || event.key === 'Enter') && keyBeganOverMessage) {
        event.preventDefault();
        showNextMessage();
      } else if (!keyBeganOverMessage) {
        event.preventDefault();
      }
      return;
    }
    if (!$('unsaved').hidden) {
      if (event.key === 'Escape') {
        event.preventDefault();
        $('unsavedCancel').click();
      }
      return;
    }
    if (!$('saveName').hidden) {
      return;
    }
    const inBox = event.target.matches('input, select, textarea');
    const key = event.key.toLowerCase();
    const unchangedBox = inBox && (event.target.tagName === 'SELECT' ||
                                   textAtFocus.get(event.target) === event.target.value);
    if (event.ctrlKey && !event.altKey && (!inBox || unchangedBox)) {
      const box = inBox ? event.target : null;
      let step = null;
      if ((key === 'z' || key === 'я') && !event.shiftKey) {
        step = undo;
      } else if (key === 'y' || key === 'н' || ((key === 'z' || key === 'я') && event.shiftKey)) {
        step = redo;
      }
      if (step) {
        event.preventDefault();
        // The box takes the project's text back once it is left and entered again.
        if (box) {
          box.blur();
        }
        step();
        if (box) {
          box.focus();
        }
      }
    }
    if (event.ctrlKey && (key === 's' || key === 'ы')) {
      event.preventDefault();
      save(event.shiftKey);
    } else if (event.ctrlKey && (key === 'o' || key === 'щ')) {
      event.preventDefault();
      chooseFile();
    } else if (event.key === 'Escape' && closeTopWindow()) {
      event.preventDefault();
    } else if (event.key === 'Escape' && keptX !== null && !inBox) {
      keptX = null;
      showReadouts();
    }
  });

  // After a window or a question closes, the focus goes back where it was when it opened: the
  // last element focused outside it.
  const focusHistory = [];
  document.addEventListener('focusin', (event) => {
    focusHistory.push(event.target);
    if (focusHistory.length > 20) {
      focusHistory.shift();
    }
  });
  const focusBefore = new Map();
  new MutationObserver((changes) => {
    for (const { target } of changes) {
      if (!target.matches('.window, .modal, #openMenu')) {
        continue;
      }
      if (!target.hidden) {
        const before = [...focusHistory].reverse().find((element) => !target.contains(element));
        if (before && !focusBefore.has(target)) {
          focusBefore.set(target, before);
        }
      } else if (focusBefore.has(target)) {
        const back = focusBefore.get(target);
        focusBefore.delete(target);
        const active = document.activeElement;
        if ((!active || active === document.body || target.contains(active)) && back.isConnected &&
            !back.closest('[hidden]')) {
          back.focus();
        }
      }
    }
  }).observe(document.body, { attributes: true, attributeFilter: ['hidden'], subtree: true });

  // Esc closes the window in front, as the desktop's dialogs close; the design dialog through
  // its own "Закрыть".
  function closeTopWindow() {
    for (const name of ['openMenu', 'explanation', 'about', 'snow', 'template', 'material', 'catalogue']) {
      if (!$(name).hidden) {
        $(name).hidden = true;
        return true;
      }
    }
    if (!$('design').hidden) {
      designCommand('close');
      return true;
    }
    return false;
  }

  // ---- The report in the page, printed by the browser.
  // The report's headings are bold lines among its text: each is put in one block with what
  // follows it up to its first line, table or picture, which printing keeps on one page.
  function keepHeadingsWithText(container) {
    const isHeading = (node) => node.nodeName === 'B' && node.firstElementChild &&
      node.firstElementChild.nodeName === 'U';
    for (const heading of [...container.childNodes].filter(isHeading)) {
      const group = document.createElement('div');
      group.className = 'keepTogether';
      heading.before(group);
      let node = group.nextSibling;
      let content = false;
      while (node) {
        const next = node.nextSibling;
        const block = node.nodeType === Node.ELEMENT_NODE && node.nodeName !== 'BR' &&
          !['B', 'U', 'FONT', 'SPAN', 'I', 'SUB', 'SUP'].includes(node.nodeName);
        if (node !== heading && isHeading(node)) {
          break;
        }
        group.appendChild(node);
        if (node !== heading && (block || (node.nodeType === Node.TEXT_NODE && node.textContent.trim()))) {
          content = true;
        }
        if (content && (block || node.nodeName === 'BR')) {
          break;
        }
        node = next;
      }
    }
  }
  function showReport() {
    const html = session.report();
    after();
    if (!html) {
      return;
    }
    const sheet = document.createElement('div');
    sheet.className = 'sheet';
    sheet.innerHTML = html;
    keepHeadingsWithText(sheet.querySelector('body') || sheet);
    $('report').replaceChildren(sheet);
    note('Чтобы получить PDF: Печать → Сохранить как PDF.');
    $('report').hidden = false;
    drawing.hidden = true;
    reportShown = true;
    $('cmdPrint').disabled = false;
    $('design').hidden = true;
    showReadouts();
  }
  function showScheme() {
    $('report').hidden = true;
    drawing.hidden = false;
    reportShown = false;
    $('cmdPrint').disabled = true;
  }
  $('cmdReport').addEventListener('click', showReport);
  $('cmdDiagrams').addEventListener('click', () => { showScheme(); redraw(); });
  $('cmdPrint').addEventListener('click', () => window.print());

  // ---- The design dialog.
  const chartHeight = 544;
  function renderDesign() {
    const design = state.design;
    const fields = design.fields;
    $('design').classList.toggle('currentRules', design.currentRules);
    fillSelect($('cbNorms'), design.norms, fields.cbNorms);
    fillSelect($('cbType'), design.types, fields.cbType);
    fillSelect($('cbClassResp'), design.responsibilities, fields.cbClassResp);
    fillSelect($('cbClassExp'), design.classes, fields.cbClassExp);
    fillSelect($('cbUseClass'), design.useClasses, fields.cbUseClass);
    fillSelect($('cbLoadMode'), design.loadModes, fields.cbLoadMode);
    $('lbModeInForce').textContent = design.modeInForce;
    fillSelect($('cbDeflection'), design.deflections, fields.cbDeflection);
    $('lbDeflectionLoadsHint').textContent = design.deflectionHint;
    fillSelect($('cbFireRating'), design.fireRatings, fields.cbFireRating);
    fillSelect($('cbFireFaces'), design.fireFaces, fields.cbFireFaces);
    fillSelect($('cbFireProtection'), design.fireProtections, fields.cbFireProtection);
    fillSelect($('cbLvlType'), design.lvlTypes, fields.cbLvlType);
    $('lbFireNote').textContent = design.fireNote;
    $('lbFireNote').hidden = !design.fireNote;
    $('cbFireRating').disabled = !design.fireEnabled;
    for (const name of ['cbFireFaces', 'cbFireProtection', 'cbLvlType', 'cbFormula95', 'edFirePsi', 'edFireGammaF']) {
      $(name).disabled = !design.fireFactorsEnabled;
    }
    for (const [list, items] of [['widthList', design.widths], ['heightList', design.heights]]) {
      const key = items.join('\n');
      if ($(list).dataset.items !== key) {
        $(list).innerHTML = items.map((item) => `<option value="${item}">`).join('');
        $(list).dataset.items = key;
      }
    }
    for (const name of ['cbWidth', 'cbHeight', 'edWidthCount', 'edServiceLife', 'edTemp', 'edLP', 'edKf', 'edMmax', 'edRastCount', 'edFirePsi', 'edFireGammaF']) {
      setValue($(name), fields[name]);
    }
    for (const name of ['cbAntipiren', 'cbTallRoom', 'cbRast', 'cbPatterning', 'cbFormula95']) {
      $(name).checked = fields[name];
    }
    document.querySelector(`input[name="temperature"][value="${fields.temperature}"]`).checked = true;
    document.querySelector(`input[name="deflectionLoads"][value="${fields.deflectionLoads}"]`).checked = true;
    $('cbTallRoom').disabled = !design.tallRoomEnabled;
    $('edTemp').disabled = !design.temperatureEnabled;
    $('edRastCount').disabled = !design.rastCountEnabled;
    $('imCatalogue').className = design.inCatalogue ? 'ok' : 'warning';
    $('imCatalogue').textContent = design.inCatalogue ? 'Сечение есть в сортаменте' : 'Сечения нет в сортаменте';
    for (const panel of document.querySelectorAll('#designInputs fieldset.panel')) {
      panel.classList.toggle('open', design.expanded[Number(panel.dataset.panel)]);
      panel.querySelector('legend').setAttribute('aria-expanded', String(panel.classList.contains('open')));
    }
    $('designResults').hidden = design.panel !== 1;
    $('designSelection').hidden = design.panel !== 2;
    if (design.panel === 1) {
      const [red, green, blue] = design.colour;
      $('designResults').style.background = `rgb(${red},${green},${blue})`;
      $('lbBasis').textContent = design.basis.join('\n');
      $('resultLines').replaceChildren(...design.lines.map((line) => {
        const div = document.createElement('div');
        div.className = 's' + line.style;
        const text = document.createElement('span');
        text.textContent = line.text;
        const figure = document.createElement('span');
        figure.textContent = line.figure;
        div.append(text, figure);
        return div;
      }));
    } else if (design.panel === 2) {
      $('designSelection').innerHTML = session.chart(design.selectionWidth, chartHeight);
    }
    if (design.view.closed) {
      $('design').hidden = true;
    }
  }

  for (const element of $('designInputs').querySelectorAll('[data-field]')) {
    const field = element.dataset.field;
    const send = () => {
      const value = element.type === 'checkbox' ? (element.checked ? '1' : '0') : element.value;
      session.setDesignField(field, value);
      after();
    };
    element.addEventListener(element.tagName === 'INPUT' && element.type !== 'checkbox' ? 'input' : 'change', send);
  }
  for (const box of $('designInputs').querySelectorAll('input[data-field]:not([type])')) {
    filterKeys(box, (before, rest, code) => session.designKey(box.dataset.field, before, rest, code));
  }
  for (const group of ['temperature', 'deflectionLoads']) {
    for (const radio of document.querySelectorAll(`input[name="${group}"]`)) {
      radio.addEventListener('change', () => { session.setDesignField(group, radio.value); after(); });
    }
  }
  // A panel's caption opens and closes it by the mouse and, reached with Tab, by Enter or Space.
  for (const panel of document.querySelectorAll('#designInputs fieldset.panel')) {
    const legend = panel.querySelector('legend');
    const toggle = () => {
      session.setDesignField(panel.classList.contains('open') ? 'collapse' : 'expand', panel.dataset.panel);
      after();
    };
    legend.tabIndex = 0;
    legend.setAttribute('role', 'button');
    legend.addEventListener('click', toggle);
    legend.addEventListener('keydown', (event) => {
      if (event.key === 'Enter' || event.key === ' ') {
        event.preventDefault();
        toggle();
      }
    });
  }
  function designCommand(command) {
    session.designCommand(command);
    after();
  }
  $('bCalculate').addEventListener('click', () => designCommand('calculate'));
  // Enter in any field of the dialog is "Расчет", as on the desktop.
  $('designInputs').addEventListener('keydown', (event) => {
    if (event.key === 'Enter' && event.target.matches('input, select')) {
      event.preventDefault();
      designCommand('calculate');
    }
  });
  $('bSelect').addEventListener('click', () => designCommand('select'));
  $('bReport').addEventListener('click', () => designCommand('report'));
  $('bClose').addEventListener('click', () => designCommand('close'));
  $('designSelection').addEventListener('click', (event) => {
    const svg = $('designSelection').querySelector('svg');
    if (!svg) {
      return;
    }
    const box = svg.getBoundingClientRect();
    session.chartClick(state.design.selectionWidth, chartHeight,
                       Math.floor(event.clientX - box.left), Math.floor(event.clientY - box.top));
    after();
  });
  // The " ?" beside a class list: the explanation the rules chosen call for, from the core.
  for (const button of document.querySelectorAll('[data-explain]')) {
    button.addEventListener('click', () => {
      const text = JSON.parse(session.explanation(button.dataset.explain));
      $('explanationCaption').textContent = text.caption;
      $('explanationText').replaceChildren(...text.classes.flatMap((item) => {
        const heading = document.createElement('h4');
        heading.textContent = item.heading;
        return [heading, ...item.lines.map((line) => {
          const p = document.createElement('p');
          p.textContent = line;
          return p;
        })];
      }));
      $('explanation').hidden = false;
    });
  }
  $('cmdAbout').addEventListener('click', () => {
    const text = JSON.parse(module.Session.about());
    $('aboutCaption').textContent = text.caption;
    showPicture($('aboutLogo'), 'LOGO');
    for (const name of ['brand', 'program', 'version', 'description']) {
      $('about' + name[0].toUpperCase() + name.slice(1)).textContent = text[name];
    }
    $('about').hidden = false;
  });

  // A fresh state: the one kept may still carry the request to close from the last "Закрыть".
  $('cmdDesign').addEventListener('click', () => {
    $('design').hidden = false;
    after();
  });

  after();
  document.body.dataset.ready = 'yes';
})();

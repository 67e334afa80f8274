// The workbench page: draws the workbench's screen from the pictures its windows render of
// themselves, hands the person's mouse and keys to the window system in each window's own
// pixels, turns drags and the wheel in the viewport into changes of the host's view, and
// lists the 2D drawings. Every action goes to the server in order, one at a time; the server
// answers with the screen as it is afterwards, and tells every open tab when it changes.
'use strict';

const key = new URLSearchParams(location.search).get('key') || '';
const $ = (id) => document.getElementById(id);
const screenEl = $('screen');
const overlay = $('viewport-overlay');
const promptEl = $('pick-prompt');

let state = null;
let scale = 1;
let stopped = false;

// --- Talking to the server -----------------------------------------------------------------

async function call(path, options = {}) {
  const response = await fetch(path, {
    ...options,
    headers: { 'X-Pandex-Key': key, 'Content-Type': 'application/json' },
    cache: 'no-store',
  });
  const text = await response.text();
  let body = null;
  try { body = text ? JSON.parse(text) : null; } catch { body = null; }
  if (!response.ok) throw new Error((body && body.error) || `${response.status} ${response.statusText}`);
  return body;
}

function note(text) { $('message').textContent = text || ''; }

// Actions keep their order: each waits for the answer to the one before. The number still on
// their way is on the page's body, for whoever waits for the page to settle.
let chain = Promise.resolve();
let pending = 0;
function setPending(change) {
  pending += change;
  document.body.dataset.pending = String(pending);
}
function act(action) {
  setPending(1);
  chain = chain.then(async () => {
    try {
      show(await call('/api/action', { method: 'POST', body: JSON.stringify(action) }));
      note('');
    } catch (error) {
      note(error.message);
      refresh();
    } finally {
      setPending(-1);
    }
  });
  return chain;
}

// Moves and drags send only their latest position, once the one before was answered.
function coalesced(makeAction) {
  let pending = null;
  let sending = false;
  return (value) => {
    pending = value;
    if (sending) return;
    sending = true;
    const next = () => {
      if (pending === null) { sending = false; return; }
      const action = makeAction(pending);
      pending = null;
      act(action).then(next);
    };
    next();
  };
}

let refreshing = false;
let refreshAgain = false;
async function refresh() {
  if (refreshing) { refreshAgain = true; return; }
  refreshing = true;
  try {
    do {
      refreshAgain = false;
      show(await call('/api/state'));
    } while (refreshAgain);
  } catch (error) {
    note(error.message);
  } finally {
    refreshing = false;
  }
}

function listen() {
  const events = new EventSource(`/api/events?key=${encodeURIComponent(key)}`);
  events.onmessage = () => refresh();
  events.onerror = () => {
    if (events.readyState === EventSource.CLOSED) stop('The workbench has stopped.');
  };
}

function stop(text) {
  stopped = true;
  document.body.classList.add('stopped');
  note(text);
}

// --- The screen ----------------------------------------------------------------------------

function fitScreen() {
  if (!state) return;
  const width = $('screen-holder').clientWidth;
  scale = Math.max(0.4, Math.min(1.5, width / state.screen.w));
  screenEl.style.width = `${state.screen.w}px`;
  screenEl.style.height = `${state.screen.h}px`;
  screenEl.style.transform = `scale(${scale})`;
  $('screen-holder').style.height = `${state.screen.h * scale}px`;
}

function place(element, rect) {
  element.style.left = `${rect.x}px`;
  element.style.top = `${rect.y}px`;
  element.style.width = `${rect.w}px`;
  element.style.height = `${rect.h}px`;
}

function showWindows(windows) {
  const present = new Map([...screenEl.querySelectorAll('.window')].map((element) => [element.dataset.windowId, element]));
  windows.forEach((window, order) => {
    const id = String(window.id);
    let element = present.get(id);
    present.delete(id);
    if (!element) {
      element = document.createElement('div');
      element.className = 'window';
      element.dataset.windowId = id;
      screenEl.appendChild(element);
    }
    element.dataset.title = window.title;
    element.dataset.main = window.main ? 'true' : 'false';
    element.style.zIndex = window.main ? 1 : 10 + order;
    place(element, window.place);
    // The window system escapes every text it draws; its pictures go in as they are.
    if (element.dataset.svg !== window.svg) {
      element.innerHTML = window.svg;
      element.dataset.svg = window.svg;
    }
  });
  present.forEach((element) => element.remove());
}

function showViewport(viewport) {
  place(overlay, viewport.place);
  overlay.classList.toggle('picking', viewport.picking);
  promptEl.hidden = !viewport.picking;
  if (viewport.picking) {
    promptEl.textContent = `${viewport.prompt || 'Pick a point'}: click it in the plan (Escape cancels)`;
    promptEl.style.left = `${viewport.place.x + 8}px`;
    promptEl.style.top = `${viewport.place.y + 8}px`;
  }
}

function showOutputs(outputs, lastBuild) {
  $('output-folder').textContent = outputs.folder;
  $('build-result').textContent = lastBuild;
  const previews = $('previews');
  const wanted = outputs.sheets.map((sheet) => `${sheet.name}@${sheet.modified}`).join('|');
  if (previews.dataset.sheets === wanted) return;
  previews.dataset.sheets = wanted;
  previews.replaceChildren(...outputs.sheets.map((sheet) => {
    const card = document.createElement('figure');
    card.className = 'preview';
    card.dataset.sheet = sheet.name;
    const file = (extension, download) =>
      `/api/files/${encodeURIComponent(sheet.name + extension)}?key=${encodeURIComponent(key)}&v=${sheet.modified}` +
      (download ? '&download=1' : '');
    if (sheet.svg) {
      const image = document.createElement('img');
      image.src = file('.svg', false);
      image.alt = `Preview of ${sheet.name}`;
      image.addEventListener('click', () => {
        $('full-preview-image').src = image.src;
        $('full-preview-name').textContent = sheet.name;
        $('full-preview').showModal();
      });
      card.appendChild(image);
    }
    const caption = document.createElement('figcaption');
    const name = document.createElement('div');
    name.className = 'name';
    name.textContent = sheet.name;
    const links = document.createElement('div');
    links.className = 'links';
    for (const [extension, present] of [['.dxf', sheet.dxf], ['.svg', sheet.svg]]) {
      if (!present) continue;
      const link = document.createElement('a');
      link.href = file(extension, true);
      link.download = sheet.name + extension;
      link.textContent = `Download ${extension.slice(1).toUpperCase()}`;
      links.appendChild(link);
    }
    caption.append(name, links);
    card.appendChild(caption);
    return card;
  }));
}

function show(next) {
  if (!next) return;
  if (next.closed) { stop('The main window was closed; the workbench has stopped.'); return; }
  state = next;
  document.title = `${state.drawing.title} - Pandex workbench`;
  $('drawing-title').textContent = state.drawing.title;
  const modes = $('display-mode');
  if (modes.options.length === 1) {
    state.modes.forEach((name, code) => modes.add(new Option(name, String(code))));
  }
  fitScreen();
  showWindows(state.windows);
  showViewport(state.viewport);
  showOutputs(state.outputs, state.lastBuild);
}

// --- The person's mouse and keys on the windows --------------------------------------------

const buttons = ['left', 'middle', 'right'];

function windowPoint(event, element) {
  const rect = element.getBoundingClientRect();
  return { x: Math.floor((event.clientX - rect.left) / scale), y: Math.floor((event.clientY - rect.top) / scale) };
}

function windowAt(event) { return event.target.closest ? event.target.closest('.window') : null; }

let captured = null;  // the window a button went down on gets the rest of the drag

const sendMove = coalesced(({ id, point }) => ({ do: 'mouse', event: 'move', window: id, x: point.x, y: point.y }));

screenEl.addEventListener('mousedown', (event) => {
  const element = windowAt(event);
  if (!element || stopped) return;
  event.preventDefault();
  screenEl.focus();
  captured = element;
  const point = windowPoint(event, element);
  act({ do: 'mouse', event: 'down', window: Number(element.dataset.windowId), x: point.x, y: point.y,
        button: buttons[event.button] || 'left', double: event.detail === 2 });
});

window.addEventListener('mouseup', (event) => {
  const element = captured;
  captured = null;
  if (!element || stopped) return;
  const point = windowPoint(event, element);
  act({ do: 'mouse', event: 'up', window: Number(element.dataset.windowId), x: point.x, y: point.y,
        button: buttons[event.button] || 'left' });
});

screenEl.addEventListener('mousemove', (event) => {
  const element = captured || windowAt(event);
  if (!element || stopped || drag) return;
  sendMove({ id: Number(element.dataset.windowId), point: windowPoint(event, element) });
});

screenEl.addEventListener('contextmenu', (event) => event.preventDefault());

const namedKeys = new Set(['Enter', 'Escape', 'Tab', 'Backspace', 'Delete', 'ArrowUp', 'ArrowDown', 'ArrowLeft',
                           'ArrowRight', 'Home', 'End', 'PageUp', 'PageDown', 'F2']);

document.addEventListener('keydown', (event) => {
  if (stopped || event.target.closest('dialog, input, select, #toolbar')) return;
  if (event.key.length === 1 && !event.ctrlKey && !event.metaKey && !event.altKey) {
    event.preventDefault();
    act({ do: 'text', text: event.key });
  } else if (namedKeys.has(event.key)) {
    event.preventDefault();
    act({ do: 'key', key: event.key, shift: event.shiftKey, ctrl: event.ctrlKey });
  }
});

// --- The viewport: orbit, pan and zoom change the host's view ------------------------------

// Steps of a drag add up while an earlier one is on its way, so that a fast drag loses none of
// its way.
function dragSender(how, nameA, nameB) {
  let a = 0;
  let b = 0;
  const send = coalesced(() => {
    const action = { do: 'view', how, [nameA]: a, [nameB]: b };
    a = 0;
    b = 0;
    return action;
  });
  return (da, db) => { a += da; b += db; send(true); };
}
const orbitBy = dragSender('orbit', 'yaw', 'pitch');
const panBy = dragSender('pan', 'right', 'down');
let drag = null;

overlay.addEventListener('mousedown', (event) => {
  if (stopped || !state || state.viewport.picking) return;
  event.preventDefault();
  event.stopPropagation();
  screenEl.focus();
  drag = { panning: event.button === 1 || event.button === 2 || event.shiftKey, x: event.clientX, y: event.clientY };
  overlay.classList.add('dragging');
});

window.addEventListener('mousemove', (event) => {
  if (!drag || !state) return;
  const dx = (event.clientX - drag.x) / scale;
  const dy = (event.clientY - drag.y) / scale;
  drag.x = event.clientX;
  drag.y = event.clientY;
  if (drag.panning) {
    panBy(dx / state.viewport.place.w, dy / state.viewport.place.h);
  } else {
    orbitBy(dx * 0.4, dy * 0.4);
  }
});

window.addEventListener('mouseup', () => {
  if (!drag) return;
  drag = null;
  overlay.classList.remove('dragging');
});

overlay.addEventListener('wheel', (event) => {
  if (stopped || !state || state.viewport.picking) return;
  event.preventDefault();
  const rect = overlay.getBoundingClientRect();
  const factor = Math.pow(1.0015, -event.deltaY);
  act({ do: 'view', how: 'zoom', factor: Math.min(10, Math.max(0.1, factor)),
        across: (event.clientX - rect.left) / rect.width, down: (event.clientY - rect.top) / rect.height });
}, { passive: false });

overlay.addEventListener('contextmenu', (event) => event.preventDefault());

// --- The host's commands -------------------------------------------------------------------

function askFile(title, initial) {
  return new Promise((resolve) => {
    const dialog = $('file-dialog');
    $('file-dialog-title').textContent = title;
    $('file-name').value = initial || '';
    dialog.onclose = () => resolve(dialog.returnValue === 'ok' ? $('file-name').value.trim() : null);
    dialog.showModal();
  });
}

$('open').addEventListener('click', async () => {
  const file = await askFile('Open the drawing file', state && state.drawing.file);
  if (file) act({ do: 'open', file });
});
$('save').addEventListener('click', async () => {
  if (state && !state.drawing.file) {
    const file = await askFile('Save the drawing as', 'house.pdx');
    if (file) act({ do: 'save', file });
    return;
  }
  act({ do: 'save' }).then(() => note('Saved.'));
});
$('save-as').addEventListener('click', async () => {
  const file = await askFile('Save the drawing as', state && state.drawing.file);
  if (file) act({ do: 'save', file });
});
$('display-mode').addEventListener('change', (event) => {
  const mode = Number(event.target.value);
  event.target.value = '';
  act({ do: 'display', mode });
});
$('fit').addEventListener('click', () => act({ do: 'view', how: 'fit' }));
$('build-2d').addEventListener('click', () => {
  note('Building 2D…');
  act({ do: 'build-2d' });
});

window.addEventListener('resize', fitScreen);
refresh();
listen();

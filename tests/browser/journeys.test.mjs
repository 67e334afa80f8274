// A person's journeys through the workbench page, each against its own `pandex serve` of the
// sample house, each ending with a look at what the drawing holds and a screenshot.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import http from 'node:http';
import { readFileSync } from 'node:fs';
import {
  clickControl, info, item, settled, launchBrowser, openPage, planPoint, selectTab, serveSample, shoot, treeItems,
  viewLine, waitForTree,
} from './workbench_page.mjs';

const kAdd = 5007;
const kUpdate = 5009;
const kExecute = 5010;
const kRefresh = 5019;

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser.close(); });

async function journey(name, body, options = {}) {
  test(name, options, async (t) => {
    const server = await serveSample();
    const page = await openPage(browser, server);
    try {
      await body({ page, server, t });
      assert.deepEqual(page.problems, [], 'the page ran without errors');
    } finally {
      await shoot(page, name.replace(/[^a-z0-9]+/gi, '-').toLowerCase()).catch(() => {});
      await page.close();
      await server.stop().catch(() => {});
    }
  });
}

async function save(page) {
  await page.click('#save');
  await page.waitForFunction(() => document.getElementById('message').textContent === 'Saved.');
}

// The journey follows the sample as it is: four cameras, the annotated plan having joined the
// street perspective, the axonometric and the site plan; the pane lists them in order, all ticked.
journey('the page shows the pane with the sample cameras over the model', async ({ page }) => {
  const items = await waitForTree(page, (all) => all.length === 4, 'the four cameras');
  assert.deepEqual(items.map((i) => [i.path, i.checked]),
    [['Street perspective', true], ['Axonometric', true], ['Site plan', true], ['Annotated plan', true]]);
  const edges = await page.locator('.window[data-main="true"] [data-part="model"] [data-part="edges"] line').count();
  assert.ok(edges > 100, `the viewport draws the house (${edges} edges)`);
  assert.equal(await page.locator('.window[data-main="true"]').getAttribute('data-title'), 'Workbench - house.pdx');
});

journey('ticking and unticking views is stored in the drawing', async ({ page, server }) => {
  await page.mouse.click((await item(page, 'Axonometric')).check.x, (await item(page, 'Axonometric')).check.y);
  await waitForTree(page, (all) => all.some((i) => i.path === 'Axonometric' && !i.checked), 'Axonometric unticked');
  await selectTab(page, 1);
  const section = await item(page, 'A');
  await page.mouse.click(section.check.x, section.check.y);
  await waitForTree(page, (all) => all.some((i) => i.path === 'A' && i.checked), 'A ticked');

  // Another look: the page again from the server, then the pane's own refill from the drawing.
  await page.reload();
  await selectTab(page, 1);
  await clickControl(page, kRefresh);
  const sections = await waitForTree(page, (all) => all.some((i) => i.path === 'A/Default'), 'A/Default');
  assert.ok(sections.find((i) => i.path === 'A').checked, 'A stays ticked');
  assert.ok(sections.find((i) => i.path === 'A/Default').checked, 'its camera is ticked with it');
  await selectTab(page, 0);
  assert.equal((await item(page, 'Axonometric')).checked, false);

  await save(page);
  await server.stop();
  const held = info(server.drawing);
  assert.match(held, /\[ \] Axonometric/);
  assert.match(held, /\[x\] Street perspective/);
  assert.match(held, /\[x\] A \(entity/);
});

journey('a section is added by two clicks in the plan', async ({ page, server }) => {
  await selectTab(page, 1);
  await clickControl(page, kAdd);
  await page.waitForSelector('#pick-prompt:not([hidden])');
  assert.match(await page.textContent('#pick-prompt'), /Section: start point/);
  await page.waitForSelector('.window[data-main="true"] [data-part="pick-plan"]');
  await shoot(page, 'section-pick');
  const start = await planPoint(page, 1, 2);
  await page.mouse.click(start.x, start.y);
  await page.waitForFunction(() => /end point/.test(document.getElementById('pick-prompt').textContent));
  const end = await planPoint(page, 9, 2);
  await page.mouse.click(end.x, end.y);

  const items = await waitForTree(page, (all) => all.some((i) => i.path === 'Section 2/Default'), 'Section 2/Default');
  assert.deepEqual(items.filter((i) => !i.path.includes('/')).map((i) => i.path), ['A', 'B', 'Section 2']);
  assert.equal(await page.isHidden('#pick-prompt'), true, 'the prompt is gone');
  // The cut shown is the one picked, to the pixel.
  const cut = await page.evaluate(() => [...document.querySelectorAll('.window[data-main="true"] text')]
    .map((t) => t.textContent).find((t) => t.startsWith('Section cut from')));
  const [x1, y1, , x2, y2] = cut.match(/-?\d+\.\d+/g).map(Number);
  for (const [got, wanted] of [[x1, 1], [y1, 2], [x2, 9], [y2, 2]]) assert.ok(Math.abs(got - wanted) < 0.05, cut);

  await save(page);
  await server.stop();
  assert.match(info(server.drawing), /Section 2 \(entity \d+\), 1 camera\n\s+\[ \] Default/);
});

journey('Escape ends a pick without a section', async ({ page }) => {
  await selectTab(page, 1);
  await clickControl(page, kAdd);
  await page.waitForSelector('#pick-prompt:not([hidden])');
  await page.keyboard.press('Escape');
  await page.waitForSelector('#pick-prompt', { state: 'hidden' });
  const roots = (await treeItems(page)).filter((i) => !i.path.includes('/')).map((i) => i.path);
  assert.deepEqual(roots, ['A', 'B']);
});

// A double-click on a camera opens its settings; a display mode taken from the menu is stored.
journey('a camera settings change is stored in its record', async ({ page, server }) => {
  const camera = await item(page, 'Axonometric');
  await page.mouse.dblclick(camera.label.x, camera.label.y);
  const settings = page.locator('.window[data-title="Camera Settings"]');
  await settings.waitFor({ timeout: 10000 });
  await clickControl(page, 5032, '.window[data-title="Camera Settings"]');
  const menuItem = page.locator('.window[data-main="false"] text', { hasText: 'Hiddenline' }).last();
  await menuItem.waitFor();
  const box = await menuItem.boundingBox();
  await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
  await shoot(page, 'camera-settings');
  await clickControl(page, 1, '.window[data-title="Camera Settings"]');
  await settings.waitFor({ state: 'detached' });
  await save(page);
  await server.stop();
  assert.match(info(server.drawing), /Axonometric \(3D parallel, Hiddenline/);
});

journey('Update camera stores the view the person orbited to', async ({ page }) => {
  const camera = await item(page, 'Axonometric');
  const start = await viewLine(page);
  await page.mouse.click(camera.label.x, camera.label.y);
  await clickControl(page, kExecute);
  const orbit = async (dx, dy) => {
    const box = await page.locator('#viewport-overlay').boundingBox();
    const from = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
    for (let step = 1; step <= 10; ++step) await page.mouse.move(from.x + (dx * step) / 10, from.y + (dy * step) / 10);
    await page.mouse.up();
  };
  const moved = async (before) => {
    await page.waitForFunction((line) => {
      const texts = [...document.querySelectorAll('.window[data-main="true"] [data-class="WorkbenchViewport"] text')];
      return texts.some((t) => / view from /.test(t.textContent) && t.textContent !== line);
    }, before.line);
    await settled(page);
    return viewLine(page);
  };
  const executed = await moved(start);
  assert.deepEqual(executed.eye, [25, -21, 23], 'Execute shows the camera');

  await orbit(150, -40);
  const orbited = await moved(executed);
  assert.deepEqual(orbited.target, executed.target, 'an orbit turns about the target');
  assert.notDeepEqual(orbited.eye, executed.eye);
  await clickControl(page, kUpdate);

  await orbit(-250, 60);
  const elsewhere = await moved(orbited);
  assert.notDeepEqual(elsewhere.eye, orbited.eye);
  await clickControl(page, kExecute);
  await moved(elsewhere);
  assert.deepEqual((await viewLine(page)).eye, orbited.eye, 'the camera brings back the orbited view');
});

journey('Build 2D shows a preview of every ticked view', async ({ page }) => {
  await page.click('#build-2d');
  // The sample ticks seven views: its four cameras, the cameras of sections A and B and of the
  // ground-floor plan.
  await page.waitForFunction(() => document.querySelectorAll('#previews .preview img').length >= 7, null, { timeout: 60000 });
  assert.match(await page.textContent('#build-result'), /^7 of 7 views saved/);
  const names = await page.$$eval('#previews .preview', (cards) => cards.map((card) => card.dataset.sheet));
  assert.deepEqual(names.sort(), ['house_A_Default', 'house_Annotated plan', 'house_Axonometric', 'house_B_Default',
    'house_Ground floor_Default', 'house_Site plan', 'house_Street perspective']);
  await page.waitForFunction(() => [...document.querySelectorAll('#previews img')].every((i) => i.complete && i.naturalWidth > 0));
  await shoot(page, 'previews');

  await page.click('#previews .preview[data-sheet="house_A_Default"] img');
  await page.waitForFunction(() => document.getElementById('full-preview').open &&
    document.getElementById('full-preview-image').naturalWidth > 0);
  await page.keyboard.press('Escape');

  const [download] = await Promise.all([
    page.waitForEvent('download'),
    page.click('#previews .preview[data-sheet="house_A_Default"] a[download$=".dxf"]'),
  ]);
  assert.equal(download.suggestedFilename(), 'house_A_Default.dxf');
  const dxf = readFileSync(await download.path(), 'utf8');
  assert.match(dxf, /^\s*0\r?\nSECTION/);
  assert.match(dxf, /\nEOF\s*$/);
});

// Raw requests, as another program or page on this machine could send them.
function request(server, { method = 'GET', path, headers = {}, body }) {
  return new Promise((resolve, reject) => {
    const sent = http.request({ host: '127.0.0.1', port: server.port, method, path, headers }, (response) => {
      let text = '';
      response.on('data', (chunk) => { text += chunk; });
      response.on('end', () => resolve({ status: response.statusCode, text }));
    });
    sent.on('error', reject);
    if (body) sent.write(body);
    sent.end();
  });
}

journey('requests without the key, from another origin or for other files are refused', async ({ page, server }) => {
  const host = `127.0.0.1:${server.port}`;
  const key = server.key;
  const untick = JSON.stringify({ do: 'mouse', event: 'down', window: 1, x: 40, y: 150 });
  const refusals = [
    [{ path: '/api/state', headers: { Host: host } }, 403],
    [{ path: '/api/state?key=0000', headers: { Host: host } }, 403],
    [{ path: `/api/state?key=${key}`, headers: { Host: `attacker.example:${server.port}` } }, 403],
    [{ path: `/api/state?key=${key}`, headers: { Host: host, Origin: 'http://attacker.example' } }, 403],
    [{ method: 'POST', path: '/api/action', headers: { Host: host, Origin: 'http://attacker.example', 'X-Pandex-Key': key,
       'Content-Type': 'application/json' }, body: untick }, 403],
    [{ path: `/api/state?key=${key}`, headers: { Host: host, 'Sec-Fetch-Site': 'cross-site' } }, 403],
    [{ path: `/api/files/..%2Fhouse.pdx?key=${key}`, headers: { Host: host } }, 404],
    [{ path: `/api/files/house.pdx?key=${key}`, headers: { Host: host } }, 404],
    [{ method: 'POST', path: '/api/action', headers: { Host: host, 'X-Pandex-Key': key }, body: '{"do":"shell"}' }, 400],
  ];
  for (const [sent, status] of refusals) {
    const answer = await request(server, sent);
    assert.equal(answer.status, status, `${sent.method || 'GET'} ${sent.path} ${JSON.stringify(sent.headers)}: ${answer.text}`);
  }
  const allowed = await request(server, { path: `/api/state?key=${key}`, headers: { Host: host } });
  assert.equal(allowed.status, 200);
  // Nothing the refused requests asked for happened.
  assert.deepEqual((await treeItems(page)).map((i) => i.checked), [true, true, true, true]);
});

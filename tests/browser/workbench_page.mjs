// What the journeys share: a `pandex serve` of its own for each journey, Debian's Chromium
// driven by Playwright, and finding things on the page the way a person does, by what the
// workbench's pictures show.
import { spawn, execFileSync } from 'node:child_process';
import { mkdtempSync, mkdirSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';

export const pandex = process.env.PANDEX || path.resolve('../../build/debug/app/pandex');
export const shots = process.env.PANDEX_SHOTS || path.join(tmpdir(), 'pandex-browser-shots');
mkdirSync(shots, { recursive: true });

// The flags Chromium needs on a machine without a network beyond the package registries.
const chromiumFlags = ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];

export function launchBrowser() {
  return chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args: chromiumFlags });
}

// A folder with the sample house saved as house.pdx, served on a free port. Never opens a
// browser of its own: the display is taken away.
export async function serveSample() {
  const folder = mkdtempSync(path.join(tmpdir(), 'pandex-serve-'));
  const drawing = path.join(folder, 'house.pdx');
  execFileSync(pandex, ['sample', drawing]);
  const child = spawn(pandex, ['serve', drawing, '--port', '0'], {
    cwd: folder,
    env: { ...process.env, DISPLAY: '', WAYLAND_DISPLAY: '' },
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  let errors = '';
  child.stderr.on('data', (chunk) => { errors += chunk; });
  const exited = new Promise((resolve) => child.on('exit', (code, signal) => resolve({ code, signal })));
  const address = await new Promise((resolve, reject) => {
    let out = '';
    child.stdout.on('data', (chunk) => {
      out += chunk;
      const found = out.match(/http:\/\/127\.0\.0\.1:\d+\/\?key=[0-9a-f]+/);
      if (found) resolve(found[0]);
    });
    child.on('exit', () => reject(new Error(`pandex serve ended: ${errors}`)));
  });
  const url = new URL(address);
  return {
    folder,
    drawing,
    address,
    origin: url.origin,
    key: url.searchParams.get('key'),
    port: Number(url.port),
    // Ctrl-C's sibling: the server stops, the drawing as last saved stays.
    async stop() {
      child.kill('SIGTERM');
      const end = await exited;
      if (end.code !== 0) throw new Error(`pandex serve ended with ${end.code ?? end.signal}: ${errors}`);
    },
  };
}

export function info(drawing) { return execFileSync(pandex, ['info', drawing], { encoding: 'utf8' }); }

export async function openPage(browser, server) {
  const page = await browser.newPage({ viewport: { width: 1400, height: 1000 }, acceptDownloads: true });
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  await page.goto(server.address);
  await page.waitForSelector('.window[data-main="true"] [data-class="SysTreeView32"]');
  page.problems = problems;
  return page;
}

export async function shoot(page, name) { await page.screenshot({ path: path.join(shots, `${name}.png`) }); }

// The items of the pane's tree as the picture shows them: path, tick, and where the label and
// the check box are on the page.
export function treeItems(page) {
  return page.evaluate(() => {
    const tree = document.querySelector('.window[data-main="true"] [data-class="SysTreeView32"]');
    const parents = [];
    return [...tree.querySelectorAll('g[data-item]')].map((item) => {
      const level = Number(item.dataset.level);
      parents.length = level;
      parents.push(item.dataset.item);
      const box = (element) => {
        const r = element.getBoundingClientRect();
        return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
      };
      const check = [...item.querySelectorAll(':scope > rect')].find((r) => r.getAttribute('width') === '13');
      return {
        path: parents.join('/'),
        checked: (item.dataset.state || '').split(' ').includes('checked'),
        selected: (item.dataset.state || '').split(' ').includes('selected'),
        label: box(item.querySelector(':scope > text')),
        check: check ? box(check) : null,
      };
    });
  });
}

export async function waitForTree(page, predicate, what) {
  const deadline = Date.now() + 10000;
  for (;;) {
    const items = await treeItems(page);
    if (predicate(items)) return items;
    if (Date.now() > deadline) throw new Error(`the tree never showed ${what}: ${items.map((i) => i.path).join(', ')}`);
    await page.waitForTimeout(100);
  }
}

export async function item(page, itemPath) {
  const items = await waitForTree(page, (all) => all.some((i) => i.path === itemPath), itemPath);
  return items.find((i) => i.path === itemPath);
}

// A control of a window by its id, as drawn in that window's picture.
export async function clickControl(page, id, within = '.window[data-main="true"]') {
  const control = page.locator(`${within} svg[data-id="${id}"]`).first();
  const box = await control.boundingBox();
  await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
}

export async function selectTab(page, index) {
  const tab = page.locator(`.window[data-main="true"] [data-id="5011"] g[data-tab="${index}"]`);
  const box = await tab.boundingBox();
  await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
  await page.waitForSelector(`.window[data-main="true"] [data-id="5011"] g[data-tab="${index}"][data-state~="selected"]`);
}

// The viewport's first line, "3D parallel view from (x, y, z) to (...)", read back as numbers.
export async function viewLine(page) {
  return page.evaluate(() => {
    const texts = [...document.querySelectorAll('.window[data-main="true"] [data-class="WorkbenchViewport"] text')];
    const line = texts.map((t) => t.textContent).find((t) => / view from /.test(t)) || '';
    const numbers = (line.match(/-?\d+\.\d+/g) || []).map(Number);
    return { line, eye: numbers.slice(0, 3), target: numbers.slice(3, 6) };
  });
}

// Where a point of the drawing lies on the page while the viewport shows the plan to pick in.
export function planPoint(page, x, y) {
  return page.evaluate(([px, py]) => {
    const plan = document.querySelector('.window[data-main="true"] [data-part="pick-plan"] svg');
    const [vx, vy, vw, vh] = plan.getAttribute('viewBox').split(/\s+/).map(Number);
    const r = plan.getBoundingClientRect();
    return { x: r.left + ((px - vx) / vw) * r.width, y: r.top + ((-py - vy) / vh) * r.height };
  }, [x, y]);
}

// Every action the page sent has been answered.
export function settled(page) { return page.waitForFunction(() => (document.body.dataset.pending || '0') === '0'); }

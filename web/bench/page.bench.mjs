// The page timed in headless Chromium: how long from opening it to its first frame (cold: a new
// browser profile each time, nothing cached), step by step, and the frame time of the whole building
// (all 20 floors open at their last levels) on a high-density screen.
// Usage: node web/bench/page.bench.mjs [--runs N] [--seconds S]  (after scripts/web.sh; needs python3's
// sqlite3 module, which comes with Debian's python3, to write the building's saved game)
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { parseArgs } from 'node:util';
import { fileURLToPath } from 'node:url';
import { keepInBrowser, launchChromium, waitForFrames } from '../chromium.mjs';
import { serveFolder } from '../serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const buildFolder = path.resolve(here, '../..', process.env.CRATEWICK_WEB_BUILD ?? 'build-web');
const { values: options } = parseArgs({
  options: { runs: { type: 'string', default: '7' }, seconds: { type: 'string', default: '10' } },
});
const screen = { viewport: { width: 540, height: 900 }, deviceScaleFactor: 2 };
const steps = ['code ready', 'saved files read', 'game built', 'first frame'];

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// The saved game of a building with every floor open, designed and at its last level: the upgrade
// keys and their last levels come from the game's own table.
function fullBuildingSave() {
  const table = execFileSync('node', [path.join(buildFolder, 'cratewick-cli.js'), 'tables', 'upgrades'],
    { encoding: 'utf8', maxBuffer: 64 << 20 });
  const lastLevels = new Map();
  for (const line of table.trim().split('\n').slice(1)) {
    const [key, level] = line.split(',');
    lastLevels.set(key, Math.max(lastLevels.get(key) ?? 0, Number(level)));
  }
  const floors = [...lastLevels.keys()].filter((key) => /^FLOOR\d+$/.test(key)).length;
  const record = `1e40=0=0=${floors},` + [...lastLevels].map(([key, level]) => `${key}=${level},`).join('');
  const list = (pick) => Array.from({ length: floors }, (_, floor) => pick(floor)).join(',') + ',';
  const rows = [
    ['Version', 2, 1.0], ['Save', 0, record], ['Lvl', 1, 99], ['Exp', 0, '0'], ['TutorialStep', 1, 5],
    ['Products', 0, list((floor) => 2 * floor)], ['Workers', 0, list((floor) => floor % 4)],
    ['Walls', 0, list((floor) => floor % 3)],
  ];
  const folder = mkdtempSync(path.join(tmpdir(), 'cratewick-bench-'));
  const file = path.join(folder, 'prefs.sqlite');
  execFileSync('/usr/bin/python3', ['-c', `
import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute('CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)')
db.executemany('INSERT INTO prefs VALUES (?, ?, ?)', json.loads(sys.argv[2]))
db.commit()
`, file, JSON.stringify(rows)]);
  const contents = readFileSync(file);
  rmSync(folder, { recursive: true, force: true });
  return { floors, contents };
}

async function timeFirstFrames(browser, server, runs) {
  const timings = [];
  for (let run = 0; run < runs; ++run) {
    const context = await browser.newContext(screen);
    const page = await context.newPage();
    await page.goto(server.url + '/cratewick.html');
    await waitForFrames(page, 1);
    timings.push(await page.evaluate((names) => {
      const at = {};
      for (const mark of performance.getEntriesByType('mark')) {
        at[mark.name.replace('cratewick: ', '')] = mark.startTime;
      }
      const wasm = performance.getEntriesByType('resource').find((entry) => entry.name.endsWith('.wasm'));
      return { 'wasm downloaded': wasm.responseEnd, ...Object.fromEntries(names.map((name) => [name, at[name]])),
        'first frame drawn in': Module.frameMilliseconds };
    }, steps));
    await context.close();
  }
  console.log(`From opening the page (median of ${runs} cold runs, ms since the page was opened, fastest to slowest):`);
  for (const name of Object.keys(timings[0])) {
    const values = timings.map((timing) => timing[name]);
    console.log(`  ${name.padEnd(22)} ${median(values).toFixed(0).padStart(6)} ms` +
      `  (${Math.min(...values).toFixed(0)} to ${Math.max(...values).toFixed(0)})`);
  }
}

async function timeFullBuilding(browser, server, seconds) {
  const { floors, contents } = fullBuildingSave();
  const context = await browser.newContext(screen);
  const page = await context.newPage();
  await keepInBrowser(page, server.url, { 'prefs.sqlite': contents });
  await page.goto(server.url + '/cratewick.html');
  await waitForFrames(page, 1);
  const opened = await page.evaluate(() => JSON.parse(Module.ccall('cratewick_status', 'string', [], [])).openFloors);
  if (opened !== floors) {
    throw new Error(`the page opened ${opened} floors of the saved ${floors}`);
  }
  // The boxes fill the lift for a while; then the frames are counted.
  await page.waitForTimeout(5000);
  const read = () => page.evaluate(() => [Module.framesShown, Module.frameMilliseconds, performance.now()]);
  const [frames0, busy0, at0] = await read();
  await page.waitForTimeout(seconds * 1000);
  const [frames1, busy1, at1] = await read();
  const frames = frames1 - frames0;
  console.log(`The ${floors}-floor building, ${frames} frames in ${((at1 - at0) / 1000).toFixed(1)} s: ` +
    `${(frames / (at1 - at0) * 1000).toFixed(1)} frames a second, the game's own time ` +
    `${((busy1 - busy0) / frames).toFixed(2)} ms a frame (input, frame and drawing)`);
  await context.close();
}

const server = await serveFolder(buildFolder);
const browser = await launchChromium();
try {
  await timeFirstFrames(browser, server, Number(options.runs));
  await timeFullBuilding(browser, server, Number(options.seconds));
} finally {
  await browser.close();
  server.close();
}

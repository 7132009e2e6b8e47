// The page timed in headless Chromium: how long from opening it to its first frame (cold: a new
// browser profile each time, nothing cached), step by step, and the frame time of the whole building
// (all 20 floors open at their last levels, the panels of its start closed) on a phone's screen.
// Usage: node web/bench/page.bench.mjs [--runs N] [--seconds S] [--screen WIDTHxHEIGHTxPIXELS]
// (after scripts/web.sh; the screen in CSS pixels and pixels per CSS pixel, default 390x844x3, a
// phone's; needs python3's sqlite3 module, which comes with Debian's python3, to write the building's
// saved game)
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { parseArgs } from 'node:util';
import { fileURLToPath } from 'node:url';
import { bringPanel, keepInBrowser, launchChromium, status, waitForFrames, waitForStatus } from '../chromium.mjs';
import { serveFolder } from '../serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const buildFolder = path.resolve(here, '../..', process.env.CRATEWICK_WEB_BUILD ?? 'build-web');
const { values: options } = parseArgs({
  options: {
    runs: { type: 'string', default: '7' },
    seconds: { type: 'string', default: '10' },
    screen: { type: 'string', default: '390x844x3' },
  },
});
const [width, height, pixels] = options.screen.split('x').map(Number);
if (!(width > 0 && height > 0 && pixels > 0)) {
  throw new Error(`--screen takes WIDTHxHEIGHTxPIXELS, as 390x844x3, not ${options.screen}`);
}
const screen = { viewport: { width, height }, deviceScaleFactor: pixels, isMobile: true, hasTouch: true };
const steps = ['code ready', 'saved files read', 'game built', 'first frame'];

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// The data folder of a building with every floor open, designed and at its last level: a game the
// player bot began (so every key the game keeps is there, the consent answered), its record then
// given every upgrade at its last level, as the game's own table has them, and every floor a design.
function fullBuilding() {
  const cli = path.join(buildFolder, 'cratewick-cli.js');
  const table = execFileSync('node', [cli, 'tables', 'upgrades'], { encoding: 'utf8', maxBuffer: 64 << 20 });
  const lastLevels = new Map();
  for (const line of table.trim().split('\n').slice(1)) {
    const [key, level] = line.split(',');
    lastLevels.set(key, Math.max(lastLevels.get(key) ?? 0, Number(level)));
  }
  const floors = [...lastLevels.keys()].filter((key) => /^FLOOR\d+$/.test(key)).length;
  const record = `1e40=0=0=${floors},` + [...lastLevels].map(([key, level]) => `${key}=${level},`).join('');
  const list = (pick) => Array.from({ length: floors }, (_, floor) => pick(floor)).join(',') + ',';
  const values = [
    ['Save', record], ['Lvl', 99], ['Exp', '0'], ['OfflineEarningsOneSecond', '1e38'],
    ['Products', list((floor) => 2 * floor)], ['Workers', list((floor) => floor % 4)],
    ['Walls', list((floor) => floor % 3)],
  ];
  const folder = mkdtempSync(path.join(tmpdir(), 'cratewick-bench-'));
  try {
    execFileSync('node', [cli, 'simulate', '--autoplay', '--seconds', '120', '--data-dir', folder], { stdio: 'ignore' });
    execFileSync('/usr/bin/python3', ['-c', `
import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
for key, value in json.loads(sys.argv[2]):
    if db.execute('UPDATE prefs SET value = ? WHERE key = ?', (value, key)).rowcount != 1:
        sys.exit('the saved game has no ' + key)
db.commit()
`, path.join(folder, 'prefs.sqlite'), JSON.stringify(values)]);
    const files = Object.fromEntries(['prefs.sqlite', 'consent.json', 'settings.json']
      .map((name) => [name, readFileSync(path.join(folder, name))]));
    return { floors, files };
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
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
  const { floors, files } = fullBuilding();
  const context = await browser.newContext(screen);
  const page = await context.newPage();
  const warnings = [];
  page.on('console', (message) => {
    if (message.type() === 'warning') {
      warnings.push(message.text());
    }
  });
  await keepInBrowser(page, server.url, files);
  await page.goto(server.url + '/cratewick.html');
  await waitForFrames(page, 1);
  const opened = (await status(page)).openFloors;
  if (opened !== floors || warnings.some((text) => text.startsWith('Saved game'))) {
    throw new Error(`the page opened ${opened} floors of the saved ${floors}: ${warnings.join('; ')}`);
  }
  // The welcome back opens on the building: its coins are taken, and the reward collected.
  await waitForStatus(page, 'return status.panel !== ""');
  await bringPanel(page, '');
  // The boxes fill the lift for a while; then the frames are counted.
  await page.waitForTimeout(5000);
  const read = () => page.evaluate(() => [Module.framesShown, Module.frameMilliseconds, performance.now()]);
  const [frames0, busy0, at0] = await read();
  await page.waitForTimeout(seconds * 1000);
  const [frames1, busy1, at1] = await read();
  const picture = path.join(buildFolder, 'bench-building.png');
  await page.screenshot({ path: picture });
  const frames = frames1 - frames0;
  console.log(`The ${floors}-floor building, ${frames} frames in ${((at1 - at0) / 1000).toFixed(1)} s: ` +
    `${(frames / (at1 - at0) * 1000).toFixed(1)} frames a second, the game's own time ` +
    `${((busy1 - busy0) / frames).toFixed(2)} ms a frame (input, frame and drawing); it looked like ${picture}`);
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

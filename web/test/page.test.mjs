// The page played in headless Chromium as a player plays it: it opens, draws, takes the taps of the
// welcome and the design chooser by canvas coordinates, runs the building, and after a reload finds
// the saved game the browser kept.
// Usage: node --test web/test/page.test.mjs  (CRATEWICK_WEB_BUILD: the build folder, default build-web;
// CHROMIUM: the browser, default the chromium found on PATH)
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import {
  bringPanel, canvasHeight, canvasWidth, forgetInBrowser, keepInBrowser, launchChromium, status, tap, tapObject,
  waitForFrames, waitForStatus,
} from '../chromium.mjs';
import { serveFolder } from '../serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const buildFolder = path.resolve(here, '../..', process.env.CRATEWICK_WEB_BUILD ?? 'build-web');

let server;
let browser;
// A game played for 20 minutes by the player bot, with coins to spend: its data folder's files.
let playedGame;

before(async () => {
  server = await serveFolder(buildFolder);
  browser = await launchChromium();
  const folder = mkdtempSync(path.join(tmpdir(), 'cratewick-page-'));
  execFileSync('node', [path.join(buildFolder, 'cratewick-cli.js'), 'simulate', '--autoplay', '--seconds', '1200',
    '--data-dir', folder], { stdio: 'ignore' });
  playedGame = Object.fromEntries(['prefs.sqlite', 'consent.json', 'settings.json']
    .map((name) => [name, readFileSync(path.join(folder, name))]));
  rmSync(folder, { recursive: true, force: true });
});

after(async () => {
  await browser?.close();
  server?.close();
});

// Reads a region of the canvas (in canvas units) in the page, at one pixel per canvas unit, and keeps it
// under a name; resolves to the number of distinct colours in it.
async function snapshot(page, name, x, y, width, height) {
  return page.evaluate(([key, rx, ry, rw, rh, cw, ch]) => {
    const canvas = document.getElementById('canvas');
    const copy = document.createElement('canvas');
    copy.width = rw;
    copy.height = rh;
    const context = copy.getContext('2d');
    const sx = canvas.width / cw;
    const sy = canvas.height / ch;
    context.drawImage(canvas, rx * sx, ry * sy, rw * sx, rh * sy, 0, 0, rw, rh);
    const pixels = context.getImageData(0, 0, rw, rh).data;
    window.snapshots = window.snapshots ?? {};
    window.snapshots[key] = pixels;
    const colours = new Set();
    for (let i = 0; i < pixels.length; i += 4) {
      colours.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
    }
    return colours.size;
  }, [name, x, y, width, height, canvasWidth, canvasHeight]);
}

// How many pixels differ between two snapshots of the same region.
async function differingPixels(page, first, second) {
  return page.evaluate(([a, b]) => {
    const one = window.snapshots[a];
    const two = window.snapshots[b];
    let differing = 0;
    for (let i = 0; i < one.length; i += 4) {
      if (one[i] !== two[i] || one[i + 1] !== two[i + 1] || one[i + 2] !== two[i + 2]) {
        differing += 1;
      }
    }
    return differing;
  }, [first, second]);
}

const startedAt = Date.now();
function step(what) {
  console.log(`${((Date.now() - startedAt) / 1000).toFixed(1)} s: ${what}`);
}

test('a new game starts, is played through the welcome and the chooser, and survives a reload', async () => {
  const context = await browser.newContext({ viewport: { width: 540, height: 900 }, deviceScaleFactor: 2 });
  // The links the game opens are kept rather than opened: the machine has nowhere to send them.
  await context.addInitScript(() => {
    window.openedLinks = [];
    window.open = (url) => {
      window.openedLinks.push(String(url));
      return {};
    };
  });
  const page = await context.newPage();
  const pageConsole = watchConsole(page);

  await page.goto(server.url + '/cratewick.html');
  await waitForFrames(page, 1);
  const firstFrameMs = await page.evaluate(() => Module.firstFrameAt);
  console.log(`first frame ${Math.round(firstFrameMs)} ms after the page was opened`);

  // Sharp on a high-density screen: the canvas has two pixels for every CSS pixel.
  const sizes = await page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const box = canvas.getBoundingClientRect();
    return { width: canvas.width, height: canvas.height, cssWidth: box.width, cssHeight: box.height };
  });
  assert.ok(Math.abs(sizes.width - 2 * sizes.cssWidth) <= 2, `canvas ${sizes.width} px for ${sizes.cssWidth} CSS px`);
  // Letterboxed: the portrait shape, as wide as the window allows.
  assert.ok(Math.abs(sizes.cssWidth / sizes.cssHeight - canvasWidth / canvasHeight) < 0.01);
  assert.ok(Math.abs(sizes.cssWidth - 506) <= 1, `the canvas is ${sizes.cssWidth} CSS px wide`);

  const fresh = await status(page);
  assert.equal(fresh.products, '', 'a new game has no designed floor yet');

  // The consent form (YES, OK), the welcome, then the chooser's three tabs: a product, a worker, a
  // wall, each with its first slot.
  await tap(page, 140, 565);
  await tap(page, 240, 517);
  for (let tab = 0; tab < 3; ++tab) {
    await tap(page, 95, 347);
    await tap(page, 370, 717);
  }
  step('the welcome and the chooser pressed');
  const designed = await status(page);
  assert.notEqual(designed.products, '', 'DONE designs floor 0');
  assert.equal(designed.openFloors, 1);

  // The settings' FEEDBACK opens a mail to us that tells the browser and its platform.
  await tap(page, 447, 34);
  await tap(page, 240, 393);
  const links = await page.evaluate(() => window.openedLinks);
  assert.equal(links.length, 1, `links opened: ${links}`);
  assert.match(links[0], /^mailto:[^?]+@[^?]+\?subject=.+&body=.*Web%20page%20on%20.+Device%3A(Headless)?Chrome%20\d.+resulution%3A1080%20x%201800%20/);
  // The version, then the test panel's code on the footer's dots (3 1 2 2 1 3), and its first store
  // link: the store page opens without the rating prompt.
  await tap(page, 180, 719);
  for (const dot of [3, 1, 2, 2, 1, 3]) {
    await tap(page, 220 + 40 * dot, 719);
  }
  await tap(page, 72, 666);
  const withStore = await page.evaluate(() => window.openedLinks);
  assert.equal(withStore.length, 2, `links opened: ${withStore}`);
  assert.match(withStore[1], /^https?:\/\//);
  // SAVE SLOTS: SAVED GAME fills the field with the saved record, COPY puts it on the page's clipboard.
  await tap(page, 345, 561);
  await tap(page, 92, 269);
  await tap(page, 240, 269);
  const copied = await page.evaluate(() => Module.clipboardText);
  assert.match(copied, /FLOOR0=/, `copied: ${copied}`);
  await tap(page, 431, 33);
  await tap(page, 440, 105);
  await tap(page, 419, 149);
  step('a feedback mail written and the store page opened');

  // The building runs: boxes and the truck move, and the coin counter is drawn.
  await snapshot(page, 'before', 0, 80, canvasWidth, 700);
  const shown = await page.evaluate(() => Module.framesShown);
  await waitForFrames(page, shown + 30);
  await snapshot(page, 'later', 0, 80, canvasWidth, 700);
  assert.ok(await differingPixels(page, 'before', 'later') > 50, 'the picture changes from frame to frame');
  assert.ok(await snapshot(page, 'coins', 55, 10, 180, 36) > 10, 'the coin label is drawn');
  assert.ok(await snapshot(page, 'banner', 10, 806, 460, 40) > 10, 'the house banner is drawn');

  // A few trucks pay, then the page goes away and comes back.
  await page.waitForFunction(() => JSON.parse(Module.ccall('cratewick_status', 'string', [], [])).coins > 0,
    null, { timeout: 60000, polling: 250 });
  const played = await status(page);
  const eventLog = () => page.evaluate(() => FS.readFile('/data/events.jsonl', { encoding: 'utf8' }));
  const eventsBefore = (await eventLog()).trim().split('\n');
  assert.ok(eventsBefore.some((line) => JSON.parse(line).service === 'analytics'), 'the event log is written');
  step(`a truck paid ${played.coins} coins`);
  // The browser has the saved game once its copy to IndexedDB is done (a tab closed sooner keeps the save before).
  await page.evaluate(() => Module.syncDataFolder());
  await page.waitForFunction(() => !Module.dataFolderSyncing(), null, { timeout: 10000, polling: 50 });
  await pageConsole.check(['info']);
  await page.reload();
  await waitForFrames(page, 5);
  const reloaded = await status(page);
  step('the page reloaded');
  assert.equal(reloaded.products, played.products, 'the same floor design');
  assert.equal(reloaded.workers, played.workers);
  assert.equal(reloaded.walls, played.walls);
  assert.equal(reloaded.openFloors, played.openFloors);
  assert.ok(reloaded.coins >= played.coins, `${reloaded.coins} coins after the reload, ${played.coins} before`);
  // The event log was kept too, and the reloaded game goes on writing it; the consent answer was
  // kept, so no form stands in the way.
  const eventsAfter = (await eventLog()).trim().split('\n');
  assert.deepEqual(eventsAfter.slice(0, eventsBefore.length), eventsBefore);
  await page.waitForFunction((before) => FS.readFile('/data/events.jsonl', { encoding: 'utf8' }).trim().split('\n')
    .length > before, eventsBefore.length, { timeout: 10000, polling: 100 });
  assert.ok(await page.evaluate(() => FS.readFile('/data/consent.json', { encoding: 'utf8' }).length > 0));

  await page.screenshot({ path: path.join(buildFolder, 'page.png') });

  // Escape closes the open panel and, with none open, does nothing: the page has no quit on it.
  await tap(page, 447, 34);
  assert.equal((await status(page)).panel, 'PanelSettings');
  for (let press = 0; press < 3; ++press) {
    await page.keyboard.press('Escape');
    await waitForFrames(page, (await status(page)).frames + 10);
  }
  assert.equal((await status(page)).panel, '');
  assert.equal(await page.locator('#ended').count(), 0, 'the game goes on');

  // QUIT GAME stops the game; a page cannot close itself, so it says the game is saved, and a tap on
  // that note plays on.
  await tap(page, 447, 34);
  const box = await page.locator('#canvas').boundingBox();
  await page.mouse.click(box.x + (240 / canvasWidth) * box.width, box.y + (561 / canvasHeight) * box.height);
  await page.locator('#ended').waitFor({ timeout: 10000 });
  const stoppedAt = await page.evaluate(() => Module.framesShown);
  await page.waitForTimeout(300);
  assert.equal(await page.evaluate(() => Module.framesShown), stoppedAt, 'no frames after the quit');
  await page.waitForFunction(() => !Module.dataFolderSyncing(), null, { timeout: 10000, polling: 50 });
  await pageConsole.check();
  await page.locator('#ended').click();
  await page.waitForLoadState('load');
  await waitForFrames(page, 5);
  assert.equal((await status(page)).openFloors, played.openFloors, 'the quit game plays on');
  step('quit and played again');
  await pageConsole.check();
  await context.close();
});

// Watches the page's console: the game's log lines come to it at their own level, and nothing else is
// an error. check(levels) holds what the console showed since the page's document opened, or since
// the last check, to the lines of the data folder's log (which the document writes), among them lines
// of each level named. A test checks before it leaves a document: the lines a document writes after its
// last copy to IndexedDB are not in the log the next one reads.
function watchConsole(page) {
  let shown = [];
  const uncaught = [];
  page.on('pageerror', (error) => uncaught.push(error.message));
  page.on('console', (message) => shown.push({ type: message.type(), text: message.text() }));
  page.on('framenavigated', (frame) => {
    if (frame === page.mainFrame()) {
      shown = [];
    }
  });
  return {
    async check(expected = []) {
      const log = await page.evaluate(() => FS.readFile('/data/cratewick.log', { encoding: 'utf8' }));
      const levels = new Map();
      for (const line of log.split('\n')) {
        const [, level, message] = /^\S+ \S+ \[(info|warning|error)\] (.*)$/.exec(line) ?? [];
        if (level) {
          levels.set(message, (levels.get(message) ?? new Set()).add(level));
        }
      }
      const logged = shown.filter((line) => levels.has(line.text));
      assert.deepEqual(expected.filter((type) => !logged.some((line) => line.type === type)), [],
        'the log\'s lines of each level reach the console');
      assert.deepEqual(logged.filter((line) => !levels.get(line.text).has(line.type)), [], 'each line at its level');
      const errors = shown.filter((line) => line.type === 'error' && !levels.has(line.text)).map((line) => line.text);
      assert.deepEqual([...uncaught.splice(0), ...errors], []);
      shown = [];
    },
  };
}

function deliveryLevel(shown) {
  return Number(/DELIVERY=(\d+)/.exec(shown.save)[1]);
}

// A played game opens on its welcome back: its free coins, then the reward's COLLECT, whose coin
// then flies to the counter.
async function collectWelcomeBack(page) {
  await waitForStatus(page, 'return status.panel === "PanelOfflineEarnings"');
  await bringPanel(page, '');
}

// Buys one level of DELIVERY in its panel and closes it; resolves to the level bought.
async function buyDelivery(page) {
  await bringPanel(page, 'PanelUpdateDelivery', 'LoadingBay/DELIVERY');
  const level = deliveryLevel(await status(page));
  await tapObject(page, 'PanelUpdateDelivery/Card/BuyButton');
  await waitForStatus(page, 'return Number(/DELIVERY=(\\d+)/.exec(status.save)[1]) === value', level + 1);
  await page.keyboard.press('Escape');
  await waitForStatus(page, 'return status.panel === ""');
  return level + 1;
}

// The canvas takes the window's shape from 16:9 up to 1040:480: a phone's screen is filled to its
// edges; a longer one shows thin bands above and below, a tablet's the portrait canvas with bands at
// its sides. Within the canvas the game draws no band of its own.
test('a phone is filled to its edges, a longer or a wider screen shows bands', async () => {
  const screens = [
    { name: '390 x 844 at 3 pixels a point', width: 390, height: 844, pixels: 3, canvas: [390, 844] },
    { name: '412 x 915', width: 412, height: 915, pixels: 2.625, canvas: [412, (412 * 1040) / 480] },
    { name: '768 x 1024', width: 768, height: 1024, pixels: 2, canvas: [(1024 * 480) / 854, 1024] },
  ];
  for (const screen of screens) {
    const context = await browser.newContext({ viewport: { width: screen.width, height: screen.height },
      deviceScaleFactor: screen.pixels, isMobile: true, hasTouch: true });
    try {
      const page = await context.newPage();
      await page.goto(server.url + '/cratewick.html');
      await waitForFrames(page, 2);
      const box = await page.locator('#canvas').boundingBox();
      assert.ok(Math.abs(box.width - screen.canvas[0]) < 1 && Math.abs(box.height - screen.canvas[1]) < 1,
        `${screen.name}: the canvas is ${box.width} x ${box.height} CSS pixels`);
      // A band is a row of the band's colour from edge to edge.
      const bandRows = await page.evaluate(() => {
        const canvas = document.getElementById('canvas');
        const copy = document.createElement('canvas');
        copy.width = canvas.width;
        copy.height = canvas.height;
        const context2d = copy.getContext('2d');
        context2d.drawImage(canvas, 0, 0);
        const isBand = (y) => {
          const row = context2d.getImageData(0, y, canvas.width, 1).data;
          for (let i = 0; i < row.length; i += 4) {
            if (row[i] !== 24 || row[i + 1] !== 20 || row[i + 2] !== 38) {
              return false;
            }
          }
          return true;
        };
        return [isBand(0), isBand(canvas.height - 1)];
      });
      assert.deepEqual(bandRows, [false, false], `${screen.name}: the game draws no band above or below`);
    } finally {
      await context.close();
    }
  }
});

test('one tab plays: PLAY HERE hands the game over saved, back and forth, and no purchase is lost', async () => {
  const context = await browser.newContext({ viewport: { width: 480, height: 854 } });
  const first = await context.newPage();
  const firstConsole = watchConsole(first);
  await keepInBrowser(first, server.url, playedGame);
  await first.goto(server.url + '/cratewick.html');
  await collectWelcomeBack(first);
  const boughtInFirst = await buyDelivery(first);
  step(`DELIVERY ${boughtInFirst} bought in the first tab`);

  // A second tab of the page finds the game playing in the first: it says so, and has not read the
  // saved files, let alone started the game.
  const second = await context.newPage();
  const secondConsole = watchConsole(second);
  await second.goto(server.url + '/cratewick.html');
  const note = second.locator('#elsewhere');
  await note.waitFor();
  assert.equal(await note.locator('p').textContent(), 'Cratewick is open in another tab');
  assert.equal(await second.locator('#loading').isVisible(), false, '"Loading…" does not show under the note');
  assert.deepEqual(await second.evaluate(() => [Module.framesShown, FS.readdir('/data')]), [0, ['.', '..']]);
  await second.screenshot({ path: path.join(buildFolder, 'page-other-tab.png') });

  // PLAY HERE: the first tab saves and stops, the second plays on from its save.
  await note.locator('button').click();
  await waitForFrames(second, 1);
  assert.equal(deliveryLevel(await status(second)), boughtInFirst, 'the first tab\'s purchase came along');
  const stopped = first.locator('#elsewhere');
  await stopped.waitFor();
  assert.equal(await stopped.locator('p').textContent(), 'The game goes on in another tab');
  const stoppedAt = await first.evaluate(() => Module.framesShown);
  await first.screenshot({ path: path.join(buildFolder, 'page-played-elsewhere.png') });
  await collectWelcomeBack(second);
  const boughtInSecond = await buyDelivery(second);
  assert.equal(await first.evaluate(() => Module.framesShown), stoppedAt, 'the first tab drew no frame meanwhile');
  step(`handed over; DELIVERY ${boughtInSecond} bought in the second tab`);

  // Back to the first tab, which starts afresh from the second's save.
  await firstConsole.check();
  await stopped.locator('button').click();
  await first.waitForLoadState('load');
  await waitForFrames(first, 1);
  await second.locator('#elsewhere').waitFor();
  assert.equal(deliveryLevel(await status(first)), boughtInSecond, 'the second tab\'s purchase came back');

  // And a reload of the playing tab keeps both.
  await first.evaluate(() => new Promise((resolve) => Module.afterDataFolderSynced(resolve)));
  await firstConsole.check();
  await first.reload();
  await waitForFrames(first, 1);
  assert.equal(deliveryLevel(await status(first)), boughtInSecond, 'kept across a reload');
  step('handed back and reloaded');
  await firstConsole.check();
  await secondConsole.check();
  await context.close();
});

// The page going out of sight (another tab, the phone's home screen), or coming back.
async function setHidden(page, hidden) {
  await page.evaluate((value) => {
    Object.defineProperty(document, 'hidden', { value, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: value ? 'hidden' : 'visible', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

// Closes the app-open ad a return may bring, once its close button shows.
async function closeAppOpenAd(page) {
  await waitForFrames(page, (await status(page)).frames + 10);
  if ((await status(page)).panel !== 'AdFullScreen') {
    return;
  }
  await page.waitForFunction(() => Module.ccall('cratewick_place', 'string', ['string'], ['AdFullScreen/Close']) !== '',
    null, { timeout: 10000, polling: 50 });
  await tapObject(page, 'AdFullScreen/Close');
}

// The settings' SAVES, opened from wherever the game stands.
async function openSaves(page) {
  await bringPanel(page, 'PanelSettings', 'TopBar/SettingsButton');
  await tapObject(page, 'PanelSettings/Card/SavesButton');
  await waitForStatus(page, 'return status.panel === "PanelSaves"');
}

// Presses the question's yes.
async function confirm(page) {
  await waitForStatus(page, 'return status.panel === "PanelRestoreConfirm"');
  await tapObject(page, 'PanelRestoreConfirm/Card/Confirm');
}

test('the page keeps backups, puts one back once its saved game is gone, and exports and imports its game', async () => {
  const folder = mkdtempSync(path.join(tmpdir(), 'cratewick-saves-'));
  const context = await browser.newContext({ viewport: { width: 480, height: 854 } });
  const page = await context.newPage();
  const pageConsole = watchConsole(page);
  try {
    await keepInBrowser(page, server.url, playedGame);
    await page.goto(server.url + '/cratewick.html');
    await collectWelcomeBack(page);
    const played = await status(page);

    // Out of sight the game is saved and kept as a backup, which reaches IndexedDB with the rest.
    await setHidden(page, true);
    await page.evaluate(() => new Promise((resolve) => Module.afterDataFolderSynced(resolve)));
    const backups = await page.evaluate(() => FS.readdir('/data/backups').filter((name) => name.startsWith('backup-')));
    assert.equal(backups.length, 1, `backups: ${backups}`);
    await setHidden(page, false);
    await closeAppOpenAd(page);
    step('a backup kept as the page went out of sight');

    // EXPORT downloads the game as a file and says so.
    await openSaves(page);
    const [download] = await Promise.all([page.waitForEvent('download'), tapObject(page, 'PanelSaves/Card/Export')]);
    assert.match(download.suggestedFilename(), /^cratewick-\d{8}-\d{6}\.cratewick$/);
    const exportedFile = path.join(folder, download.suggestedFilename());
    await download.saveAs(exportedFile);
    const exported = readFileSync(exportedFile, 'utf8');
    assert.match(exported, /^cratewick-save 1\n(.+\n)+checksum [0-9a-f]{8}\n$/);
    assert.equal((await status(page)).toast, 'Downloaded as ' + download.suggestedFilename());
    await page.screenshot({ path: path.join(buildFolder, 'page-saves-export.png') });
    await page.evaluate(() => new Promise((resolve) => Module.afterDataFolderSynced(resolve)));
    await pageConsole.check();
    step('exported');

    // The browser loses the saved game, not its backups: the page starts a new game, and its first
    // floor is designed.
    await forgetInBrowser(page, server.url, ['prefs.sqlite', 'prefs.sqlite-wal', 'prefs.sqlite-journal']);
    await page.goto(server.url + '/cratewick.html');
    await waitForFrames(page, 1);
    assert.equal((await status(page)).products, '', 'a new game');
    for (const button of ['WelcomeButton', 'Next', 'Next', 'DONE']) {
      await tapObject(page, button);
    }
    await waitForStatus(page, 'return status.openFloors === 1 && status.panel === ""');

    // SAVES lists the backup; its RESTORE asks first, and then the game played before is back.
    await openSaves(page);
    await tapObject(page, 'PanelSaves/Card/Backup0/Restore');
    await waitForStatus(page, 'return status.panel === "PanelRestoreConfirm"');
    await page.screenshot({ path: path.join(buildFolder, 'page-saves-question.png') });
    await confirm(page);
    await waitForStatus(page, 'return status.openFloors === value', played.openFloors);
    const restored = await status(page);
    assert.equal(restored.products, played.products, 'the backup\'s floors');
    assert.match(restored.toast, /^The game saved \d{4}-\d\d-\d\d \d\d:\d\d:\d\d is back\.$/);
    step('the backup put back');

    // IMPORT takes a file from the browser's picker: a damaged one is refused in one line, the export
    // is asked about first, then played.
    await collectWelcomeBack(page);
    await openSaves(page);
    const pick = async (file) => {
      const [chooser] = await Promise.all([page.waitForEvent('filechooser'), tapObject(page, 'PanelSaves/Card/Import')]);
      await chooser.setFiles(file);
    };
    await pick({ name: 'damaged.cratewick', mimeType: 'application/octet-stream',
      buffer: Buffer.from(exported.replace('\nstring Save ', '\nstring Save 9')) });
    await waitForStatus(page, 'return status.toast === value', 'That save file is damaged.');
    assert.equal((await status(page)).panel, 'PanelSaves', 'nothing asked, nothing changed');
    await pick(exportedFile);
    await confirm(page);
    await waitForStatus(page, 'return status.toast.startsWith("Imported the game saved")');
    const imported = await status(page);
    const exportedSave = /\nstring Save ([^\n]*)\n/.exec(exported)[1];
    assert.equal(imported.openFloors, Number(exportedSave.split(/[,=]/)[3]));
    assert.equal(imported.products, /\nstring Products ([^\n]*)\n/.exec(exported)[1]);
    step('a damaged file refused, the export imported');
    await pageConsole.check();
  } finally {
    await context.close();
    rmSync(folder, { recursive: true, force: true });
  }
});

test('the page installs, and plays on offline with the same save', async () => {
  const context = await browser.newContext({ viewport: { width: 480, height: 854 } });
  const page = await context.newPage();
  const pageConsole = watchConsole(page);
  // With house ads off, their loads fail (errors in the log); a setting of the wrong kind is a warning.
  const settings = JSON.parse(playedGame['settings.json']);
  settings.houseAds.enabled = false;
  settings.store.address = 5;
  await keepInBrowser(page, server.url, { ...playedGame, 'settings.json': Buffer.from(JSON.stringify(settings)) });
  await page.goto(server.url + '/cratewick.html');
  await collectWelcomeBack(page);
  const bought = await buyDelivery(page);
  // The service worker has kept the page's files once it is active; then the browser finds the page
  // installable (its test profile aside, which installs nothing).
  await page.evaluate(() => navigator.serviceWorker.ready);
  const cdp = await context.newCDPSession(page);
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors.map((error) => error.errorId), ['in-incognito']);
  await page.evaluate(() => new Promise((resolve) => Module.afterDataFolderSynced(resolve)));
  step('the page played online');

  await pageConsole.check();
  await context.setOffline(true);
  await page.reload();
  await waitForFrames(page, 1);
  assert.equal(deliveryLevel(await status(page)), bought, 'the same save offline');
  await collectWelcomeBack(page);
  assert.equal(await buyDelivery(page), bought + 1, 'a purchase offline');

  // The manifest, read offline too: the game's name, a portrait standalone page in the top bar's
  // colour, and the icons it names are pictures of the sizes it says.
  const manifest = await page.evaluate(async () => {
    const link = document.querySelector('link[rel=manifest]');
    const read = await (await fetch(link.href)).json();
    const icons = await Promise.all(read.icons.map((icon) => new Promise((resolve) => {
      const image = new Image();
      image.onload = () => resolve(`${image.naturalWidth}x${image.naturalHeight} ${icon.purpose}`);
      image.onerror = () => resolve(`${icon.src} does not load`);
      image.src = new URL(icon.src, link.href).href;
    })));
    return { ...read, icons, themeColor: document.querySelector('meta[name=theme-color]').content };
  });
  assert.deepEqual(
    [manifest.name, manifest.short_name, manifest.display, manifest.orientation, manifest.theme_color],
    ['Cratewick', 'Cratewick', 'standalone', 'portrait', manifest.themeColor]);
  assert.deepEqual(manifest.icons, ['192x192 any', '512x512 any', '192x192 maskable', '512x512 maskable']);
  await context.setOffline(false);
  step('reloaded and played offline');
  await pageConsole.check(['warning', 'error']);
  await context.close();
});

test('a new build served takes over the cache while the old plays, and opens next time', async () => {
  const folder = mkdtempSync(path.join(tmpdir(), 'cratewick-build-'));
  // The page's files, as its worker lists them, and the worker.
  const worker = readFileSync(path.join(buildFolder, 'service-worker.js'), 'utf8');
  const files = JSON.parse(/const files = (\[.*\]);/.exec(worker)[1].replaceAll("'", '"'));
  assert.ok(files.includes('cratewick.wasm') && files.includes('manifest.webmanifest'), `the worker keeps ${files}`);
  for (const file of [...files, 'service-worker.js']) {
    cpSync(path.join(buildFolder, file), path.join(folder, file));
  }
  const served = await serveFolder(folder);
  const context = await browser.newContext({ viewport: { width: 480, height: 854 } });
  const page = await context.newPage();
  const cacheNames = () => page.evaluate(() => caches.keys());
  try {
    await page.goto(served.url + '/cratewick.html');
    await waitForFrames(page, 1);
    await page.evaluate(() => navigator.serviceWorker.ready);
    const [oldCache] = await cacheNames();

    // A new build: another page and another worker version.
    const html = readFileSync(path.join(folder, 'cratewick.html'), 'utf8');
    writeFileSync(path.join(folder, 'cratewick.html'), html.replace('<head>', '<head><meta name="build" content="newer">'));
    const build = () => page.evaluate(() => document.querySelector('meta[name=build]')?.content ?? 'kept');
    writeFileSync(path.join(folder, 'service-worker.js'), worker.replace(/const version = '(\w+)'/, "const version = '$1-newer'"));
    await page.reload();
    await waitForFrames(page, 1);
    assert.equal(await build(), 'kept', 'the page that opens is the kept build');
    // The new worker keeps the new build in a cache of its own, and the old one goes.
    for (let names = await cacheNames(), looks = 0; names.join() !== oldCache + '-newer'; names = await cacheNames()) {
      assert.ok(names.every((name) => name.startsWith(oldCache)) && ++looks < 300, `the caches ${names}`);
      await page.waitForTimeout(50);
    }
    await page.reload();
    await waitForFrames(page, 1);
    assert.equal(await build(), 'newer', 'the next opening plays the new build');
  } finally {
    await context.close();
    served.close();
    rmSync(folder, { recursive: true, force: true });
  }
});

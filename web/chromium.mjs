// Headless Chromium on the built page, shared by the page's test (web/test) and its benchmark
// (web/bench): the browser, the page's signs of life, and taps on its canvas.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { chromium } from 'playwright-core';

export const canvasWidth = 480;
export const canvasHeight = 854;

function findChromium() {
  if (process.env.CHROMIUM) {
    return process.env.CHROMIUM;
  }
  return execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'], { encoding: 'utf8' }).trim();
}

// The machine has no network beyond its registries: Chromium's own background calls stay off.
export function launchChromium() {
  return chromium.launch({
    executablePath: findChromium(),
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
}

// What the game reports of itself (cratewick_status): frames, coins, open floors, designs, the save
// record and the panel on top.
export async function status(page) {
  return JSON.parse(await page.evaluate(() => Module.ccall('cratewick_status', 'string', [], [])));
}

export async function waitForFrames(page, frames, timeout = 30000) {
  await page.waitForFunction((n) => typeof Module !== 'undefined' && Module.framesShown >= n, frames,
    { timeout, polling: 20 });
}

// Waits until the game's status passes a test, given as the body of a function of status and value.
export async function waitForStatus(page, test, argument, timeout = 10000) {
  await page.waitForFunction(([source, value]) => {
    if (typeof Module === 'undefined' || !(Module.framesShown > 0)) {
      return false;
    }
    const shown = JSON.parse(Module.ccall('cratewick_status', 'string', [], []));
    return new Function('status', 'value', source)(shown, value);
  }, [test, argument], { timeout, polling: 50 });
}

// A tap at a point of the 480 x 854 canvas, wherever the page has scaled it to; waits while the
// press and its animation run over a few frames.
export async function tap(page, x, y) {
  const box = await page.locator('#canvas').boundingBox();
  await page.mouse.click(box.x + (x / canvasWidth) * box.width, box.y + (y / canvasHeight) * box.height);
  const shown = await page.evaluate(() => Module.framesShown);
  await waitForFrames(page, shown + 20);
}

// Puts files into the data folder the page keeps in IndexedDB (where its file system keeps
// /data/NAME), before the game's page opens: an empty page of the same origin writes them.
export async function keepInBrowser(page, origin, files) {
  await changeInBrowser(page, origin, Object.entries(files).map(([name, contents]) => [name, [...contents]]));
}

// Deletes files of that data folder, while no game's page is open: an empty page of the origin does.
export async function forgetInBrowser(page, origin, names) {
  await changeInBrowser(page, origin, names.map((name) => [name, null]));
}

// Writes each file given with its bytes and deletes each given with null, in the page's IndexedDB.
async function changeInBrowser(page, origin, entries) {
  await page.route('**/empty.html', (route) => route.fulfill({ contentType: 'text/html', body: '<!doctype html>' }));
  await page.goto(origin + '/empty.html');
  await page.evaluate(async (changes) => {
    const db = await new Promise((resolve, reject) => {
      const request = indexedDB.open('/data', 21);
      request.onupgradeneeded = () => {
        request.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp', { unique: false });
      };
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
    await new Promise((resolve, reject) => {
      const transaction = db.transaction(['FILE_DATA'], 'readwrite');
      for (const [name, bytes] of changes) {
        const store = transaction.objectStore('FILE_DATA');
        if (bytes === null) {
          store.delete('/data/' + name);
        } else {
          store.put({ timestamp: new Date(), mode: 0o100644, contents: new Uint8Array(bytes) }, '/data/' + name);
        }
      }
      transaction.oncomplete = resolve;
      transaction.onerror = () => reject(transaction.error);
    });
    db.close();
  }, entries);
}

// Taps an object of the game where it shows, found by its path of names
// ("PanelReward/Backdrop/CollectButton"), and waits as tap() does.
export async function tapObject(page, objectPath) {
  const place = await page.evaluate((name) => Module.ccall('cratewick_place', 'string', ['string'], [name]), objectPath);
  assert.ok(place, `${objectPath} shows`);
  const [x, y] = place.split(',').map(Number);
  await tap(page, x * canvasWidth, y * canvasHeight);
}

// Plays through what stands in the way until the game shows the panel wanted ('' for none): the
// welcome back takes its free coins, a reward (a carrier tapped on its way past pays one too) its
// COLLECT, and with no panel open, a tap on the object named opens the one wanted. A tap while a panel
// moves in may go to nothing, so each is tried again until the panel changes.
export async function bringPanel(page, wanted, opener) {
  const ways = { PanelOfflineEarnings: 'PanelOfflineEarnings/Card/FreeButton',
    PanelReward: 'PanelReward/Backdrop/CollectButton', '': opener };
  for (let attempt = 0; ; ++attempt) {
    const { panel } = await status(page);
    if (panel === wanted) {
      return;
    }
    assert.ok(attempt < 30, `${wanted || 'no panel'} shows, not ${panel}`);
    assert.ok(ways[panel], `the test knows no way past ${panel || 'the building'} to ${wanted || 'no panel'}`);
    await tapObject(page, ways[panel]);
  }
}

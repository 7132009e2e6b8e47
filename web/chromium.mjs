// Headless Chromium on the built page, shared by the page's test (web/test) and its benchmark
// (web/bench): the browser, the page's signs of life, and taps on its canvas.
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

// What the game reports of itself (cratewick_status): frames, coins, open floors, designs.
export async function status(page) {
  return JSON.parse(await page.evaluate(() => Module.ccall('cratewick_status', 'string', [], [])));
}

export async function waitForFrames(page, frames, timeout = 30000) {
  await page.waitForFunction((n) => typeof Module !== 'undefined' && Module.framesShown >= n, frames,
    { timeout, polling: 20 });
}

// A tap at a point of the 480 x 854 canvas, wherever the page has scaled it to; waits while the
// press and its animation run over a few frames.
export async function tap(page, x, y) {
  const box = await page.locator('#canvas').boundingBox();
  await page.mouse.click(box.x + (x / canvasWidth) * box.width, box.y + (y / canvasHeight) * box.height);
  const shown = await page.evaluate(() => Module.framesShown);
  await waitForFrames(page, shown + 20);
}

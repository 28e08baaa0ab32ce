// Ready-for-input time of the calculator page against a static page with the same picture, one
// field and one button: from the start of the navigation to the moment edt1 gets the focus,
// each load in a fresh browser context (empty cache, no service worker), the two pages
// alternating which goes first.
// Usage: node startup.mjs WEB_DIR STATIC_DIR RUNS
import { launchBrowser, DESKTOP } from '../../tests/web/lib/browser.mjs';
import { startServer } from '../../tests/web/lib/static_server.mjs';

const [webDir, staticDir, runs] = process.argv.slice(2);
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

async function readyTime(browser, url) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.setViewport(DESKTOP);
    await page.evaluateOnNewDocument(() => {
      document.addEventListener('focusin', (event) => {
        if (event.target.id === 'edt1' && window.readyForInputAt === undefined) {
          window.readyForInputAt = performance.now();
        }
      }, true);
    });
    await page.goto(url);
    await page.waitForFunction(() => window.readyForInputAt !== undefined, { timeout: 30000 });
    return page.evaluate(() => window.readyForInputAt);
  } finally {
    await context.close();
  }
}

const server = await startServer(staticDir, webDir);
const browser = await launchBrowser();
try {
  const pages = { harnvel: `${server.origin}/harnvel.html`, static: `${server.origin}/static.html` };
  // One load of each first, so that the disk cache of the files is warm for both.
  for (const url of Object.values(pages)) await readyTime(browser, url);
  const times = { harnvel: [], static: [] };
  for (let run = 0; run < Number(runs); run += 1) {
    const order = run % 2 ? ['static', 'harnvel'] : ['harnvel', 'static'];
    for (const name of order) times[name].push(await readyTime(browser, pages[name]));
  }
  const harnvel = median(times.harnvel);
  const still = median(times.static);
  console.log(`runs: ${runs} each, alternating`);
  console.log(`harnvel.html ready for input: median ${harnvel.toFixed(1)} ms `
    + `(min ${Math.min(...times.harnvel).toFixed(1)}, max ${Math.max(...times.harnvel).toFixed(1)})`);
  console.log(`static page ready for input:  median ${still.toFixed(1)} ms `
    + `(min ${Math.min(...times.static).toFixed(1)}, max ${Math.max(...times.static).toFixed(1)})`);
  console.log(`ratio: ${(harnvel / still).toFixed(2)} (target at most 1.2)`);
} finally {
  await browser.close();
  await server.close();
}

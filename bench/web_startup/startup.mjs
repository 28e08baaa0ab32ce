// Ready-for-input time of the calculator page against a static page with the same picture, one
// field and one button: from the start of the navigation to the moment edt1 gets the focus,
// each load in a new tab with the browser's cache off and past any service worker, the two
// pages alternating which goes first; on a desktop screen or on a 360 by 740 phone with touch, where
// the calculator shows its one column.
// Usage: node startup.mjs WEB_DIR STATIC_DIR RUNS [desktop|phone]
import { launchBrowser, DESKTOP } from '../../tests/web/lib/browser.mjs';
import { PHONE_360 } from '../../tests/web/lib/phone.mjs';
import { startServer } from '../../tests/web/lib/static_server.mjs';

const [webDir, staticDir, runs, screen = 'desktop'] = process.argv.slice(2);
const viewport = { desktop: DESKTOP, phone: PHONE_360 }[screen];
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

async function readyTime(context, url) {
  const page = await context.newPage();
  try {
    await page.setViewport(viewport);
    await page.setCacheEnabled(false);
    const session = await page.createCDPSession();
    await session.send('Network.setBypassServiceWorker', { bypass: true });
    await page.evaluateOnNewDocument(() => {
      document.addEventListener('focusin', (event) => {
        if (event.target.id === 'edt1' && window.readyForInputAt === undefined) {
          window.readyForInputAt = performance.now();
        }
      }, true);
    });
    await page.goto(url);
    await page.waitForFunction(() => window.readyForInputAt !== undefined, { timeout: 30000 });
    return await page.evaluate(() => window.readyForInputAt);
  } finally {
    await page.close();
  }
}

const server = await startServer(staticDir, webDir);
const browser = await launchBrowser();
try {
  const context = await browser.createBrowserContext();
  const pages = { harnvel: `${server.origin}/harnvel.html`, static: `${server.origin}/static.html` };
  // One load of each first, so that the system's file cache is warm for both.
  for (const url of Object.values(pages)) await readyTime(context, url);
  const times = { harnvel: [], static: [] };
  for (let run = 0; run < Number(runs); run += 1) {
    const order = run % 2 ? ['static', 'harnvel'] : ['harnvel', 'static'];
    for (const name of order) times[name].push(await readyTime(context, pages[name]));
  }
  const harnvel = median(times.harnvel);
  const still = median(times.static);
  console.log(`runs: ${runs} each, alternating, ${screen} screen`);
  console.log(`harnvel.html ready for input: median ${harnvel.toFixed(1)} ms `
    + `(min ${Math.min(...times.harnvel).toFixed(1)}, max ${Math.max(...times.harnvel).toFixed(1)})`);
  console.log(`static page ready for input:  median ${still.toFixed(1)} ms `
    + `(min ${Math.min(...times.static).toFixed(1)}, max ${Math.max(...times.static).toFixed(1)})`);
  console.log(`ratio: ${(harnvel / still).toFixed(2)} (target at most 1.2)`);
} finally {
  await browser.close();
  await server.close();
}

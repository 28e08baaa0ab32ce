// Ready-for-input time of the calculator page against a static page with the same picture, one
// field and one button: from the start of the navigation to the moment edt1 gets the focus, the
// two pages alternating which goes first; on a desktop screen or on a 360 by 740 phone with
// touch, where the calculator shows its one column. Two kinds of visit:
//   repeat  each load in a new tab of one browser, with its cache off and past any service
//           worker, from a local server of the tests' own
//   first   each load in a browser of its own with a new profile (empty cache, no service worker
//           yet), both pages served by the page's own server (scripts/serve_web.py), as a
//           player's first visit to a host
// Usage: node startup.mjs WEB_DIR STATIC_DIR RUNS [desktop|phone] [repeat|first]
import { mkdtemp, readdir, rm, symlink } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { launchBrowser, DEADLINE_MS, DESKTOP } from '../../tests/web/lib/browser.mjs';
import { PHONE_360 } from '../../tests/web/lib/phone.mjs';
import { startServeWeb } from '../../tests/web/lib/serve_web.mjs';
import { startServer } from '../../tests/web/lib/static_server.mjs';

const [webDir, staticDir, runs, screen = 'desktop', visit = 'repeat'] = process.argv.slice(2);
const viewport = { desktop: DESKTOP, phone: PHONE_360 }[screen];
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

async function readyTime(context, url, { fresh }) {
  const page = await context.newPage();
  try {
    await page.setViewport(viewport);
    if (!fresh) {
      await page.setCacheEnabled(false);
      const session = await page.createCDPSession();
      await session.send('Network.setBypassServiceWorker', { bypass: true });
    }
    await page.evaluateOnNewDocument(() => {
      document.addEventListener('focusin', (event) => {
        if (event.target.id === 'edt1' && window.readyForInputAt === undefined) {
          window.readyForInputAt = performance.now();
        }
      }, true);
    });
    await page.goto(url);
    await page.waitForFunction(() => window.readyForInputAt !== undefined, { timeout: DEADLINE_MS });
    return await page.evaluate(() => window.readyForInputAt);
  } finally {
    await page.close();
  }
}

// Each load in a new tab of one browser.
async function repeatVisits() {
  const server = await startServer(staticDir, webDir);
  const browser = await launchBrowser();
  const context = await browser.createBrowserContext();
  return {
    origin: server.origin,
    load: (url) => readyTime(context, url, { fresh: false }),
    close: async () => { await browser.close(); await server.close(); },
  };
}

// Each load in a browser of its own, from serve_web.py over one folder of links to both pages' files.
async function firstVisits() {
  const site = await mkdtemp(path.join(os.tmpdir(), 'harnvel-first-visit-'));
  for (const dir of [webDir, staticDir]) {
    for (const name of await readdir(dir)) await symlink(path.join(dir, name), path.join(site, name));
  }
  const server = await startServeWeb(site);
  return {
    origin: server.origin,
    load: async (url) => {
      const browser = await launchBrowser();
      try {
        return await readyTime(browser.defaultBrowserContext(), url, { fresh: true });
      } finally {
        await browser.close();
      }
    },
    close: async () => {
      await server.close();
      await rm(site, { recursive: true, force: true });
    },
  };
}

const visits = await { repeat: repeatVisits, first: firstVisits }[visit]();
try {
  const pages = { harnvel: `${visits.origin}/harnvel.html`, static: `${visits.origin}/static.html` };
  // One load of each first, so that the system's file cache is warm for both.
  for (const url of Object.values(pages)) await visits.load(url);
  const times = { harnvel: [], static: [] };
  for (let run = 0; run < Number(runs); run += 1) {
    const order = run % 2 ? ['static', 'harnvel'] : ['harnvel', 'static'];
    for (const name of order) times[name].push(await visits.load(pages[name]));
  }
  const harnvel = median(times.harnvel);
  const still = median(times.static);
  console.log(`runs: ${runs} each, alternating, ${screen} screen, ${visit} visits`);
  console.log(`harnvel.html ready for input: median ${harnvel.toFixed(1)} ms `
    + `(min ${Math.min(...times.harnvel).toFixed(1)}, max ${Math.max(...times.harnvel).toFixed(1)})`);
  console.log(`static page ready for input:  median ${still.toFixed(1)} ms `
    + `(min ${Math.min(...times.static).toFixed(1)}, max ${Math.max(...times.static).toFixed(1)})`);
  console.log(`ratio: ${(harnvel / still).toFixed(2)} (target at most 1.2)`);
} finally {
  await visits.close();
}

// Times the search over a late-game list of 10^6 sets in the page: the list pasted as
// a table, A typed into the window, then from the click on "계산" to the moment the page shows
// every set weighed, measured in the page itself; and from a click on "멈추기" to "중단됨" shown
// (target: within 100 ms). Prints both for the search in its worker (over HTTP) and on the
// page's thread (from the file system, where no worker starts).
// Usage: node search.mjs WEB_DIR ROUNDS
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { launchBrowser, openPage } from '../../tests/web/lib/browser.mjs';
import { typeFigures, typeInto } from '../../tests/web/lib/calculator.mjs';
import { LATE_GAME_A, LATE_GAME_SETS, importTable, lateGameRows, tableOf } from '../../tests/web/lib/items.mjs';
import { startServer } from '../../tests/web/lib/static_server.mjs';

const [webDir, rounds] = process.argv.slice(2);
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// Resolves window.searched to the milliseconds from the next click on "계산" to the progress line
// saying every set was settled and the best sets of the new A shown (each round's A differs, so
// they change; the line alone may read the same as the last round's when no slice came between).
function watch(page) {
  return page.evaluate((total) => {
    window.searched = new Promise((resolve) => {
      let start = 0;
      addEventListener('click', () => { start = performance.now(); }, { capture: true, once: true });
      const line = document.getElementById('search-progress-text');
      const best = document.getElementById('best-sets');
      const before = best.textContent;
      const observer = new MutationObserver(() => {
        if (start && line.textContent === `조합 ${total}개 중 ${total}개를 따졌습니다.` && best.textContent !== before) {
          observer.disconnect();
          resolve(performance.now() - start);
        }
      });
      observer.observe(document.getElementById('planner'), { childList: true, characterData: true, subtree: true });
    });
  }, LATE_GAME_SETS);
}

// Resolves window.stopped to the milliseconds from the next click on "멈추기" to "중단됨" shown.
function watchStop(page) {
  return page.evaluate(() => {
    window.stopped = new Promise((resolve) => {
      let start = 0;
      const cancel = document.getElementById('search-cancel');
      cancel.addEventListener('click', () => { start = performance.now(); }, { capture: true, once: true });
      const mark = document.getElementById('search-stopped');
      const observer = new MutationObserver(() => {
        if (start && !mark.hidden) {
          observer.disconnect();
          resolve(performance.now() - start);
        }
      });
      observer.observe(mark, { attributes: true });
    });
  });
}

async function measure(browser, url, where) {
  const { page, context, problems } = await openPage(browser, url, { viewport: { width: 1280, height: 1000 } });
  try {
    await importTable(page, tableOf(lateGameRows()));
    await typeFigures(page, LATE_GAME_A);
    const times = [];
    for (let round = 0; round < Number(rounds); round += 1) {
      // Each round a "계산" of its own over a main stat one higher or lower.
      await typeInto(page, 'edt3', round % 2 ? '8000' : '8001');
      await watch(page);
      await page.click('#btn2');
      times.push(await page.evaluate(() => window.searched));
    }
    // A list the bound cannot cut (every set ties), so that a search runs long enough to stop.
    await importTable(page, tableOf(lateGameRows({ longer: 2 })));
    const stops = [];
    for (let round = 0; round < Number(rounds); round += 1) {
      // The other main stat than the last calculation's, whichever the loop above ended on.
      await typeInto(page, 'edt3', (await page.$eval('#edt3', (field) => field.value)) === '8001' ? '8000' : '8001');
      await page.click('#btn2');
      await page.waitForSelector('#search-cancel:not([hidden])');
      await watchStop(page);
      await page.click('#search-cancel');
      stops.push(await page.evaluate(() => window.stopped));
    }
    if (problems.length) throw new Error(problems.join('\n'));
    const ms = median(times);
    console.log(`${where}: ${LATE_GAME_SETS} sets in ${ms.toFixed(0)} ms (median of ${times.length}; `
      + `${times.map((t) => t.toFixed(0)).join(', ')}): ${(LATE_GAME_SETS / (ms / 1000)).toFixed(0)} sets/s; `
      + `"멈추기" to "중단됨" ${median(stops).toFixed(1)} ms (median; at most ${Math.max(...stops).toFixed(1)}; `
      + 'target within 100 ms)');
  } finally {
    await context.close();
  }
}

const server = await startServer(webDir);
const browser = await launchBrowser();
try {
  await measure(browser, `${server.origin}/harnvel.html`, 'in the search\'s worker');
  await measure(browser, pathToFileURL(path.join(webDir, 'harnvel.html')).href, 'on the page\'s thread');
} finally {
  await browser.close();
  await server.close();
}

// Times the search in the page, measured in the page itself: late_game.tsv pasted as a table, A
// (the hero's bare figures and the worn items') typed into the window, from the click on "계산"
// to the progress line saying every set was settled with the best sets shown (target within
// 2 s), with the sets weighed; a late-game list of 10^6 sets likewise, and from a click on
// "멈추기" to "중단됨" shown (target within 100 ms). Then the script heap and the WebAssembly
// memory of the page and its workers, each after a forced garbage collection, after the 10th and
// the 100th search (target within 5 %). Each for the search in its workers (over HTTP) and on the
// page's thread (from the file system, where no worker starts).
// Usage: node search.mjs WEB_DIR ROUNDS SEARCHES LATE_GAME_TSV
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { launchBrowser, openPage } from '../../tests/web/lib/browser.mjs';
import { calculate, typeFigures, typeInto } from '../../tests/web/lib/calculator.mjs';
import { LATE_GAME_A, LATE_GAME_SETS, importTable, lateGameRows, tableOf } from '../../tests/web/lib/items.mjs';
import { startServer } from '../../tests/web/lib/static_server.mjs';

const [webDir, rounds, searches, lateGameTsv] = process.argv.slice(2);
const lateGameTable = await readFile(lateGameTsv, 'utf8');
const lateGameItems = lateGameTable.split(/\r?\n/).slice(1).filter((line) => line !== '').map((line) => line.split('\t'));

// The hero's bare figures, as the native benchmark has them (bounded_search_bench.cpp), and A:
// those plus what the worn items give, added exactly (every figure has at most one decimal).
const BARE = {
  edt1: '1200', edt2: '1500', edt3: '8000', edt4: '300', edt5: '600', edt6: '1500',
  edt7: '80', edt8: '60', edt9: '45', edt10: '250', edt11: '30', edt12: '20',
};
const COLUMNS = ['edt1', 'edt2', 'edt4', 'edt5', 'edt3', 'edt6', 'edt9', 'edt10', 'edt7', 'edt8', 'edt11', 'edt12'];
const INPUTS = Array.from({ length: 12 }, (_, i) => `edt${i + 1}`);  // A's texts in the fields' order
const tenths = (text) => Math.round(Number(text) * 10);
const lateGameA = Object.fromEntries(Object.entries(BARE).map(([field, bare]) => {
  const column = 3 + COLUMNS.indexOf(field);
  const sum = lateGameItems.filter((cells) => cells[2] === '착용' && cells[column])
    .reduce((total, cells) => total + tenths(cells[column]), tenths(bare));
  return [field, sum % 10 ? `${Math.floor(sum / 10)}.${sum % 10}` : String(sum / 10)];
}));
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// Resolves window.searched to the milliseconds from the next click on "계산" to the progress line
// saying every set was settled and the best sets of the new A shown (each round's A differs, so
// they change; the line alone may read the same as the last round's when no slice came between).
function watch(page, total) {
  return page.evaluate((n) => {
    window.searched = new Promise((resolve) => {
      let start = 0;
      addEventListener('click', () => { start = performance.now(); }, { capture: true, once: true });
      const line = document.getElementById('search-progress-text');
      const best = document.getElementById('best-sets');
      const before = best.textContent;
      const observer = new MutationObserver(() => {
        if (start && line.textContent === `조합 ${n}개 중 ${n}개를 따졌습니다.` && best.textContent !== before) {
          observer.disconnect();
          resolve(performance.now() - start);
        }
      });
      observer.observe(document.getElementById('planner'), { childList: true, characterData: true, subtree: true });
    });
  }, total);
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

// The page's core, kept where the benchmark can reach it, for what the page does not show.
const keepCore = () => document.addEventListener('harnvelcore', (event) => { window.benchCore = event.detail; },
  { once: true });

// Searches of A over the main stat one higher or lower each round, so that each is a search of
// its own: the milliseconds of each, from the click to every set settled and shown.
async function timedSearches(page, total, count, baseStat) {
  const times = [];
  for (let round = 0; round < count; round += 1) {
    await typeInto(page, 'edt3', String(baseStat + (round % 2 ? 0 : 1)));
    await watch(page, total);
    await page.click('#btn2');
    times.push(await page.evaluate(() => window.searched));
  }
  return times;
}

// The sets a search of the list over A weighs when run as `parts` parts stepped in turn here, each
// told the merged tenth after each turn, as the page relays it (the workers' own turns differ).
function weighedInParts(page, items, a, parts) {
  return page.evaluate((list, texts, count) => {
    const core = window.benchCore;
    const merge = new core.ItemsSearch(list, texts, '.', count);
    const searches = Array.from({ length: count }, (_, k) => new core.ItemsSearchPart(list, texts, '.', k, count));
    let weighed = 0;
    for (let more = true; more;) {
      more = false;
      searches.forEach((search, k) => {
        more = search.step(4096) || more;
        merge.take(k, search.report());
      });
      const { bar } = JSON.parse(merge.report());
      if (bar !== null)
        searches.forEach((search) => search.raise(bar));
    }
    searches.forEach((search) => {
      weighed += JSON.parse(search.report()).weighed;
      search.delete();
    });
    merge.delete();
    return weighed;
  }, JSON.stringify(items), a, parts);
}

// The script heap and the WebAssembly memory, in bytes, of the page and of each of its workers,
// each after a forced garbage collection.
async function memory(page) {
  const client = await page.createCDPSession();
  try {
    await client.send('HeapProfiler.collectGarbage');
    const heap = (await client.send('Runtime.getHeapUsage')).usedSize;
    const wasm = await page.evaluate(() => window.benchCore.HEAPU8.length);
    const figures = { heap, wasm, workerHeap: 0, workerWasm: 0 };
    for (const worker of page.workers()) {
      await worker.client.send('HeapProfiler.collectGarbage');
      figures.workerHeap += (await worker.client.send('Runtime.getHeapUsage')).usedSize;
      figures.workerWasm += await worker.evaluate(() => core.then((module) => module.HEAPU8.length));
    }
    return figures;
  } finally {
    await client.detach();
  }
}

const kb = (bytes) => `${(bytes / 1024).toFixed(0)} KB`;
const change = (after, before) => `${before ? ((after / before - 1) * 100).toFixed(2) : '0.00'} %`;

async function measure(browser, url, where) {
  const { page, context, problems } = await openPage(browser, url,
    { viewport: { width: 1280, height: 1000 }, onNewDocument: keepCore });
  try {
    const workers = await page.evaluate(() => navigator.hardwareConcurrency);
    const parts = url.startsWith('file:') ? 1 : workers;
    // The late game's 10 best.
    await importTable(page, lateGameTable);
    await typeFigures(page, lateGameA);
    const sets = await page.$eval('#item-list', (list) => list.children.length);
    const baseStat = Number(lateGameA.edt3);
    // A first search, for the count of sets the progress line gives.
    await calculate(page);
    const lateSets = await page.waitForFunction(() => {
      const match = document.getElementById('search-progress-text').textContent.match(/^조합 (\d+)개 중 (\d+)개/);
      return match && match[1] === match[2] && match[1];
    }).then((handle) => handle.jsonValue());
    const lateTimes = await timedSearches(page, lateSets, Number(rounds), baseStat);
    console.log(`${where}: late_game.tsv (${sets} items, ${lateSets} sets), the 10 best in `
      + `${median(lateTimes).toFixed(0)} ms (median of ${lateTimes.length}; ${lateTimes.map((t) => t.toFixed(0)).join(', ')}; `
      + `target within 2000 ms); ${parts} part(s) on ${parts === 1 ? 'one thread' : `${parts} workers`}`);

    // 10^6 sets, and the stop.
    await importTable(page, tableOf(lateGameRows()));
    await typeFigures(page, LATE_GAME_A);
    const times = await timedSearches(page, LATE_GAME_SETS, Number(rounds), 8000);
    // A list the bound cannot cut (every set ties), so that a search runs long enough to stop.
    await importTable(page, tableOf(lateGameRows({ longer: 2 })));
    const stops = [];
    for (let round = 0; round < Number(rounds); round += 1) {
      // The other main stat than the last calculation's.
      await typeInto(page, 'edt3', (await page.$eval('#edt3', (field) => field.value)) === '8001' ? '8000' : '8001');
      await page.click('#btn2');
      await page.waitForSelector('#search-cancel:not([hidden])');
      await watchStop(page);
      // Clicked where it stands: the best sets above it change as the parts report, moving it.
      await page.$eval('#search-cancel', (button) => button.click());
      stops.push(await page.evaluate(() => window.stopped));
    }
    const ms = median(times);
    console.log(`${where}: ${LATE_GAME_SETS} sets in ${ms.toFixed(0)} ms (median of ${times.length}; `
      + `${times.map((t) => t.toFixed(0)).join(', ')}): ${(LATE_GAME_SETS / (ms / 1000)).toFixed(0)} sets/s; `
      + `"멈추기" to "중단됨" ${median(stops).toFixed(1)} ms (median; at most ${Math.max(...stops).toFixed(1)}; `
      + 'target within 100 ms)');

    // Memory over many searches of the late game.
    await importTable(page, lateGameTable);
    await typeFigures(page, lateGameA);
    let tenth = null;
    for (let search = 1; search <= Number(searches); search += 1) {
      await timedSearches(page, lateSets, 1, baseStat + (search % 2));
      if (search === 10)
        tenth = await memory(page);
    }
    const last = await memory(page);
    console.log(`${where}: after a forced garbage collection, after the 10th and the ${searches}th search: `
      + `script heap, page ${kb(tenth.heap)} and ${kb(last.heap)} (${change(last.heap, tenth.heap)}), `
      + `workers ${kb(tenth.workerHeap)} and ${kb(last.workerHeap)} (${change(last.workerHeap, tenth.workerHeap)}); `
      + `WebAssembly memory, page ${kb(tenth.wasm)} and ${kb(last.wasm)} (${change(last.wasm, tenth.wasm)}), `
      + `workers ${kb(tenth.workerWasm)} and ${kb(last.workerWasm)} (${change(last.workerWasm, tenth.workerWasm)}); `
      + 'target within 5 %');
    // Last, as it grows the page's own memory.
    const weighed = await weighedInParts(page, lateGameItems, INPUTS.map((field) => lateGameA[field]), parts);
    console.log(`${where}: late_game.tsv, sets weighed by ${parts} part(s) stepped in turn on the page: ${weighed}`);
    if (problems.length) throw new Error(problems.join('\n'));
  } finally {
    await context.close();
  }
}

const server = await startServer(webDir);
const browser = await launchBrowser();
try {
  await measure(browser, `${server.origin}/harnvel.html`, 'in the search\'s workers');
  await measure(browser, pathToFileURL(path.join(webDir, 'harnvel.html')).href, 'on the page\'s thread');
} finally {
  await browser.close();
  await server.close();
}

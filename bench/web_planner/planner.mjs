// The planner's two timed paths in the page, measured in the page itself, each to the moment its
// texts are written (what the targets time) and to the moment they are laid out too:
// - the worth table: the planner works in a task of its own once the frame with the window's
//   results is painted; a task queued just before it in the same way marks its start, and a mutation
//   observer the moment the table has been written (after the task, with build B compared
//   too), then the table is laid out;
// - the chart and the kept builds' figures: from the same start to the chart's table and fifty
//   kept builds' figures written (a task after the table's), then laid out;
// - build B: from the start of a keystroke's input event in B's main-stat field to B's four
//   results written and laid out. Each keystroke adds or removes a digit, so every result changes.
// Usage: node planner.mjs WEB_DIR ROUNDS
import { launchBrowser, openPage } from '../../tests/web/lib/browser.mjs';
import { calculate, click, typeFigures, typeInto } from '../../tests/web/lib/calculator.mjs';
import { startServer } from '../../tests/web/lib/static_server.mjs';

const [webDir, rounds] = process.argv.slice(2);
const WARM_UP = 5;
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const show = (values) => `median ${median(values).toFixed(3)} ms (min ${Math.min(...values).toFixed(3)}, `
  + `max ${Math.max(...values).toFixed(3)}, ${values.length} rounds)`;

// Resolves window.measured once every element of ids has changed its text after start().
function watch(page, ids, startOn) {
  return page.evaluate((watched, on) => {
    window.measured = new Promise((resolve) => {
      const elements = watched.map((id) => document.getElementById(id));
      const before = elements.map((element) => element.textContent);
      const times = {};
      if (on === 'click') {
        // Queued as the planner queues its task, before it: after the next frame.
        addEventListener('click', () => requestAnimationFrame(() => setTimeout(() => {
          times.start = performance.now();
        })), { capture: true, once: true });
      } else {
        addEventListener('input', () => { times.start = performance.now(); }, { capture: true, once: true });
      }
      const observer = new MutationObserver(() => {
        if (elements.some((element, i) => element.textContent === before[i])) return;
        observer.disconnect();
        times.written = performance.now();
        for (const element of elements) element.getBoundingClientRect();
        times.laidOut = performance.now();
        resolve(times);
      });
      for (const element of elements) observer.observe(element, { childList: true, characterData: true, subtree: true });
    });
  }, ids, startOn);
}

const server = await startServer(webDir);
const browser = await launchBrowser();
try {
  const { page, context, problems } = await openPage(browser, `${server.origin}/harnvel.html`,
    { viewport: { width: 1280, height: 1000 } });
  // Fifty kept builds, each a little different, so that every figure changes with A.
  await page.evaluate(() => localStorage.setItem('harnvel.builds.v1', JSON.stringify(Array.from({ length: 50 },
    (_, i) => ({ name: `build ${i + 1}`, texts: `45,52,${2000 + i},10,20,250,15,20,30,150,10,5` })))));
  await page.reload({ waitUntil: 'load' });
  await page.waitForFunction(() => document.documentElement.dataset.ready !== undefined);
  await typeFigures(page);

  const worth = { written: [], laidOut: [] };
  const figures = { written: [], laidOut: [] };
  const keep = (kept, times) => {
    kept.written.push(times.written - times.start);
    kept.laidOut.push(times.laidOut - times.start);
  };
  for (let round = 0; round < Number(rounds) + WARM_UP; round += 1) {
    await typeInto(page, 'edt3', round % 2 ? '2000' : '2001');
    await watch(page, ['after-edt1', 'after-edt12'], 'click');
    await calculate(page);
    const times = await page.evaluate(() => window.measured);
    if (round >= WARM_UP) keep(worth, times);
  }
  // The chart's table and the kept builds' rises change with the main stat too.
  for (let round = 0; round < Number(rounds) + WARM_UP; round += 1) {
    // The other main stat than the last calculation's, whichever the first loop ended on.
    await typeInto(page, 'edt3', (await page.$eval('#edt3', (field) => field.value)) === '2001' ? '2000' : '2001');
    await watch(page, ['worth-chart-table', 'builds'], 'click');
    await calculate(page);
    const times = await page.evaluate(() => window.measured);
    if (round >= WARM_UP) keep(figures, times);
  }

  await click(page, '#b-copy');
  await page.click('#b-edt3');
  const keystroke = { written: [], laidOut: [] };
  for (let round = 0; round < Number(rounds) + WARM_UP; round += 1) {
    await page.$eval('#b-edt3', (field) => field.setSelectionRange(field.value.length, field.value.length));
    await watch(page, ['b-lbl17', 'b-lbl18', 'b-lbl21', 'b-lbl29'], 'input');
    await page.keyboard.press(round % 2 ? 'Backspace' : 'Digit1');
    const times = await page.evaluate(() => window.measured);
    if (round >= WARM_UP) keep(keystroke, times);
  }
  if (problems.length) throw new Error(problems.join('\n'));
  await context.close();
  console.log(`worth table after "계산", its task to the table written: ${show(worth.written)} (target under 1 ms)`);
  console.log(`  and laid out: ${show(worth.laidOut)}`);
  console.log(`the chart and fifty kept builds' figures, the same start to both written: ${show(figures.written)} (target under 16 ms)`);
  console.log(`  and laid out: ${show(figures.laidOut)}`);
  console.log(`build B, a keystroke's input event to its four results written: ${show(keystroke.written)} (target under 1 ms)`);
  console.log(`  and laid out: ${show(keystroke.laidOut)}`);
} finally {
  await browser.close();
  await server.close();
}

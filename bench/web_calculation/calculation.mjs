// One calculation in the page: from the click on "계산" to the four results painted, over many
// clicks with the main stat switching between two figures, so that every click changes all
// four results.
// Measured in the page: the click event's time stamp (when the browser took the mouse button's
// release) and the start of its dispatch; the moment all four results have been written (a
// mutation observer) and laid out; the start of the next frame and the moment just after that
// frame (a message posted from its animation callback). The wait for the next frame depends on
// where in the display's 60 Hz cycle the click fell, so the figures leave it out (laid out,
// then frame start to painted), and the last one gives it with the wait.
// The same clicks on a page that only reads a field and writes four results (floor/) give what
// the browser itself takes on this machine, measured the same way.
// Usage: node calculation.mjs WEB_DIR CLICKS
import { launchBrowser, openPage } from '../../tests/web/lib/browser.mjs';
import { RESULTS, calculate, typeFigures, typeInto } from '../../tests/web/lib/calculator.mjs';
import { startServer } from '../../tests/web/lib/static_server.mjs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const [webDir, clicks] = process.argv.slice(2);
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

function watchNextCalculation(page) {
  return page.evaluate((ids) => {
    window.calculationTimes = new Promise((resolve) => {
      const times = {};
      const labels = ids.map((id) => document.getElementById(id));
      const before = labels.map((label) => label.textContent);
      addEventListener('click', (event) => {
        times.click = event.timeStamp;
        times.dispatch = performance.now();
      }, { capture: true, once: true });
      const observer = new MutationObserver(() => {
        if (labels.some((label, index) => label.textContent === before[index])) return;
        observer.disconnect();
        times.written = performance.now();
        for (const label of labels) label.getBoundingClientRect();
        times.laidOut = performance.now();
        requestAnimationFrame(() => {
          times.frame = performance.now();
          const channel = new MessageChannel();
          channel.port1.onmessage = () => {
            times.painted = performance.now();
            resolve(times);
          };
          channel.port2.postMessage(null);
        });
      });
      for (const label of labels) observer.observe(label, { childList: true, characterData: true, subtree: true });
    });
  }, RESULTS);
}

// Median times in ms over CLICKS clicks on the page at url, after the first few.
async function measure(browser, url, typeAll) {
  const { page, context, problems } = await openPage(browser, url);
  if (typeAll) await typeFigures(page);
  const measured = { handler: [], work: [], painted: [] };
  for (let click = 0; click < Number(clicks) + 5; click += 1) {
    await typeInto(page, 'edt3', click % 2 ? '2000' : '2001');
    await watchNextCalculation(page);
    await calculate(page);
    const times = await page.evaluate(() => window.calculationTimes);
    if (click < 5) continue; // the first few warm the page's code up
    const frameWork = times.painted - times.frame;
    measured.handler.push(times.laidOut - times.dispatch + frameWork);
    measured.work.push(times.laidOut - times.click + frameWork);
    measured.painted.push(times.painted - times.click);
  }
  if (problems.length) throw new Error(problems.join('\n'));
  await context.close();
  return measured;
}

const server = await startServer(webDir, path.join(path.dirname(fileURLToPath(import.meta.url)), 'floor'));
const browser = await launchBrowser();
try {
  const measured = await measure(browser, `${server.origin}/harnvel.html`, true);
  const floor = await measure(browser, `${server.origin}/floor.html`, false);
  const show = (values) => `median ${median(values).toFixed(2)} ms (min ${Math.min(...values).toFixed(2)}, `
    + `max ${Math.max(...values).toFixed(2)})`;
  console.log(`clicks measured: ${measured.work.length}`);
  console.log(`click dispatched to four results painted: ${show(measured.handler)}`);
  console.log(`click taken to four results painted: ${show(measured.work)} (target under 2 ms)`);
  console.log(`click taken to four results painted, with the wait for the frame: ${show(measured.painted)}`);
  console.log(`the least page, click dispatched to painted: ${show(floor.handler)}`);
  console.log(`the least page, click taken to painted: ${show(floor.work)}`);
} finally {
  await browser.close();
  await server.close();
}

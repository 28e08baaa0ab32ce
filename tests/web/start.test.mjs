// The start: the page takes input only once its faces have come, and lays no text out before;
// a face that cannot be had leaves its text to the system's faces.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { DESKTOP, newPage, waitReady, watchProblems } from './lib/browser.mjs';
import { pageSession } from './lib/page_session.mjs';
import { WORKED_RESULTS, calculate, results, settle, typeFigures } from './lib/calculator.mjs';

// What the window shows and where the focus is.
const state = (page) => page.evaluate(() => ({
  focus: document.activeElement?.id ?? '',
  ready: document.documentElement.dataset.ready !== undefined,
  picture: getComputedStyle(document.getElementById('aimg1')).display,
  label: getComputedStyle(document.getElementById('lbl1')).display,
  field: getComputedStyle(document.getElementById('edt1')).display,
  faces: [...document.fonts].map((face) => face.status),
}));

// Holds the server's answers for the faces back until release() lets them go; held counts the
// faces asked for.
async function holdFaces(page) {
  let release;
  const released = new Promise((resolve) => { release = resolve; });
  const faces = { held: 0, release };
  await page.setRequestInterception(true);
  page.on('request', async (request) => {
    if (/\/fonts\/[^/]+\.woff2$/.test(request.url())) {
      faces.held += 1;
      await released;
    }
    await request.continue();
  });
  return faces;
}

// A screen wide enough for the planner beside the window.
const WIDE = { width: 1350, height: 940 };

describe('the start', () => {
  const session = pageSession();

  it('shows only the picture and gives no focus while a face is on its way, then the whole window', async () => {
    const context = await session.browser.createBrowserContext();
    try {
      const page = await newPage(context);
      await page.setViewport(DESKTOP);
      const problems = watchProblems(page);
      const faces = await holdFaces(page);
      // The core is compiled as the document finishes loading: wait until it is ready, so that
      // only the held faces keep the page from taking input.
      await page.evaluateOnNewDocument(() => {
        let factory;
        Object.defineProperty(window, 'HarnvelCore', {
          configurable: true,
          // The factory gives the core itself when it compiles at once, a promise of it otherwise.
          get: () => factory && ((...args) => Promise.resolve(factory(...args)).then((core) => {
            window.coreReady = true;
            return core;
          })),
          set: (value) => { factory = value; },
        });
      });
      await page.goto(session.url(), { waitUntil: 'domcontentloaded' });
      await page.waitForFunction(() => window.coreReady === true);
      assert.ok(faces.held > 0, 'the page asked for no face');
      const waiting = await state(page);
      assert.deepEqual({ focus: waiting.focus, ready: waiting.ready, picture: waiting.picture,
        label: waiting.label, field: waiting.field },
      { focus: '', ready: false, picture: 'block', label: 'none', field: 'none' });
      // F6 has nowhere to go yet: it moves nothing and throws nothing (problems are checked below).
      await page.keyboard.press('F6');
      assert.equal((await state(page)).focus, '');

      faces.release();
      await waitReady(page);
      const started = await state(page);
      assert.notEqual(started.label, 'none');
      assert.notEqual(started.field, 'none');
      assert.deepEqual(started.faces.filter((status) => status !== 'loaded'), [], `faces: ${started.faces}`);
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
    }
  });

  it('keeps the window where it first stands, beside the planner, when the faces come', async () => {
    const context = await session.browser.createBrowserContext();
    try {
      const page = await newPage(context);
      await page.setViewport(WIDE);
      const faces = await holdFaces(page);
      await page.evaluateOnNewDocument(() => {
        window.layoutShifts = [];
        new PerformanceObserver((list) => {
          for (const shift of list.getEntries()) window.layoutShifts.push(shift.value);
        }).observe({ type: 'layout-shift', buffered: true });
      });
      const place = () => page.evaluate(() => {
        const { left, top } = document.getElementById('form').getBoundingClientRect();
        return { left, top };
      });
      await page.goto(session.url(), { waitUntil: 'domcontentloaded' });
      await page.waitForFunction(() => document.getElementById('aimg1').complete);
      const waiting = await place();
      faces.release();
      await waitReady(page);
      const started = await place();
      const planner = await page.evaluate(() => document.getElementById('planner').getBoundingClientRect().left);
      assert.ok(planner > started.left, `the planner at ${planner} is not beside the window at ${started.left}`);
      assert.deepEqual(started, waiting);
      // Shifts are reported with the frame that painted them, so one more frame is awaited.
      const shifts = await page.evaluate(() => new Promise((resolve) =>
        requestAnimationFrame(() => setTimeout(() => resolve(window.layoutShifts)))));
      assert.deepEqual(shifts, []);
    } finally {
      await context.close();
    }
  });

  it('takes input and calculates in the system\'s faces when a face cannot be had', async () => {
    const context = await session.browser.createBrowserContext();
    try {
      const page = await newPage(context);
      await page.setViewport(DESKTOP);
      await page.setRequestInterception(true);
      page.on('request', (request) => {
        if (request.url().endsWith('/fonts/hangul.woff2')) request.abort('failed');
        else request.continue();
      });
      await page.goto(session.url());
      await waitReady(page);
      const started = await state(page);
      assert.notEqual(started.label, 'none');
      assert.ok(started.faces.includes('error'), `faces: ${started.faces}`);
      await typeFigures(page);
      await calculate(page);
      await settle(page);
      assert.deepEqual(await results(page), WORKED_RESULTS);
    } finally {
      await context.close();
    }
  });
});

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

describe('the start', () => {
  const session = pageSession();

  it('shows only the picture and gives no focus while a face is on its way, then the whole window', async () => {
    const context = await session.browser.createBrowserContext();
    try {
      const page = await newPage(context);
      await page.setViewport(DESKTOP);
      const problems = watchProblems(page);
      // The server's answers for the faces are held back until the test lets them go.
      let release;
      const released = new Promise((resolve) => { release = resolve; });
      let heldFaces = 0;
      await page.setRequestInterception(true);
      page.on('request', async (request) => {
        if (/\/fonts\/[^/]+\.woff2$/.test(request.url())) {
          heldFaces += 1;
          await released;
        }
        await request.continue();
      });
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
      assert.ok(heldFaces > 0, 'the page asked for no face');
      const waiting = await state(page);
      assert.deepEqual({ focus: waiting.focus, ready: waiting.ready, picture: waiting.picture,
        label: waiting.label, field: waiting.field },
      { focus: '', ready: false, picture: 'block', label: 'none', field: 'none' });

      release();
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

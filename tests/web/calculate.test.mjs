// The worked example typed key by key and read back from the result labels: over HTTP, from the
// file system, and in a browser whose language writes the decimal separator as a comma, also
// for a calculation pressed the moment the page takes input.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { newPage, waitReady, watchProblems, withPage } from './lib/browser.mjs';
import { pageSession } from './lib/page_session.mjs';
import {
  WORKED_EXAMPLE, WORKED_RESULTS, calculate, results, settle, typeFigures, valueOf, values,
} from './lib/calculator.mjs';
import { PAGE_FILE_URL, screenshot } from './lib/paths.mjs';

// The critical hit chance typed into edt9, what edt9 shows after the calculation and the
// expected figure per attack; the other three results stay those of the worked example.
const CRITICAL_HIT_CASES = [
  { typed: '30', shown: '30', lbl29: '7337' },
  { typed: '150', shown: '100', lbl29: '12651' },
  { typed: '12.5', shown: '12.5', lbl29: '6009' },
  { typed: '-5', shown: '0', lbl29: '5060' },
];

async function workedExample(page, edt9) {
  await typeFigures(page, { ...WORKED_EXAMPLE, edt9 });
  await calculate(page);
  await settle(page);
}

describe('the worked example', () => {
  const session = pageSession();

  it('starts with every field and result "0" and the focus in edt1 with its text selected', async () => {
    await withPage(session.browser, session.url(), {}, async (page) => {
      const shown = await values(page);
      assert.deepEqual(Object.values(shown), Array(12).fill('0'), JSON.stringify(shown));
      assert.deepEqual(Object.values(await results(page)), ['0', '0', '0', '0']);
      assert.deepEqual(await page.$eval('#edt1', (field) => [field.selectionStart, field.selectionEnd]), [0, 1]);
      assert.equal(await page.title(), 'Harnvel v3 - Pellum : Ostrin');
      await screenshot(page, 'desktop-start');
    });
  });

  for (const { typed, shown, lbl29 } of CRITICAL_HIT_CASES) {
    it(`gives the four results with a critical hit chance of ${typed}`, async () => {
      await withPage(session.browser, session.url(), {}, async (page) => {
        await workedExample(page, typed);
        assert.deepEqual(await results(page), { ...WORKED_RESULTS, lbl29 });
        assert.equal(await valueOf(page, 'edt9'), shown);
        if (typed === '30') await screenshot(page, 'desktop-results');
      });
    });
  }

  it('works opened from the file system', async () => {
    await withPage(session.browser, PAGE_FILE_URL, {}, async (page) => {
      await workedExample(page, WORKED_EXAMPLE.edt9);
      assert.deepEqual(await results(page), WORKED_RESULTS);
    });
  });
});

describe('a browser in German', () => {
  const session = pageSession({ acceptLang: 'de-DE' });

  it('reads "12,5" with the comma as the decimal separator', async () => {
    await withPage(session.browser, session.url(), {}, async (page) => {
      assert.equal(await page.evaluate(() => navigator.language), 'de-DE');
      await workedExample(page, '12,5');
      assert.deepEqual(await results(page), { ...WORKED_RESULTS, lbl29: '6009' });
      assert.equal(await valueOf(page, 'edt9'), '12,5');
    });
  });

  it('reads the comma too for a calculation pressed the moment the page takes input', async () => {
    const context = await session.browser.createBrowserContext();
    try {
      const page = await newPage(context);
      const problems = watchProblems(page);
      // The figures go in and the button is pressed in the very task that gives edt1 the focus.
      await page.evaluateOnNewDocument((figures) => {
        document.addEventListener('focusin', (event) => {
          if (event.target.id !== 'edt1' || window.pressed) return;
          window.pressed = true;
          for (const [id, text] of Object.entries(figures)) document.getElementById(id).value = text;
          document.getElementById('btn2').click();
        }, true);
      }, { ...WORKED_EXAMPLE, edt9: '12,5' });
      await page.goto(session.url());
      await waitReady(page);
      await settle(page);
      assert.deepEqual(await results(page), { ...WORKED_RESULTS, lbl29: '6009' });
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
    }
  });
});

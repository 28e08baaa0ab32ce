// The keyboard: tab order, the arrow keys between buttons, Enter and Space on the focused button,
// and keys that must do nothing.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { withPage } from './lib/browser.mjs';
import { pageSession } from './lib/page_session.mjs';
import {
  ARROW_ORDER, TAB_ORDER, WORKED_EXAMPLE, WORKED_RESULTS, click, expectFocus, focusedId, results,
  selection, settle, typeFigures, valueOf, values,
} from './lib/calculator.mjs';

const ZERO_RESULTS = { lbl17: '0', lbl18: '0', lbl21: '0', lbl29: '0' };
const next = (order, id, step) => order[(order.indexOf(id) + step + order.length) % order.length];

// From a focused button, the key and the control that gets the focus.
const ARROW_CASES = ['btn2', 'btn3', 'btn1'].flatMap((from) => [
  [from, 'ArrowRight', next(ARROW_ORDER, from, 1)],
  [from, 'ArrowDown', next(ARROW_ORDER, from, 1)],
  [from, 'ArrowLeft', next(ARROW_ORDER, from, -1)],
  [from, 'ArrowUp', next(ARROW_ORDER, from, -1)],
]);

// Focuses a button from the keyboard: Tab from the last field, then the arrows.
async function focusButton(page, id) {
  await click(page, '#edt12');
  await page.keyboard.press('Tab');
  for (let steps = ARROW_ORDER.indexOf(id) - ARROW_ORDER.indexOf('btn2'); steps > 0; steps -= 1) {
    await page.keyboard.press('ArrowRight');
  }
  await expectFocus(page, id);
}

async function expectWholeTextSelected(page, id) {
  const length = (await valueOf(page, id)).length;
  assert.deepEqual(await selection(page, id), [0, length], `${id} is entered without its text selected`);
}

describe('the keyboard', () => {
  const session = pageSession();

  it('moves through the tab order with Tab and back with Shift+Tab, wrapping around', async () => {
    await withPage(session.browser, session.url(), {}, async (page) => {
      await typeFigures(page);
      await click(page, '#edt1');
      for (const id of [...TAB_ORDER.slice(1), TAB_ORDER[0]]) {
        await page.keyboard.press('Tab');
        await expectFocus(page, id);
        if (id.startsWith('edt')) await expectWholeTextSelected(page, id);
      }
      await page.keyboard.down('Shift');
      for (const id of [...TAB_ORDER].reverse()) {
        await page.keyboard.press('Tab');
        await expectFocus(page, id);
      }
      await page.keyboard.up('Shift');
      assert.deepEqual(await results(page), ZERO_RESULTS);
    });
  });

  for (const [from, key, to] of ARROW_CASES) {
    it(`moves the focus from ${from} to ${to} with ${key}`, async () => {
      await withPage(session.browser, session.url(), {}, async (page) => {
        await typeFigures(page);
        await focusButton(page, from);
        await page.keyboard.press(key);
        await expectFocus(page, to);
        if (to.startsWith('edt')) await expectWholeTextSelected(page, to);
        // Moving the focus presses nothing.
        assert.deepEqual(await values(page), WORKED_EXAMPLE);
        assert.deepEqual(await results(page), ZERO_RESULTS);
      });
    });
  }

  for (const key of ['Enter', 'Space']) {
    it(`presses the focused button with ${key}`, async () => {
      await withPage(session.browser, session.url(), {}, async (page) => {
        await typeFigures(page);
        await focusButton(page, 'btn2');
        await page.keyboard.press(key);
        await settle(page);
        assert.deepEqual(await results(page), WORKED_RESULTS);

        await focusButton(page, 'btn3');
        await page.keyboard.press(key);
        await settle(page);
        assert.deepEqual(await values(page), { ...WORKED_EXAMPLE, ...Object.fromEntries(
          Object.keys(WORKED_EXAMPLE).filter((id) => id !== 'edt1' && id !== 'edt2').map((id) => [id, '0'])) });
        await expectFocus(page, 'btn3');
      });
    });
  }

  it('presses nothing with Enter in a field, nor with Escape anywhere', async () => {
    await withPage(session.browser, session.url(), {}, async (page) => {
      await typeFigures(page);
      await page.keyboard.press('Enter');
      await page.keyboard.press('Escape');
      await expectFocus(page, 'edt12');
      await focusButton(page, 'btn2');
      await page.keyboard.press('Escape');
      await settle(page);
      assert.equal(await focusedId(page), 'btn2');
      assert.deepEqual(await values(page), WORKED_EXAMPLE);
      assert.deepEqual(await results(page), ZERO_RESULTS);
    });
  });
});

// A 360 by 740 phone with a touch screen: the window scaled to the width, used by taps.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { PHONE, withPage } from './lib/browser.mjs';
import { pageSession } from './lib/page_session.mjs';
import {
  FIELD_IDS, WORKED_EXAMPLE, WORKED_RESULTS, results, selection, settle,
} from './lib/calculator.mjs';
import { screenshot } from './lib/paths.mjs';

// Places and sizes in the 758 by 476 window, as left, top, width, height.
const PLACES = {
  edt1: [90, 21, 57, 19], edt3: [105, 154, 57, 19], edt12: [656, 129, 57, 19],
  btn1: [152, 440, 212, 25], btn2: [392, 409, 258, 56], btn3: [151, 409, 213, 25],
  lbl17: [101, 253, 144, 25], lbl29: [461, 306, 229, 36],
};

async function boxes(page) {
  return Object.fromEntries(await Promise.all(Object.keys(PLACES).map(async (id) => {
    const { x, y, width, height } = await (await page.$(`#${id}`)).boundingBox();
    return [id, [x, y, width, height]];
  })));
}

async function tap(page, id) {
  const box = await (await page.$(`#${id}`)).boundingBox();
  await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
}

describe('a phone', () => {
  const session = pageSession();

  it('shows the whole window scaled to its width, with no horizontal scrolling', async () => {
    await withPage(session.browser, session.url(), { viewport: PHONE }, async (page) => {
      const { scrollWidth, innerWidth } = await page.evaluate(() => ({
        scrollWidth: document.documentElement.scrollWidth, innerWidth: window.innerWidth,
      }));
      assert.equal(innerWidth, PHONE.width, 'the page does not lay out at the phone width');
      assert.ok(scrollWidth <= PHONE.width, `the page is ${scrollWidth} pixels wide`);
      // Every control keeps its place relative to edt1, scaled by one factor.
      const shown = await boxes(page);
      const scale = PHONE.width / 758;
      const [left, top] = shown.edt1.map((value, index) => value - PLACES.edt1[index] * scale);
      for (const [id, place] of Object.entries(PLACES)) {
        const expected = [left + place[0] * scale, top + place[1] * scale, place[2] * scale, place[3] * scale];
        shown[id].forEach((value, index) => assert.ok(Math.abs(value - expected[index]) <= 1.5,
          `${id} at ${shown[id].map(Math.round)}, expected ${expected.map(Math.round)}`));
      }
      assert.ok(left >= -0.5 && left + 758 * scale <= PHONE.width + 0.5, `the window starts at ${left}`);
      await screenshot(page, 'phone-start');
    });
  });

  it('selects a field\'s text on a tap and calculates on a tap of the button', async () => {
    await withPage(session.browser, session.url(), { viewport: PHONE }, async (page) => {
      for (const id of FIELD_IDS) {
        await tap(page, id);
        assert.deepEqual(await selection(page, id), [0, 1], `a tap into ${id} leaves "0" unselected`);
        await page.keyboard.type(WORKED_EXAMPLE[id], { delay: 5 });
      }
      await tap(page, 'edt3');
      assert.deepEqual(await selection(page, 'edt3'), [0, 4], 'a second tap into edt3');
      await tap(page, 'btn2');
      await settle(page);
      assert.deepEqual(await results(page), WORKED_RESULTS);
      await screenshot(page, 'phone-results');
    });
  });
});

// Phones with touch screens get one column, with the results and the buttons in a bar at the
// bottom: the worked example and an error entered by taps, the answer on the screen, the sizes
// of what is drawn, the bar's share of the screen and its buttons, Enter moving through the
// fields, turning the phone, no F6 hint, and the window kept at 1:1 wherever it fits.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { withPage } from './lib/browser.mjs';
import { pageSession } from './lib/page_session.mjs';
import {
  CRITICAL_HIT_MESSAGE, FIELD_IDS, RESULTS, TAB_ORDER, WORKED_EXAMPLE, WORKED_RESULTS, focusedId, results,
  selection, settle, values, waitForDialog, waitForNoDialog,
} from './lib/calculator.mjs';
import { screenshot } from './lib/paths.mjs';
import {
  PHONES, PHONE_360, PHONE_360_TURNED, measure, screenBoxes, sizeName, sizeProblems, tap,
} from './lib/phone.mjs';

const RESULT_CAPTIONS = ['lbl26', 'lbl27', 'lbl20', 'lbl28'];

// Wholly on the screen, without scrolling.
async function offScreen(page, ids) {
  const { width, height } = await page.evaluate(() => ({ width: innerWidth, height: innerHeight }));
  const boxes = await screenBoxes(page, ids);
  return ids.filter((id) => {
    const box = boxes[id];
    return box.top < 0 || box.left < 0 || box.bottom > height || box.right > width || box.bottom <= box.top;
  });
}

async function expectSizes(page, state) {
  assert.deepEqual(sizeProblems(await measure(page)), [], `with ${state}`);
}

describe('a phone', () => {
  const session = pageSession();

  for (const viewport of PHONES) {
    const size = sizeName(viewport);
    it(`at ${size}: the worked example and an error by taps, the answer on the screen, every target and text large enough`, async () => {
      await withPage(session.browser, session.url(), { viewport }, async (page) => {
        await expectSizes(page, 'the start page');
        await screenshot(page, `phone-${size}-start`);
        for (const id of FIELD_IDS) {
          await tap(page, id);
          assert.deepEqual(await selection(page, id), [0, 1], `a tap into ${id} leaves "0" unselected`);
          await page.keyboard.type(WORKED_EXAMPLE[id], { delay: 5 });
        }
        await tap(page, 'edt3');
        assert.deepEqual(await selection(page, 'edt3'), [0, 4], 'a second tap into edt3');
        await tap(page, 'btn2');
        assert.deepEqual(await results(page), WORKED_RESULTS);
        assert.deepEqual(await offScreen(page, [...RESULTS, ...RESULT_CAPTIONS]), [], 'off the screen after "계산"');
        await expectSizes(page, 'the results');
        await screenshot(page, `phone-${size}-results`);

        // A critical hit chance that is no number: the plain dialog, dismissed by a tap.
        await tap(page, 'edt9');
        await page.keyboard.type('abc', { delay: 5 });
        await tap(page, 'btn2');
        const dialog = await waitForDialog(page);
        assert.match(dialog.text, new RegExp(CRITICAL_HIT_MESSAGE.replace(/[.~]/g, '\\$&')));
        await expectSizes(page, 'the dialog open');
        await screenshot(page, `phone-${size}-dialog`);
        await tap(page, 'messageOk');
        await waitForNoDialog(page);
        assert.equal(await focusedId(page), 'btn2');
      });
    });
  }

  for (const viewport of [PHONES[1], PHONES[2]]) {
    it(`at ${sizeName(viewport)}: keeps the bar with results to a fifth of the screen, "계산" its largest button, each reset 12 pixels from it`, async () => {
      await withPage(session.browser, session.url(), { viewport }, async (page) => {
        await tap(page, FIELD_IDS[0]);
        for (const [index, id] of FIELD_IDS.entries()) {
          if (index) await page.keyboard.press('Enter');
          await page.keyboard.type(WORKED_EXAMPLE[id], { delay: 5 });
        }
        await tap(page, 'btn2');
        assert.deepEqual(await results(page), WORKED_RESULTS);
        assert.deepEqual(await offScreen(page, [...RESULTS, ...RESULT_CAPTIONS, 'btn2']), []);
        const { bar, screen } = await page.evaluate(() => {
          const { top, bottom } = document.querySelector('.bar').getBoundingClientRect();
          return { bar: bottom - top, screen: innerHeight };
        });
        assert.ok(bar <= 0.2 * screen, `the bar is ${bar} of ${screen} pixels`);
        const boxes = await screenBoxes(page, ['btn2', 'btn3', 'btn1']);
        const size = ({ left, right, top, bottom }) => ({ width: right - left, height: bottom - top });
        const calculate = size(boxes.btn2);
        for (const reset of ['btn3', 'btn1']) {
          const other = size(boxes[reset]);
          assert.ok(calculate.width >= other.width && calculate.height >= other.height
            && calculate.width * calculate.height > other.width * other.height,
          `"계산" is ${JSON.stringify(calculate)}, ${reset} ${JSON.stringify(other)}`);
          const [a, b] = [boxes.btn2, boxes[reset]];
          const apart = Math.max(b.left - a.right, a.left - b.right, b.top - a.bottom, a.top - b.bottom);
          assert.ok(apart >= 12, `${reset} stands ${apart} pixels from "계산"`);
        }
      });
    });
  }

  it('tells of F6 only where a keyboard is likely: not on a touch screen', async () => {
    const hintShown = (page) => page.$eval('#planner-keys', (hint) => hint.getClientRects().length > 0);
    await withPage(session.browser, session.url(), { viewport: PHONE_360 }, async (page) => {
      assert.equal(await hintShown(page), false);
    });
    await withPage(session.browser, session.url(), { viewport: { width: 1280, height: 800 } }, async (page) => {
      assert.equal(await hintShown(page), true);
    });
  });

  it('shows a result as long as a calculation can make it in the bar at 320 pixels without cutting it', async () => {
    await withPage(session.browser, session.url(), { viewport: PHONES[0] }, async (page) => {
      // Figures that make the longest results a calculation writes without an error: three of
      // fifteen digits and one in the exponent form.
      const largest = { edt1: '99999', edt2: '99999', edt4: '99999', edt5: '99999', edt3: '99999',
        edt6: '9999', edt9: '100', edt10: '9999', edt7: '999', edt8: '999', edt11: '999', edt12: '999' };
      for (const id of FIELD_IDS) {
        await tap(page, id);
        await page.keyboard.type(largest[id]);
      }
      await tap(page, 'btn2');
      const shown = await results(page);
      assert.deepEqual(shown, { lbl17: '291721640934751', lbl18: '291721640934751', lbl21: '291721640934751',
        lbl29: '2.94609685180006E16' });
      assert.deepEqual(await offScreen(page, [...RESULTS, ...RESULT_CAPTIONS]), []);
      // Nothing of a result is cut off: its text is no wider than its box.
      const cut = await page.evaluate((ids) => ids.filter((id) => {
        const element = document.getElementById(id);
        return element.scrollWidth > element.clientWidth;
      }), RESULTS);
      assert.deepEqual(cut, [], `cut results: ${JSON.stringify(shown)}`);
      await expectSizes(page, 'the largest results');
      await screenshot(page, 'phone-320x568-largest');
    });
  });

  it('moves with Enter to the next field, its text selected, and from the last to "계산", each clear of the bar', async () => {
    await withPage(session.browser, session.url(), { viewport: PHONES[0] }, async (page) => {
      const hints = await page.$$eval('#form input', (fields) => fields.map((field) => field.enterKeyHint));
      assert.deepEqual(hints, Array(FIELD_IDS.length).fill('next'));
      for (const [index, id] of TAB_ORDER.entries()) {
        if (index) await page.keyboard.press('Enter');
        await settle(page);
        assert.equal(await focusedId(page), id, `Enter number ${index}`);
        if (id.startsWith('edt')) {
          const text = await page.$eval(`#${id}`, (field) => field.value);
          assert.deepEqual(await selection(page, id), [0, text.length], `${id}'s text`);
        }
        // The focused control is wholly on the screen, and a field wholly above the bar.
        const clear = await page.evaluate((focused) => {
          const box = document.getElementById(focused).getBoundingClientRect();
          const bar = document.querySelector('.bar').getBoundingClientRect();
          return box.top >= 0 && box.bottom <= (focused.startsWith('edt') ? bar.top : innerHeight);
        }, id);
        assert.ok(clear, `${id} is covered or off the screen`);
      }
    });
  });

  it('keeps the texts, results, focus, selection and an open dialog when turned to 740x360 and back', async () => {
    await withPage(session.browser, session.url(), { viewport: PHONE_360 }, async (page) => {
      for (const id of FIELD_IDS) {
        await tap(page, id);
        await page.keyboard.type(WORKED_EXAMPLE[id], { delay: 5 });
      }
      await tap(page, 'btn2');
      await tap(page, 'edt3');
      await page.$eval('#edt3', (field) => field.setSelectionRange(1, 3));
      const typed = await values(page);
      for (const viewport of [PHONE_360_TURNED, PHONE_360]) {
        await page.setViewport(viewport);
        await settle(page);
        assert.equal(await focusedId(page), 'edt3', `turned to ${sizeName(viewport)}`);
        assert.deepEqual(await selection(page, 'edt3'), [1, 3]);
        assert.deepEqual(await values(page), typed);
        assert.deepEqual(await results(page), WORKED_RESULTS);
        assert.deepEqual(sizeProblems(await measure(page)), [], `at ${sizeName(viewport)}`);
      }
      // An empty field: the error dialog, open across two turns.
      await tap(page, 'edt1');
      await page.keyboard.press('Backspace');
      await tap(page, 'btn2');
      const opened = await waitForDialog(page);
      for (const viewport of [PHONE_360_TURNED, PHONE_360]) {
        await page.setViewport(viewport);
        await settle(page);
        const dialog = await waitForDialog(page);
        assert.deepEqual({ text: dialog.text, focused: dialog.focusedButton, open: dialog.openDialogs },
          { text: opened.text, focused: 'OK', open: 1 }, `turned to ${sizeName(viewport)}`);
        if (viewport === PHONE_360_TURNED) await screenshot(page, 'phone-740x360-dialog');
      }
      await tap(page, 'errorOk');
      await waitForNoDialog(page);
      assert.equal(await focusedId(page), 'btn2');
    });
  });

  it('keeps every target and text within the safe area of a phone turned with its notch to the side', async () => {
    await withPage(session.browser, session.url(), { viewport: PHONE_360_TURNED }, async (page) => {
      const insets = { top: 0, left: 44, right: 44, bottom: 21 };
      const cdp = await page.createCDPSession();
      await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets });
      await settle(page);
      const outside = await page.evaluate(({ top, left, right, bottom }) => {
        const seen = [...document.querySelectorAll('#form :is(.label, .field, .button)')]
          .filter((element) => element.getBoundingClientRect().height > 0);
        return seen.filter((element) => {
          const box = element.getBoundingClientRect();
          const inBar = element.closest('.bar');
          return box.left < left || box.right > innerWidth - right
            || (inBar && (box.bottom > innerHeight - bottom || box.top < top));
        }).map((element) => element.id);
      }, insets);
      assert.deepEqual(outside, []);
    });
  });

  it('keeps the bar to the answer and "계산" while an on-screen keyboard takes the lower screen', async () => {
    await withPage(session.browser, session.url(), { viewport: PHONE_360 }, async (page) => {
      const shownInBar = () => page.$$eval('.bar .result, .bar .button', (elements) =>
        elements.filter((element) => element.getBoundingClientRect().height > 0).map((element) => element.id));
      assert.deepEqual(await shownInBar(), ['lbl17', 'lbl18', 'lbl21', 'lbl29', 'btn2', 'btn3', 'btn1']);
      // What an on-screen keyboard does to the page: the visible height shrinks under a focused field.
      await page.setViewport({ ...PHONE_360, height: 400 });
      await page.waitForFunction(() => document.documentElement.classList.contains('keyboard-up'));
      assert.deepEqual(await shownInBar(), ['lbl29', 'btn2']);
      assert.deepEqual(sizeProblems(await measure(page)), []);
      await page.setViewport(PHONE_360);
      await page.waitForFunction(() => !document.documentElement.classList.contains('keyboard-up'));
      assert.deepEqual(await shownInBar(), ['lbl17', 'lbl18', 'lbl21', 'lbl29', 'btn2', 'btn3', 'btn1']);
    });
  });
});

// The window's places in the 758 by 476 client area, as left, top, width, height.
const PLACES = {
  aimg1: [0, 0, 758, 476],
  edt1: [90, 21, 57, 19], edt2: [167, 21, 57, 19], edt3: [105, 154, 57, 19], edt9: [368, 50, 57, 19],
  edt12: [656, 129, 57, 19],
  btn1: [152, 440, 212, 25], btn2: [392, 409, 258, 56], btn3: [151, 409, 213, 25],
  lbl17: [101, 253, 144, 25], lbl29: [461, 306, 229, 36],
};

describe('a wide screen', () => {
  const session = pageSession();

  it('shows the window at 1:1 at 1280x800 with a mouse, and one column with a touch screen', async () => {
    const screen = { width: 1280, height: 800 };
    await withPage(session.browser, session.url(), { viewport: screen }, async (page) => {
      const boxes = await page.evaluate((ids) => Object.fromEntries(ids.map((id) => {
        const { x, y, width, height } = document.getElementById(id).getBoundingClientRect();
        return [id, [x, y, width, height]];
      })), Object.keys(PLACES));
      // As high on the screen as a window centred on it, wholly on it beside the planner, every
      // control at its place in it.
      const [left, top] = await page.$eval('#form', (form) => {
        const { x, y } = form.getBoundingClientRect();
        return [x, y];
      });
      assert.equal(top, (screen.height - 476) / 2);
      assert.ok(left >= 0 && left + 758 <= screen.width, `the window's left edge at ${left}`);
      for (const [id, [x, y, width, height]] of Object.entries(PLACES)) {
        assert.deepEqual(boxes[id].map((value) => Math.round(value * 2) / 2), [left + x, top + y, width, height], id);
      }
      const hints = await page.$$eval('input', (fields) => fields.filter((field) => field.hasAttribute('enterkeyhint')).length);
      assert.equal(hints, 0, 'fields say Enter moves on in the window');
      assert.deepEqual(sizeProblems(await measure(page)).filter((problem) => problem.includes('wide')), []);
      await screenshot(page, 'desktop-1280x800');
    });
    await withPage(session.browser, session.url(), { viewport: { ...screen, hasTouch: true, isMobile: true } }, async (page) => {
      assert.equal(await page.$eval('#aimg1', (picture) => picture.getBoundingClientRect().width), 0,
        'the window\'s picture is shown on a touch screen');
      assert.deepEqual(sizeProblems(await measure(page)), []);
    });
  });
});

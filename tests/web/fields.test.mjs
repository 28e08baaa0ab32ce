// The fields: typing and pasting limits, the whole text selected on a click, and both resets.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { withPage } from './lib/browser.mjs';
import { pageSession } from './lib/page_session.mjs';
import {
  FIELDS, FIELD_IDS, WORKED_EXAMPLE, WORKED_RESULTS, allowClipboard, calculate, click, expectFocus,
  openDialog, pasteInto, results, selection, settle, typeFigures, typeInto, valueOf, values,
  waitForNoDialog,
} from './lib/calculator.mjs';

const MILLION = 10 ** 6;

describe('the fields', () => {
  const session = pageSession();

  it('take typed characters up to their limits, digits only but in edt9', async () => {
    await withPage(session.browser, session.url(), {}, async (page) => {
      for (const { id, maxLength, digitsOnly } of FIELDS) {
        await typeInto(page, id, '1234567'.slice(0, maxLength));
        await page.keyboard.type('8-.aE', { delay: 5 });
        assert.equal(await valueOf(page, id), '1234567'.slice(0, maxLength), `${id} after typing past its limit`);
        await typeInto(page, id, '-.,aE');
        assert.equal(await valueOf(page, id), digitsOnly ? '1234567'.slice(0, maxLength) : '-.,aE',
          `${id} after typing non-digits over its selected text`);
      }
    });
  });

  it('say which keyboard a phone shows and centre their text', async () => {
    await withPage(session.browser, session.url(), {}, async (page) => {
      for (const { id, digitsOnly } of FIELDS) {
        const { inputMode, align, tag } = await page.$eval(`#${id}`, (field) => ({
          inputMode: field.inputMode, align: getComputedStyle(field).textAlign, tag: field.tagName,
        }));
        assert.equal(tag, 'INPUT', id);
        assert.equal(inputMode, digitsOnly ? 'numeric' : 'decimal', id);
        assert.equal(align, 'center', id);
      }
    });
  });

  // An input method's text cannot be refused while it is composed: a digits-only field takes it
  // back at the end, and what follows the field's text (build B, the link) follows it back.
  it('take back a composed non-digit where digits only are taken, the planner\'s fields too', async () => {
    await withPage(session.browser, session.url(), {}, async (page) => {
      const ime = await page.createCDPSession();
      await calculate(page);  // B is compared, and so calculated, once the window has calculated
      for (const [id, kept] of [['edt3', '12'], ['edt9', '12가'], ['b-edt3', '12'], ['b-edt9', '12가']]) {
        await typeInto(page, id, '12');
        await ime.send('Input.imeSetComposition', { text: '가', selectionStart: 1, selectionEnd: 1 });
        await ime.send('Input.insertText', { text: '가' });
        await page.waitForFunction((field, text) => document.getElementById(field).value === text, {}, id, kept);
        const [build, number] = id.match(/^(b-)?edt(\d+)$/).slice(1);
        const linked = await page.$eval('#share-link', (anchor, side) =>
          new URLSearchParams(anchor.hash.slice(1)).get(side).split(','), build ? 'b' : 'a');
        assert.equal(linked[number - 1], kept, `${id} as the link carries it`);
      }
      assert.notEqual(await page.$eval('#b-error', (error) => error.textContent), '',
        'B calculated with its chance as composed');
      await typeInto(page, 'b-edt9', '30');
      await typeInto(page, 'b-edt3', '12');
      await ime.send('Input.imeSetComposition', { text: '가', selectionStart: 1, selectionEnd: 1 });
      await ime.send('Input.insertText', { text: '가' });
      await page.waitForFunction(() => document.getElementById('b-edt3').value === '12');
      assert.equal(await page.$eval('#b-error', (error) => error.textContent), '',
        'B calculated again once its main stat was taken back');
    });
  });

  it('take pasted text unfiltered, cut at their limits', async () => {
    await withPage(session.browser, session.url(), {}, async (page, { context }) => {
      await allowClipboard(context, session.server.origin);
      for (const { id, maxLength } of FIELDS) {
        await pasteInto(page, id, '-1.5e3abcdef');
        assert.equal(await valueOf(page, id), '-1.5e3abcdef'.slice(0, maxLength), id);
      }
    });
  });

  for (const [id, pasted] of [['edt3', '7'.repeat(MILLION)], ['edt9', `-${'x9'.repeat(MILLION / 2)}`]]) {
    it(`take a paste of a million characters into ${id} without freezing`, async () => {
      await withPage(session.browser, session.url(), {}, async (page, { context }) => {
        await allowClipboard(context, session.server.origin);
        await typeFigures(page);
        const { maxLength } = FIELDS.find((field) => field.id === id);
        await pasteInto(page, id, pasted);
        assert.equal(await valueOf(page, id), pasted.slice(0, maxLength));
        // The page still answers and calculates.
        await typeInto(page, id, WORKED_EXAMPLE[id]);
        await calculate(page);
        await settle(page);
        assert.deepEqual(await results(page), WORKED_RESULTS);
      });
    });
  }

  it('take odd pasted texts into the calculation without a script error', async () => {
    const odd = ['\u0000', '😀😀😀', '1e308', '-0', 'NaN', 'Infinity', ' 7 ', '0x1F', '١٢٣', '1,5', '1.5.5',
      '+5', '.5', '5.', '1e-400', '\u202E12', '５'];
    await withPage(session.browser, session.url(), {}, async (page, { context }) => {
      await allowClipboard(context, session.server.origin);
      await typeFigures(page);
      for (const text of odd) {
        for (const id of ['edt1', 'edt9']) {
          await pasteInto(page, id, text);
          await calculate(page);
          // Whatever the text, either results or one of the two dialogs, which Enter dismisses.
          if (await openDialog(page)) {
            await page.keyboard.press('Enter');
            await waitForNoDialog(page);
          }
          await typeInto(page, id, WORKED_EXAMPLE[id]);
        }
      }
      await calculate(page);
      await settle(page);
      assert.deepEqual(await results(page), WORKED_RESULTS);
    });
  });

  it('select their whole text on a click anywhere in them, focused or not', async () => {
    await withPage(session.browser, session.url(), {}, async (page) => {
      await typeInto(page, 'edt3', '1234');
      const box = await (await page.$('#edt3')).boundingBox();
      for (const x of [box.x + 3, box.x + box.width / 2, box.x + box.width - 3]) {
        await click(page, '#edt1');
        await page.mouse.click(x, box.y + box.height / 2);
        assert.deepEqual(await selection(page, 'edt3'), [0, 4], `click at ${x - box.x} into edt3`);
        // Clicked again while it has the focus, after the caret was moved.
        await page.keyboard.press('ArrowLeft');
        await page.mouse.click(x, box.y + box.height / 2);
        assert.deepEqual(await selection(page, 'edt3'), [0, 4], `second click at ${x - box.x}`);
      }
      await page.keyboard.type('5');
      assert.equal(await valueOf(page, 'edt3'), '5');
    });
  });

  it('keep their own drag selection when the button is released outside', async () => {
    await withPage(session.browser, session.url(), {}, async (page) => {
      await typeInto(page, 'edt3', '123456');
      const box = await (await page.$('#edt3')).boundingBox();
      const middle = box.y + box.height / 2;
      await page.mouse.click(box.x + box.width / 2, middle);
      await settle(page);
      // Home ends the whole selection, so the press below starts a new one instead of dragging
      // the selected text; it goes from the middle of the text to well right of the field.
      await page.keyboard.press('Home');
      await page.mouse.move(box.x + box.width / 2, middle);
      await page.mouse.down();
      await page.mouse.move(box.x + box.width + 40, middle, { steps: 5 });
      await page.mouse.up();
      const [start, end] = await selection(page, 'edt3');
      assert.equal(end, 6);
      assert.ok(start > 0 && start < 6, `selection ${start}..${end} is not the drag's own`);
    });
  });

  it('are reset to "0" by the reset buttons, which leave the results alone', async () => {
    await withPage(session.browser, session.url(), {}, async (page) => {
      await typeFigures(page);
      await calculate(page);
      await settle(page);
      await click(page, '#btn3');
      await settle(page);
      await expectFocus(page, 'btn3');
      const allZero = Object.fromEntries(FIELD_IDS.map((id) => [id, '0']));
      assert.deepEqual(await values(page), { ...allZero, edt1: '45', edt2: '52' });
      assert.deepEqual(await results(page), WORKED_RESULTS);

      await typeFigures(page);
      await click(page, '#btn1');
      await settle(page);
      await expectFocus(page, 'btn1');
      assert.deepEqual(await values(page), allZero);
      assert.deepEqual(await results(page), WORKED_RESULTS);
    });
  });
});

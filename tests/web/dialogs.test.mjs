// The error dialog and the plain dialog with the Korean message: their titles, texts, button
// and focus, the ways to dismiss them, and the texts the calculation wrote before it failed.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { withPage } from './lib/browser.mjs';
import { pageSession } from './lib/page_session.mjs';
import {
  click, CRITICAL_HIT_MESSAGE, WORKED_EXAMPLE, WORKED_RESULTS, allowClipboard, calculate, expectFocus,
  focusedId, openDialog, pasteInto, results, settle, typeFigures, typeInto, valueOf, waitForDialog,
  waitForNoDialog,
} from './lib/calculator.mjs';
import { screenshot } from './lib/paths.mjs';

const TITLE = 'Harnvel';
const LARGEST = {
  edt1: '99999', edt2: '99999', edt4: '99999', edt5: '99999', edt3: '999999', edt6: '99999',
  edt9: '30', edt10: '99999', edt7: '9999', edt8: '9999', edt11: '9999', edt12: '9999',
};

// Each case starts from the worked example's results, breaks the input as a user can, and says
// which message the error dialog shows and which results stand behind it.
const ERROR_CASES = [
  {
    name: 'an empty edt1',
    input: (page) => typeInto(page, 'edt1', ''),
    message: "'' is not a valid floating point value.",
    results: WORKED_RESULTS,
  },
  {
    name: 'a pasted "9E999" in edt1',
    input: (page) => pasteInto(page, 'edt1', '9E999'),
    message: 'Floating point overflow.',
    results: WORKED_RESULTS,
  },
  {
    name: 'every digit field at its largest',
    input: (page) => typeFigures(page, LARGEST),
    message: 'Invalid floating point operation.',
    results: WORKED_RESULTS,
  },
  {
    name: 'the low ends 0 and every other digit field at its largest',
    input: (page) => typeFigures(page, { ...LARGEST, edt1: '0', edt4: '0' }),
    message: 'Invalid floating point operation.',
    results: { ...WORKED_RESULTS, lbl17: '0' },
  },
];

function assertDialog(dialog, message) {
  assert.ok(dialog, 'no dialog is open');
  assert.ok(dialog.modal, 'the dialog is not modal');
  assert.equal(dialog.openDialogs, 1);
  assert.equal(dialog.name, TITLE, 'the dialog is not named by its title');
  assert.ok(dialog.text.includes(TITLE), `the title is not shown: ${JSON.stringify(dialog.text)}`);
  assert.ok(dialog.text.includes(message), `${JSON.stringify(dialog.text)} lacks ${JSON.stringify(message)}`);
  assert.ok(!dialog.text.includes(`${message}.`), 'a second full stop was added');
  assert.equal(dialog.description, message, 'the dialog is not described by its message');
  assert.deepEqual(dialog.buttons, ['OK']);
  assert.equal(dialog.focusedButton, 'OK');
}

describe('the dialogs', () => {
  const session = pageSession();

  for (const { name, input, message, results: expected } of ERROR_CASES) {
    it(`shows the error dialog for ${name} and keeps the texts written before`, async () => {
      await withPage(session.browser, session.url(), {}, async (page, { context }) => {
        await allowClipboard(context, session.server.origin);
        await typeFigures(page);
        await calculate(page);
        await settle(page);
        assert.deepEqual(await results(page), WORKED_RESULTS);
        await input(page);
        await calculate(page);
        assertDialog(await waitForDialog(page), message);
        assert.deepEqual(await results(page), expected);
        if (name === 'an empty edt1') await screenshot(page, 'dialog-error');
        await page.keyboard.press('Enter');
        await waitForNoDialog(page);
        await expectFocus(page, 'btn2');
        assert.deepEqual(await results(page), expected);
      });
    });
  }

  for (const key of ['Enter', 'Space', 'Escape']) {
    it(`is dismissed by ${key}, gives the focus back and the page carries on`, async () => {
      await withPage(session.browser, session.url(), {}, async (page) => {
        await typeInto(page, 'edt6', '');
        // Opened from the keyboard: Tab from the last field to the calculate button, then Enter.
        await click(page, '#edt12');
        await page.keyboard.press('Tab');
        await expectFocus(page, 'btn2');
        await page.keyboard.press('Enter');
        assertDialog(await waitForDialog(page), "'' is not a valid floating point value.");
        await page.keyboard.press(key);
        await waitForNoDialog(page);
        await settle(page);
        assert.equal(await openDialog(page), null, 'another dialog followed');
        await expectFocus(page, 'btn2');
        await typeFigures(page);
        await calculate(page);
        await settle(page);
        assert.deepEqual(await results(page), WORKED_RESULTS);
      });
    });
  }

  it('shows the Korean message for a critical hit chance that is not a number', async () => {
    await withPage(session.browser, session.url(), {}, async (page) => {
      await typeFigures(page, { ...WORKED_EXAMPLE, edt9: 'abc' });
      await calculate(page);
      assertDialog(await waitForDialog(page), CRITICAL_HIT_MESSAGE);
      // Behind the dialog the window already shows what the calculation wrote.
      assert.deepEqual(await results(page), { ...WORKED_RESULTS, lbl29: '0' });
      await screenshot(page, 'dialog-message');
      await page.keyboard.press('Space');
      await waitForNoDialog(page);
      await settle(page);
      assert.equal(await openDialog(page), null, 'another dialog followed');
      assert.equal(await focusedId(page), 'btn2');
      assert.equal(await valueOf(page, 'edt9'), 'abc');
      assert.deepEqual(await results(page), { ...WORKED_RESULTS, lbl29: '0' });
    });
  });

  it('shows the Korean message after clamping the chance when the bonus is empty', async () => {
    await withPage(session.browser, session.url(), {}, async (page) => {
      await typeFigures(page);
      await calculate(page);
      await settle(page);
      await typeInto(page, 'edt9', '150');
      await typeInto(page, 'edt10', '');
      await calculate(page);
      assertDialog(await waitForDialog(page), CRITICAL_HIT_MESSAGE);
      assert.equal(await valueOf(page, 'edt9'), '100');
      assert.deepEqual(await results(page), WORKED_RESULTS);
      await page.keyboard.press('Escape');
      await waitForNoDialog(page);
      await expectFocus(page, 'btn2');
    });
  });
});

// The planner beside the window: the worth of one more point after "계산", build B against the
// window, F6 between the two panes and each pane's own Tab cycle, its names, and a phone.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import path from 'node:path';
import { before, describe, it } from 'node:test';
import { PHONE, withPage } from './lib/browser.mjs';
import { pageSession } from './lib/page_session.mjs';
import {
  CRITICAL_HIT_MESSAGE, TAB_ORDER, WORKED_EXAMPLE, WORKED_RESULTS, calculate, click, expectFocus, focusedId,
  results, settle, typeFigures, typeInto, values, waitForDialog, waitForNoDialog,
} from './lib/calculator.mjs';
import { screenshot } from './lib/paths.mjs';
import {
  B_FIELD_IDS, B_RESULTS, DIFFERENCES, NO_FIGURE, WORKED_B, WORTH_ROWS, texts, waitForText, waitForWorth,
} from './lib/planner.mjs';

const AXE = path.join(path.dirname(createRequire(import.meta.url).resolve('axe-core')), 'axe.min.js');

// The worked example's ten rows, worked out by hand: the expected figure 7337.917125 with one
// quantity one higher, its rise, and that rise over the main stat's (2000 → 2001, +0.05 %).
const WORKED_WORTH = {
  edt1: ['7453', '+1.57%', '31.50'], edt4: ['7453', '+1.57%', '31.50'], edt3: ['7341', '+0.05%', '1.00'],
  edt6: ['7367', '+0.40%', '8.00'], edt9: ['7413', '+1.03%', '20.69'], edt10: ['7353', '+0.21%', '4.14'],
  edt7: ['7401', '+0.87%', '17.39'], edt8: ['7399', '+0.83%', '16.67'], edt11: ['7404', '+0.91%', '18.18'],
  edt12: ['7407', '+0.95%', '19.05'],
};

async function worth(page) {
  return page.evaluate((rows) => Object.fromEntries(rows.map((id) => [id,
    ['after', 'rise', 'points'].map((kind) => document.getElementById(`${kind}-${id}`).textContent)])), WORTH_ROWS);
}

async function workedExampleCalculated(page) {
  await typeFigures(page);
  await calculate(page);
  await waitForWorth(page);
}

// Types each of B's figures over its text, as a user would.
async function typeB(page, figures) {
  for (const [id, text] of Object.entries(figures)) await typeInto(page, id, text);
  await settle(page);
}

describe('the planner', () => {
  const session = pageSession();
  let axeSource;
  before(async () => {
    axeSource = await readFile(AXE, 'utf8');
  });

  it('shows what one more point of each quantity is worth after the worked example, the best in words', async () => {
    await withPage(session.browser, session.url(), { viewport: { width: 1280, height: 1000 } }, async (page) => {
      assert.deepEqual(Object.values(await worth(page)).flat().filter((text) => text !== NO_FIGURE), []);
      await workedExampleCalculated(page);
      assert.deepEqual(await worth(page), WORKED_WORTH);
      assert.deepEqual(await results(page), WORKED_RESULTS, 'the window\'s own results changed');
      assert.deepEqual(await values(page), WORKED_EXAMPLE, 'the window\'s texts changed');
      const marks = await page.$$eval('.best-mark', (spans) => spans.map((span) => span.textContent.trim()));
      assert.deepEqual(marks, ['가장 큰 상승', '', '', '', '', '', '', '', '', '']);
      assert.equal(await page.$eval('#worth-summary', (p) => p.textContent), '가장 큰 상승: 무기공격력 +1.57%');
      // The bars to scale: the main stat's 0.05 % against the weapon's 1.5748 %.
      const bars = await page.evaluate(() => Object.fromEntries(['edt1', 'edt3', 'edt6'].map((id) =>
        [id, document.getElementById(`bar-${id}`).getBoundingClientRect().width])));
      assert.ok(bars.edt1 > 50, `the longest bar is ${bars.edt1} px`);
      assert.ok(Math.abs(bars.edt3 / bars.edt1 - 0.05 / 1.5748) < 0.01, JSON.stringify(bars));
      assert.ok(Math.abs(bars.edt6 / bars.edt1 - 0.4 / 1.5748) < 0.01, JSON.stringify(bars));
      await screenshot(page, 'planner-worth');

      // A calculation that fails clears the table.
      await typeInto(page, 'edt9', 'abc');
      await calculate(page);
      await waitForDialog(page);
      await page.keyboard.press('Enter');
      await waitForNoDialog(page);
      await waitForWorth(page, false);
      assert.deepEqual(Object.values(await worth(page)).flat().filter((text) => text !== NO_FIGURE), []);
      assert.equal(await page.$eval('#worth-summary', (p) => p.textContent), '마지막 "계산"이 실패해 표를 비웠습니다.');
    });
  });

  it('calculates build B from the window\'s texts with one figure changed, against the window', async () => {
    await withPage(session.browser, session.url(), { viewport: { width: 1280, height: 1000 } }, async (page) => {
      // Before the first "계산" nothing compares; then B follows the window's texts, so the first
      // comparison is even, not B's zeros against A.
      assert.deepEqual(Object.values(await texts(page, B_RESULTS)), [NO_FIGURE, NO_FIGURE, NO_FIGURE, NO_FIGURE]);
      assert.deepEqual(Object.values(await texts(page, DIFFERENCES)), [NO_FIGURE, NO_FIGURE, NO_FIGURE, NO_FIGURE]);
      await workedExampleCalculated(page);
      assert.deepEqual(await values(page, B_FIELD_IDS), WORKED_B);
      await waitForText(page, 'd-lbl29', '0%');
      assert.deepEqual(Object.values(await texts(page, DIFFERENCES)), ['0%', '0%', '0%', '0%']);
      // The weapon's low end 45 → 50: 55 → 60 for the minimum, the average and the expected
      // figure +3.94 %, the maximum unchanged.
      await typeB(page, { 'b-edt1': '50' });
      await waitForText(page, 'b-lbl29', '7626');
      assert.deepEqual(await texts(page, B_RESULTS), { 'b-lbl17': '4781', 'b-lbl18': '5738', 'b-lbl21': '5259', 'b-lbl29': '7626' });
      assert.deepEqual(await texts(page, DIFFERENCES), { 'd-lbl17': '+9.09%', 'd-lbl18': '0%', 'd-lbl21': '+3.94%', 'd-lbl29': '+3.94%' });
      const marks = await page.$$eval('.better-mark', (spans) => spans.map((span) => span.textContent.trim()));
      assert.deepEqual(marks, ['B가 높음', '같음', 'B가 높음', 'B가 높음']);
      assert.equal(await page.$eval('#compare-summary', (p) => p.textContent), 'B의 기대 평균 데미지: A (창) 대비 +3.94%');
      assert.equal(await page.$eval('#b-error', (p) => p.textContent), '');
      assert.deepEqual(await results(page), WORKED_RESULTS);
      await screenshot(page, 'planner-build-b');

      // B's critical chance 20 % gives less than A's 30 %: a negative rise, marked for A.
      await typeB(page, { 'b-edt9': '20' });
      await waitForText(page, 'mark-lbl29', ' A (창)가 높음');
      assert.match(await page.$eval('#d-lbl29', (d) => d.textContent), /^−\d+\.\d\d%$/);

      // B is the player's now: the window's next calculation leaves it as it is.
      await typeInto(page, 'edt3', '2100');
      await calculate(page);
      await waitForText(page, 'd-lbl17', '+3.90%');  // B's (50 + 10) × 20 against A's (45 + 10) × 21
      assert.equal((await values(page, B_FIELD_IDS))['b-edt1'], '50');
      assert.equal((await values(page, B_FIELD_IDS))['b-edt3'], '2000');
    });
  });

  it('shows B\'s failures under B without a dialog, and never rewrites B\'s texts', async () => {
    await withPage(session.browser, session.url(), {}, async (page) => {
      await workedExampleCalculated(page);
      await click(page, '#b-copy');
      await typeB(page, { 'b-edt9': '150' });
      await waitForText(page, 'b-lbl29', '12651');
      assert.equal(await page.$eval('#b-edt9', (field) => field.value), '150', 'B\'s chance was clamped in its field');

      await typeB(page, { 'b-edt1': '' });
      await waitForText(page, 'b-error', "'' is not a valid floating point value.");
      assert.deepEqual(Object.values(await texts(page, [...B_RESULTS, ...DIFFERENCES])), Array(8).fill(NO_FIGURE));

      await typeB(page, { 'b-edt1': '45', 'b-edt9': 'abc' });
      await waitForText(page, 'b-error', CRITICAL_HIT_MESSAGE);
      assert.deepEqual(await texts(page, B_RESULTS), { 'b-lbl17': '4383', 'b-lbl18': '5738', 'b-lbl21': '5060', 'b-lbl29': NO_FIGURE });
      assert.equal(await page.$('dialog[open]'), null, 'B opened a dialog');

      // Digits only where the window takes digits only; the chance takes any character.
      await typeB(page, { 'b-edt3': '2a0b' });
      assert.equal(await page.$eval('#b-edt3', (field) => field.value), '20');
      await typeB(page, { 'b-edt9': '30' });
      await waitForText(page, 'b-error', '');
    });
  });

  it('puts B\'s texts into the window, whose results wait for "계산"', async () => {
    await withPage(session.browser, session.url(), {}, async (page) => {
      await typeB(page, WORKED_B);
      await click(page, '#b-to-a');
      assert.deepEqual(await values(page), WORKED_EXAMPLE);
      assert.deepEqual(await results(page), { lbl17: '0', lbl18: '0', lbl21: '0', lbl29: '0' });
      await calculate(page);
      assert.deepEqual(await results(page), WORKED_RESULTS);
      await waitForText(page, 'd-lbl29', '0%');
    });
  });

  it('moves between the window and the planner with F6, each with its own Tab cycle', async () => {
    await withPage(session.browser, session.url(), {}, async (page) => {
      await click(page, '#edt3');
      await page.keyboard.press('F6');
      await expectFocus(page, 'step-edt1');
      // The planner's Tab cycle: round its own controls that are shown, never into the window.
      const stops = await page.$$eval('#planner :is(input, select, textarea, button, a[href])',
        (elements) => elements.filter((element) => element.getClientRects().length > 0).map((element) => element.id));
      for (const id of [...stops.slice(1), stops[0]]) {
        await page.keyboard.press('Tab');
        await expectFocus(page, id);
      }
      await page.keyboard.down('Shift');
      await page.keyboard.press('Tab');
      await page.keyboard.up('Shift');
      await expectFocus(page, stops.at(-1));
      // Back to where the focus was in the window, with the field's text selected.
      await page.keyboard.press('F6');
      await expectFocus(page, 'edt3');
      assert.deepEqual(await page.$eval('#edt3', (f) => [f.selectionStart, f.selectionEnd]), [0, 1]);
      await page.keyboard.press('F6');
      await expectFocus(page, stops.at(-1));
      await page.keyboard.press('F6');
      // The window's Tab cycle as before: from "계산" Tab wraps to edt1.
      await click(page, '#edt1');
      for (const id of [...TAB_ORDER.slice(1), TAB_ORDER[0]]) {
        await page.keyboard.press('Tab');
        await expectFocus(page, id);
      }
      assert.equal(await focusedId(page), 'edt1');
    });
  });

  it('names every field and figure and announces one summary line per section politely', async () => {
    await withPage(session.browser, session.url(), {}, async (page) => {
      await workedExampleCalculated(page);
      const snapshot = await page.accessibility.snapshot({ root: await page.$('#planner'), interestingOnly: true });
      assert.equal(snapshot.role, 'region');
      assert.equal(snapshot.name, '업그레이드 계획');
      const names = await page.evaluate(() => [...document.querySelectorAll('#planner input')]
        .filter((field) => !(field.labels?.length || field.getAttribute('aria-label'))).map((field) => field.id));
      assert.deepEqual(names, [], 'fields without a name');
      const live = await page.$$eval('#planner [aria-live]', (regions) => regions.map((region) =>
        `${region.id}:${region.getAttribute('aria-live')}`));
      assert.deepEqual(live, ['planner-stale:polite', 'worth-summary:polite', 'compare-summary:polite',
        'items-status:polite', 'items-message:polite', 'best-summary:polite', 'planner-message:polite']);
      // axe-core over the whole page with the planner filled.
      await click(page, '#b-copy');
      await typeB(page, { 'b-edt3': '2100', 'build-name': '야만 용사' });
      await click(page, '#build-save');
      await page.waitForSelector('[data-build="야만 용사"]');
      await page.evaluate(axeSource);
      const violations = await page.evaluate(async () => {
        const { violations: found } = await window.axe.run(document, { resultTypes: ['violations'] });
        return found.map((violation) => `${violation.id}: ${violation.help}; `
          + violation.nodes.map((node) => node.target.join(' ')).join(', '));
      });
      assert.deepEqual(violations, []);
    });
  });

  it('follows a phone\'s rules on a 320 pixel touch screen: 44 pixel targets, 16 pixel field text, no sideways scrolling', async () => {
    await withPage(session.browser, session.url(), { viewport: { ...PHONE, width: 320, height: 640 } }, async (page) => {
      await workedExampleCalculated(page);
      await click(page, '#b-copy');
      await typeB(page, { 'build-name': '폰' });
      await click(page, '#build-save');
      await page.waitForSelector('[data-build="폰"]');
      const measured = await page.evaluate(() => ({
        scrollWidth: document.documentElement.scrollWidth,
        targets: [...document.querySelectorAll('#planner :is(input, select, button, a)')]
          .filter((element) => element.getClientRects().length > 0).map((element) => {
            const box = element.getBoundingClientRect();
            return { id: element.id || element.className, width: box.width, height: box.height, right: box.right,
              font: parseFloat(getComputedStyle(element).fontSize) };
          }),
      }));
      assert.ok(measured.scrollWidth <= 320, `the page is ${measured.scrollWidth} pixels wide`);
      for (const target of measured.targets) {
        assert.ok(target.width >= 44 && target.height >= 44, `${target.id} is ${target.width} by ${target.height}`);
        assert.ok(target.right <= 320, `${target.id} ends at ${target.right}`);
      }
      for (const field of measured.targets.filter((target) => target.id.startsWith('b-edt') || target.id === 'build-name'))
        assert.ok(field.font >= 16, `${field.id} has ${field.font} pixel text`);
      await page.$eval('#planner', (planner) => planner.scrollIntoView());
      await screenshot(page, 'planner-phone');
    });
  });
});

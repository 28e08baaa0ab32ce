// The planner's answers a player acts on: the worth table in the player's own steps (kept across
// a reload), the line that says the tables are of an older calculation, B − A in whole figures,
// the chart of one row, and kept builds with their figures, their order and undo.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { waitReady, withPage } from './lib/browser.mjs';
import { pageSession } from './lib/page_session.mjs';
import { calculate, click, typeFigures, typeInto } from './lib/calculator.mjs';
import { NO_FIGURE, texts, waitForText, waitForWorth } from './lib/planner.mjs';

const STALE = '창의 값이 마지막 계산과 다릅니다. "계산"을 누르면 표가 바뀝니다.';
const stale = (page) => page.$eval('#planner-stale', (p) => ({ shown: !p.hidden && p.getClientRects().length > 0,
  text: p.textContent }));
const row = (page, id) => texts(page, [`after-${id}`, `rise-${id}`, `points-${id}`]);
const nameBuild = async (page, name) => {
  await page.$eval('#build-name', (field) => { field.value = ''; });
  await typeInto(page, 'build-name', name);
};
const keptNames = (page) => page.$$eval('[data-build]', (items) => items.map((item) => item.dataset.build));
const kept = (page) => page.$$eval('[data-build]', (items) => items.map((item) => [item.dataset.build,
  item.querySelector('.build-lbl29').textContent, item.querySelector('.build-rise').textContent]));

describe('the planner\'s steps, its stale line, B − A and the chart', () => {
  const session = pageSession();

  it('weighs each row by the player\'s step, refuses a step it cannot take, and keeps the steps', async () => {
    await withPage(session.browser, session.url(), { viewport: { width: 1280, height: 1000 } }, async (page) => {
      await typeFigures(page);
      await calculate(page);
      await waitForWorth(page);
      // 100 more main stat: 2000 → 2100, the expected figure 5 % higher, worth 100 points of itself.
      await typeInto(page, 'step-edt3', '100');
      await waitForText(page, 'after-edt3', '7704');
      assert.deepEqual(await row(page, 'edt3'), { 'after-edt3': '7704', 'rise-edt3': '+5.00%', 'points-edt3': '100.00' });
      assert.deepEqual(await row(page, 'edt1'), { 'after-edt1': '7453', 'rise-edt1': '+1.57%', 'points-edt1': '31.50' },
        'the other rows are still weighed in one point of main stat');
      assert.equal(await page.$eval('#worth-summary', (p) => p.textContent), '가장 큰 상승: 주력스텟 수치 +5.00%');

      await typeInto(page, 'step-edt3', '0');
      await waitForText(page, 'steps-message', '주력스텟 수치: 올릴 값은 1 이상이어야 합니다.');
      assert.deepEqual(Object.values(await row(page, 'edt3')), [NO_FIGURE, NO_FIGURE, NO_FIGURE]);
      assert.equal(await page.$eval('#step-edt3', (field) => field.getAttribute('aria-invalid')), '');

      // A chance step may be a fraction, and both steps come back after a reload.
      await typeInto(page, 'step-edt3', '250');
      await typeInto(page, 'step-edt9', '0.5');
      await page.reload({ waitUntil: 'load' });
      await waitReady(page);
      assert.deepEqual(await page.$$eval('#step-edt3, #step-edt9', (fields) => fields.map((field) => field.value)),
        ['250', '0.5']);
    });
  });

  it('says while the window differs from its last calculation, and stops when it is calculated', async () => {
    await withPage(session.browser, session.url(), {}, async (page) => {
      assert.deepEqual(await stale(page), { shown: false, text: '' }, 'before the first "계산"');
      await typeFigures(page);
      assert.equal((await stale(page)).shown, false);
      await calculate(page);
      await waitForWorth(page);
      assert.deepEqual(await stale(page), { shown: false, text: '' });
      await typeInto(page, 'edt3', '2100');
      assert.deepEqual(await stale(page), { shown: true, text: STALE });
      assert.equal(await page.$eval('#lbl29', (label) => label.textContent), '7337', 'the window waits for "계산"');
      await typeInto(page, 'edt3', '2000');
      assert.equal((await stale(page)).shown, false, 'back to what was calculated');
      await click(page, '#btn1');  // 전체 초기화
      assert.deepEqual(await stale(page), { shown: true, text: STALE });
      await calculate(page);
      assert.equal((await stale(page)).shown, false);
    });
  });

  it('shows B − A in whole figures beside the percentages, and draws the chart of the best row', async () => {
    await withPage(session.browser, session.url(), { viewport: { width: 1280, height: 1000 } }, async (page) => {
      await typeFigures(page);
      await calculate(page);
      await waitForWorth(page);
      await waitForText(page, 'dv-lbl29', '0');
      await typeInto(page, 'b-edt1', '50');
      await waitForText(page, 'b-lbl29', '7626');
      assert.deepEqual(await texts(page, ['dv-lbl17', 'dv-lbl18', 'dv-lbl21', 'dv-lbl29']),
        { 'dv-lbl17': '+398', 'dv-lbl18': '0', 'dv-lbl21': '+199', 'dv-lbl29': '+289' });

      // The chart starts at the best row, the weapon's, 0 to 20 steps up from A, with B's curve.
      assert.equal(await page.$eval('#worth-chart-row', (select) => select.value), 'edt1');
      const chart = await page.evaluate(() => ({
        rows: [...document.querySelectorAll('#worth-chart-table tbody tr')].map((tr) =>
          [...tr.cells].map((cell) => cell.textContent)),
        a: document.querySelectorAll('#worth-chart .chart-a polyline').length,
        b: document.querySelectorAll('#worth-chart .chart-b polyline').length,
        marked: document.querySelectorAll('#worth-chart .chart-point').length,
        width: document.getElementById('worth-chart').getBoundingClientRect().width,
      }));
      assert.equal(chart.rows.length, 21);
      assert.deepEqual(chart.rows.slice(0, 3), [['0', '45 ~ 52', '7337'], ['1', '46 ~ 53', '7453'], ['2', '47 ~ 54', '7569']]);
      assert.deepEqual(chart.rows[20], ['20', '65 ~ 72', '9649']);
      assert.deepEqual([chart.a, chart.b, chart.marked], [1, 1, 1]);
      assert.ok(chart.width > 200, `the chart is ${chart.width} px wide`);

      await page.select('#worth-chart-row', 'edt9');
      await page.waitForFunction(() => document.querySelector('#worth-chart-table tbody tr')?.cells[1].textContent === '30');
      // A chance above 100 is clamped: the curve ends flat at 100 %.
      const last = await page.$eval('#worth-chart-table tbody tr:last-child', (tr) => tr.cells[1].textContent);
      assert.equal(last, '50');
    });
  });

  it('shows each kept build\'s figure and rise, orders them by figure, and undoes a replace and a delete', async () => {
    await withPage(session.browser, session.url(), {}, async (page) => {
      await typeFigures(page);
      await calculate(page);
      await waitForWorth(page);
      await typeInto(page, 'edt1', '50');
      await nameBuild(page, 'better');
      await click(page, '#build-save');
      await typeInto(page, 'edt1', '45');
      await nameBuild(page, 'now');
      await click(page, '#build-save');
      await waitForText(page, 'planner-message', "'now' 빌드를 저장했습니다.");
      assert.deepEqual(await kept(page), [['now', '7337', '0%'], ['better', '7626', '+3.94%']], 'newest first');
      await page.select('#builds-order', 'figure');
      assert.deepEqual(await keptNames(page), ['better', 'now']);
      await page.select('#builds-order', 'age');

      // Saved again under "now": replaced, said so, and the old one can come back.
      await typeInto(page, 'edt1', '40');
      await nameBuild(page, 'now');
      await click(page, '#build-save');
      await waitForText(page, 'planner-message', "'now' 빌드를 새 값으로 바꿨습니다.");
      assert.equal(await page.$eval('#build-undo', (button) => button.hidden), false);
      assert.equal((await kept(page)).find(([name]) => name === 'now')[1], '7049');
      await click(page, '#build-undo');
      await page.waitForFunction(() => document.querySelector('[data-build="now"] .build-lbl29')?.textContent === '7337');
      assert.equal(await page.$eval('#build-undo', (button) => button.hidden), true, 'an undo is not undone');

      await click(page, '[data-build="better"] .delete');
      await waitForText(page, 'planner-message', "'better' 빌드를 지웠습니다.");
      await click(page, '#build-undo');
      await page.waitForFunction(() => document.querySelectorAll('[data-build]').length === 2);
      assert.deepEqual(await keptNames(page), ['now', 'better'], 'back in its place by age');
    });
  });
});

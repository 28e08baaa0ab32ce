// The planner's sections as the page writes them from the planner's table, before its script
// has written a figure: each row's step and B's fields as the window's fields of that row take
// them, B's units as the window shows them, the new parts' texts and names, the places the
// script fills, and the status line of a link above the window, on a phone's screen.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { DESKTOP, withPage } from './lib/browser.mjs';
import { pageSession } from './lib/page_session.mjs';
import { FIELDS } from './lib/calculator.mjs';
import { PHONE_360, screenBoxes } from './lib/phone.mjs';
import { NO_FIGURE, WORTH_ROWS } from './lib/planner.mjs';

// Written out here a second time, so that a slip in the table or in the window's column shows.
const CAPTIONS = {
  edt1: '무기공격력', edt4: '추가 피해', edt3: '주력스텟 수치', edt6: '스킬 공격력', edt9: '극대화 확률',
  edt10: '극대화 피해 보너스', edt7: '스킬 피해 증가', edt8: '속성 피해 증가', edt11: '정예 추가 피해',
  edt12: '종족 피해 증가',
};
const RANGE_ENDS = { edt1: 'edt2', edt4: 'edt5' };
const PERCENT_ROWS = ['edt6', 'edt9', 'edt10', 'edt7', 'edt8', 'edt11', 'edt12'];
const RESULTS = ['lbl17', 'lbl18', 'lbl21', 'lbl29'];
const LINK_OPENED = '링크의 빌드를 넣고 계산했습니다.';

describe('the planner\'s sections', () => {
  const session = pageSession();

  it('gives each worth row a step and B a field that take what the window\'s field of the row takes', async () => {
    await withPage(session.browser, session.url(), {}, async (page) => {
      const rows = await page.evaluate((ids, ends) => ids.map((id) => {
        const keys = (field) => ({ maxLength: field.maxLength, digits: field.hasAttribute('data-digits'),
          inputMode: field.inputMode });
        const row = document.getElementById(id).closest('.row');
        const step = document.getElementById(`step-${id}`);
        const bFields = [id, ends[id]].filter(Boolean).map((name) => document.getElementById(`b-${name}`));
        return {
          id,
          windowCaption: row.querySelector('.row-caption').textContent,
          windowUnit: row.querySelector('.unit')?.textContent ?? '',
          plannerCaption: document.querySelector(`#worth-${id} th`).firstChild.textContent,
          step: { ...keys(step), value: step.value, name: step.getAttribute('aria-label'),
            note: step.parentElement.querySelector('.step-note')?.textContent ?? '' },
          window: keys(document.getElementById(id)),
          b: bFields.map((field) => ({ ...keys(field), value: field.value, name: field.getAttribute('aria-label') })),
          windowFields: [id, ends[id]].filter(Boolean).map((name) => {
            const field = document.getElementById(name);
            return { ...keys(field), value: field.value, name: field.getAttribute('aria-label') };
          }),
          bUnits: [...bFields[0].closest('.b-row').querySelectorAll('.b-unit')].map((unit) => unit.textContent),
        };
      }), WORTH_ROWS, RANGE_ENDS);
      const byField = Object.fromEntries(FIELDS.map((field) => [field.id, field]));
      for (const row of rows) {
        const { maxLength, digitsOnly } = byField[row.id];
        assert.equal(row.windowCaption, CAPTIONS[row.id], row.id);
        assert.equal(row.plannerCaption, CAPTIONS[row.id], row.id);
        assert.deepEqual(row.step, {
          maxLength, digits: digitsOnly, inputMode: digitsOnly ? 'numeric' : 'decimal', value: '1',
          name: `${CAPTIONS[row.id]} 올릴 값`, note: RANGE_ENDS[row.id] ? '최소와 최대 모두' : '',
        }, row.id);
        assert.deepEqual(row.window, { maxLength, digits: digitsOnly, inputMode: digitsOnly ? 'numeric' : 'decimal' });
        // B's fields: the window's limits, keys and starting texts, named "B" and the window's name.
        assert.deepEqual(row.b, row.windowFields.map((field) => ({ ...field, name: `B ${field.name}` })), row.id);
        // The unit or the "~" of a range, as the window's own row shows it.
        assert.equal(row.windowUnit, PERCENT_ROWS.includes(row.id) ? '%' : '', row.id);
        assert.deepEqual(row.bUnits, RANGE_ENDS[row.id] ? ['~'] : row.windowUnit ? [row.windowUnit] : [], row.id);
      }
    });
  });

  it('writes the new parts\' texts, names and choices, and leaves the script\'s places empty or hidden', async () => {
    await withPage(session.browser, session.url(), {}, async (page) => {
      const seen = await page.evaluate((results) => {
        const byId = (id) => document.getElementById(id);
        const titles = (id) => [...byId(id).tHead.rows[0].cells].map((cell) => cell.textContent);
        const options = (id) => [...byId(id).options].map((option) => [option.value, option.textContent]);
        return {
          heading: byId('worth-heading').textContent,
          caption: byId('worth-caption').textContent,
          worth: titles('worth'),
          compare: titles('compare'),
          chartTable: titles('worth-chart-table'),
          chartRows: byId('worth-chart-table').tBodies[0].rows.length,
          buttons: ['b-copy', 'b-to-a', 'build-undo'].map((id) => byId(id).textContent),
          chartRow: options('worth-chart-row'),
          order: options('builds-order'),
          chart: [byId('worth-chart').getAttribute('role'), byId('worth-chart').childNodes.length],
          // Each difference in percent, its whole figure and its word share one cell.
          differences: results.map((id) => ['d', 'dv', 'mark'].map((kind) => byId(`${kind}-${id}`))
            .every((element, _, all) => element.parentElement === all[0].parentElement)),
          figures: results.map((id) => [byId(`d-${id}`).textContent, byId(`dv-${id}`).textContent]),
          hidden: ['planner-stale', 'build-undo'].map((id) => [byId(id).hidden, byId(id).getClientRects().length]),
          stale: byId('planner-stale').textContent,
          message: [byId('planner-message').tagName, byId('planner-message').getAttribute('role'),
            byId('planner-message').getAttribute('aria-live'), byId('planner-message').childNodes.length],
          intro: byId('b-intro').textContent,
        };
      }, RESULTS);
      assert.equal(seen.heading, '정한 만큼 올렸을 때의 가치');
      assert.equal(seen.caption, '마지막 "계산"의 값에서 한 항목을 정한 만큼 올렸을 때');
      assert.deepEqual(seen.worth, ['항목', '올릴 값', '올린 뒤 기대 데미지', '상승', '주력스텟 환산']);
      assert.deepEqual(seen.compare, ['항목', 'B', 'B − A (창)']);
      assert.equal(seen.chartTable.length, 3);
      assert.equal(seen.chartRows, 0);
      assert.deepEqual(seen.buttons, ['창의 값을 B로', 'B를 창에 넣기', '되돌리기']);
      assert.deepEqual(seen.chartRow, WORTH_ROWS.map((id) => [id, CAPTIONS[id]]));
      assert.deepEqual(seen.order, [['age', '최근 저장 순'], ['figure', '기대 데미지 높은 순']]);
      assert.deepEqual(seen.chart, ['img', 0]);
      assert.deepEqual(seen.differences, [true, true, true, true]);
      assert.deepEqual(seen.figures, Array(4).fill([NO_FIGURE, NO_FIGURE]));
      assert.deepEqual(seen.hidden, [[true, 0], [true, 0]]);
      assert.equal(seen.stale, '');
      assert.deepEqual(seen.message, ['DIV', 'status', 'polite', 0]);
      assert.match(seen.intro, /^B는 .*"계산"/);

      // The names assistive technology reads.
      const named = async (selector) => (await page.accessibility.snapshot({ root: await page.$(selector) }))?.name;
      assert.equal(await named('#worth-chart-row'), '올릴 항목');
      assert.equal(await named('#builds-order'), '정렬');
      assert.equal(await named('#builds'), '저장한 빌드');
      // The chart shows once the script has drawn into it, named as one picture.
      await page.$eval('#worth-chart', (chart) => {
        chart.innerHTML = '<svg viewBox="0 0 10 10"><path d="M0 10L10 0"/></svg>';
      });
      assert.equal(await named('#worth-chart'), '고른 항목을 올릴 때의 기대 데미지 그래프');
    });
  });
});

describe('the status line of a link', () => {
  const session = pageSession();

  // What the page's script does once it has opened a link.
  const say = (page, text) => page.$eval('#link-status', (status, shown) => {
    status.textContent = shown;
    status.hidden = false;
  }, text);

  it('stands hidden and empty directly above the window\'s form, and on a phone\'s screen once it speaks', async () => {
    await withPage(session.browser, session.url(), { viewport: PHONE_360 }, async (page) => {
      const start = await page.$eval('#link-status', (status) => ({
        next: status.nextElementSibling.id, hidden: status.hidden, text: status.textContent,
        role: status.getAttribute('role'), boxes: status.getClientRects().length,
      }));
      assert.deepEqual(start, { next: 'form', hidden: true, text: '', role: 'status', boxes: 0 });
      await say(page, LINK_OPENED);
      const { scrollY, height } = await page.evaluate(() => ({ scrollY: window.scrollY, height: innerHeight }));
      const boxes = await screenBoxes(page, ['link-status', 'lbl1']);
      assert.equal(scrollY, 0);
      assert.ok(boxes['link-status'].top >= 0 && boxes['link-status'].bottom <= height, JSON.stringify(boxes));
      assert.ok(boxes['link-status'].bottom <= boxes.lbl1.top, 'the status is not above the first row');
    });
  });

  it('leaves the window where it stands on a wide screen, the status over it', async () => {
    await withPage(session.browser, session.url(), { viewport: { width: 1280, height: 800 } }, async (page) => {
      const before = await screenBoxes(page, ['form']);
      await say(page, LINK_OPENED);
      const after = await screenBoxes(page, ['form', 'link-status']);
      assert.deepEqual(after.form, before.form);
      assert.ok(after['link-status'].bottom <= after.form.top, JSON.stringify(after));
      assert.ok(after['link-status'].bottom > after['link-status'].top);
    });
    // Where the window is too low to stand centred, it moves down rather than under the status.
    await withPage(session.browser, session.url(), { viewport: { ...DESKTOP, height: 500 } }, async (page) => {
      await say(page, LINK_OPENED);
      const boxes = await screenBoxes(page, ['form', 'link-status']);
      assert.ok(boxes['link-status'].bottom <= boxes.form.top, JSON.stringify(boxes));
    });
  });
});

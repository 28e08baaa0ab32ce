// The player's items as a user meets them in the page: tables to paste, the sections to read, a
// search to wait for.
import { textOf } from './calculator.mjs';

// The table's header: the window's tab order of the twelve figures after name, slot and state.
export const HEADER = ['이름', '슬롯', '상태', '무기공격력 최소', '무기공격력 최대', '추가 피해 최소', '추가 피해 최대',
  '주력스텟 수치', '스킬 공격력', '극대화 확률', '극대화 피해 보너스', '스킬 피해 증가', '속성 피해 증가', '정예 추가 피해',
  '종족 피해 증가'];
// Each figure's field, in the header's order.
export const FIGURE_FIELDS = ['edt1', 'edt2', 'edt4', 'edt5', 'edt3', 'edt6', 'edt9', 'edt10', 'edt7', 'edt8', 'edt11',
  'edt12'];

// A row of the table: name, slot, state, then the figures given by field.
export const row = (name, slot, state, figures = {}) =>
  [name, slot, state, ...FIGURE_FIELDS.map((field) => figures[field] ?? '')];
export const tableOf = (rows, separator = '\r\n') => [HEADER, ...rows].map((cells) => cells.join('\t')).join(separator);

// A ring and a necklace worn, two candidates each, worked out by hand: over TWO_SLOTS_A the
// worn set makes 300; the new ring ×4 (main stat 200 → 400), the fire ring ×2 by element, the new
// necklace ×2 (chance 50 → 100 at a bonus of 100 %), the critical one ×1 (chance 0, bonus 300).
export const TWO_SLOTS = [
  row('낡은 반지', '반지', '착용', { edt3: '100' }),
  row('새 반지', '반지', '', { edt3: '300' }),
  row('불꽃 반지', '반지', '', { edt8: '100' }),
  row('낡은 목걸이', '목걸이', '착용', { edt9: '50' }),
  row('새 목걸이', '목걸이', '', { edt9: '100' }),
  row('치명 목걸이', '목걸이', '', { edt10: '200' }),
];
export const TWO_SLOTS_A = {
  edt1: '100', edt2: '100', edt4: '0', edt5: '0', edt3: '200', edt6: '100',
  edt9: '50', edt10: '100', edt7: '0', edt8: '0', edt11: '0', edt12: '0',
};

// A late-game stash of 10^6 sets, as the native benchmark has it: five slots of ten items
// wearing one and a ring slot of five wearing two, each item giving two figures from ranges a
// late-game stash shows, drawn with a fixed seed.
export const LATE_GAME_A = {
  edt1: '1200', edt2: '1500', edt3: '8000', edt4: '300', edt5: '600', edt6: '1500',
  edt7: '80', edt8: '60', edt9: '45', edt10: '250', edt11: '30', edt12: '20',
};
// With `longer`, a belt slot of ten more (with 2, a cape slot too) and every item of a slot giving
// what its first gives: 10^7 sets (10^8) that all tie, which no bound can leave unweighed, so that the page weighs them for
// seconds, long enough for a test to type and press "멈추기" while it runs.
export function lateGameRows({ longer = false } = {}) {
  let seed = 20270103;
  const random = () => {  // mulberry32
    seed = (seed + 0x6d2b79f5) | 0;
    let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  const between = (low, high) => low + Math.floor(random() * (high - low + 1));
  const ranges = [['edt3', 50, 400], ['edt4', 10, 80], ['edt5', 20, 120], ['edt7', 1, 15], ['edt8', 1, 15],
    ['edt9', 5, 60], ['edt10', 5, 50], ['edt11', 1, 10], ['edt12', 1, 10]];
  const rows = [];
  const slots = [['투구', 10], ['갑옷', 10], ['장갑', 10], ['신발', 10], ['목걸이', 10], ['반지', 5]];
  const extra = [['허리띠', 10], ['망토', 10]].slice(0, longer === true ? 1 : Number(longer));
  for (const [slot, count] of [...slots, ...extra]) {
    let first = null;
    for (let k = 0; k < count; k += 1) {
      const figures = longer && first ? first : {};
      for (let figure = 0; figure < 2 && !(longer && first); figure += 1) {
        const [field, low, high] = ranges[between(0, ranges.length - 1)];
        const value = between(low, high);
        figures[field] = field === 'edt9' ? `${Math.floor(value / 10)}.${value % 10}` : String(value);
      }
      first ??= figures;
      const worn = k === 0 || (slot === '반지' && k === 1);
      rows.push(row(`${slot} ${k + 1}`, slot, worn ? '착용' : '', figures));
    }
  }
  return rows;
}
export const LATE_GAME_SETS = 10 ** 6;
export const LONGER_SETS = 10 ** 7;

// Puts a table into the text area as a paste would, and presses "표 붙여넣기".
export async function importTable(page, table) {
  await page.$eval('#items-paste', (area, text) => {
    area.focus();
    area.value = text;
    area.dispatchEvent(new Event('input', { bubbles: true }));
  }, table);
  await page.click('#items-import');
}

// What the three sections show, as a user reads them.
export function sections(page) {
  return page.evaluate(() => {
    const text = (element, selector) => element.querySelector(selector)?.textContent ?? null;
    return {
      swaps: [...document.querySelectorAll('#item-swaps tbody tr')].map((tr) => ({
        item: tr.dataset.item, for: text(tr, '.swap-for'), expected: text(tr, '.swap-expected'), rise: text(tr, '.swap-rise'),
      })),
      best: [...document.querySelectorAll('#best-sets > [data-rank]')].map((set) => ({
        rank: set.dataset.rank, lbl17: text(set, '.set-lbl17'), lbl18: text(set, '.set-lbl18'),
        lbl21: text(set, '.set-lbl21'), lbl29: text(set, '.set-lbl29'), rise: text(set, '.set-rise'),
        swaps: text(set, '.set-swaps'),
      })),
      order: [...document.querySelectorAll('#upgrade-order > [data-step]')].map((step) => ({
        step: step.dataset.step, swap: text(step, '.step-swap'), lbl29: text(step, '.step-lbl29'),
        rise: text(step, '.step-rise'),
      })),
      summary: document.getElementById('best-summary').textContent,
      failed: document.getElementById('sets-failed').textContent,
      status: document.getElementById('items-status').textContent,
      stopped: !document.getElementById('search-stopped').hidden,
    };
  });
}

// The names of the list's items, in its order.
export const listed = (page) => page.$$eval('#item-list > li.item', (items) => items.map((item) => item.dataset.item));

// Waits until the search of `total` sets has weighed them all.
export async function waitForSearch(page, total, timeout) {
  await page.waitForFunction((n) => document.getElementById('search-progress-text').textContent
    === `조합 ${n}개 중 ${n}개를 따졌습니다.`, { timeout }, total);
}

export const itemsMessage = (page) => textOf(page, 'items-message');

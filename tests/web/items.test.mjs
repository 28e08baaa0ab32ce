// The player's items in the planner: typed into the editor by keys on a desktop and by taps on a
// phone, pasted as a table and copied back, refused whole where a rule is broken, and the three
// sections read after a "계산"; a late-game list of 10^6 sets searched across as many workers as
// the browser has cores (one, several, one of them failing) and from the file system on the
// page's thread, the same answer each way; 10^7 sets with progress and "멈추기" while the window
// takes typing;
// the list kept across a reload, carried by a link into a fresh page, kept or given up for the
// kept one; refused links; and axe-core at desktop and phone sizes, light and dark.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { violations } from './lib/axe.mjs';
import { DEADLINE_MS, openPage, waitReady, withPage } from './lib/browser.mjs';
import {
  allowClipboard, calculate, click, results, settle, typeFigures, typeInto, values, waitForDialog,
} from './lib/calculator.mjs';
import {
  HEADER, LATE_GAME_A, LATE_GAME_SETS, LONGER_SETS, TWO_SLOTS, TWO_SLOTS_A, importTable, itemsMessage, lateGameRows,
  listed, row, sections, tableOf, waitForSearch,
} from './lib/items.mjs';
import { pageSession } from './lib/page_session.mjs';
import { PAGE_FILE_URL, screenshot } from './lib/paths.mjs';
import { PHONES, PHONE_360, sizeName, useScheme } from './lib/phone.mjs';
import { waitForText } from './lib/planner.mjs';

const PHONE_TAGS = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'];
const KEPT = 'harnvel.items.v1';
const NO_FIGURE = '—';

// The two-slot list over its A, as the planner's own tests work it out by hand.
const TWO_SLOTS_SWAPS = [
  { item: '새 반지', for: '낡은 반지', expected: '600', rise: '+100.00%' },
  { item: '새 목걸이', for: '낡은 목걸이', expected: '400', rise: '+33.33%' },
  { item: '불꽃 반지', for: '낡은 반지', expected: '300', rise: '0%' },
  { item: '치명 목걸이', for: '낡은 목걸이', expected: '200', rise: '−33.33%' },
];
const TWO_SLOTS_BEST = [
  ['800', '+166.67%', '반지: 낡은 반지 → 새 반지, 목걸이: 낡은 목걸이 → 새 목걸이', '400'],
  ['600', '+100.00%', '반지: 낡은 반지 → 새 반지', '400'],
  ['400', '+33.33%', '목걸이: 낡은 목걸이 → 새 목걸이', '200'],
  ['400', '+33.33%', '반지: 낡은 반지 → 새 반지, 목걸이: 낡은 목걸이 → 치명 목걸이', '400'],
  ['400', '+33.33%', '반지: 낡은 반지 → 불꽃 반지, 목걸이: 낡은 목걸이 → 새 목걸이', '200'],
  ['300', '0%', '지금 착용한 조합', '200'],
  ['300', '0%', '반지: 낡은 반지 → 불꽃 반지', '200'],
  ['200', '−33.33%', '목걸이: 낡은 목걸이 → 치명 목걸이', '200'],
  ['200', '−33.33%', '반지: 낡은 반지 → 불꽃 반지, 목걸이: 낡은 목걸이 → 치명 목걸이', '200'],
].map(([lbl29, rise, swaps, low], i) => ({
  rank: String(i + 1), lbl17: low, lbl18: low, lbl21: low, lbl29, rise, swaps,
}));
const TWO_SLOTS_ORDER = [
  { step: '1', swap: '반지: 낡은 반지 → 새 반지', lbl29: '600', rise: '+100.00%' },
  { step: '2', swap: '목걸이: 낡은 목걸이 → 새 목걸이', lbl29: '800', rise: '+166.67%' },
];

const itemSelector = (name) => `#item-list > li[data-item="${name.replaceAll('"', '\\"')}"]`;
const field = (name, part) => `${itemSelector(name)} ${part}`;
const figureField = (name, edt) => field(name, `input.item-figure[data-field="${edt}"]`);

// Fills the window with A and presses "계산", then waits for the search of `total` sets.
async function calculateOver(page, a, total) {
  await typeFigures(page, a);
  await calculate(page);
  await waitForSearch(page, total, DEADLINE_MS);
}

async function twoSlotsSearched(page) {
  await importTable(page, tableOf(TWO_SLOTS));
  await waitForText(page, 'items-message', '표의 장비 6개로 목록을 바꾸었습니다.');
  await calculateOver(page, TWO_SLOTS_A, 9);
}

async function expectTwoSlots(page) {
  const seen = await sections(page);
  assert.deepEqual(seen.swaps, TWO_SLOTS_SWAPS);
  assert.deepEqual(seen.best, TWO_SLOTS_BEST);
  assert.deepEqual(seen.order, TWO_SLOTS_ORDER);
  assert.equal(seen.failed, '계산이 실패한 조합: 0개');
  assert.equal(seen.summary, '');
  assert.equal(seen.status, '');
  assert.equal(seen.stopped, false);
}

const stored = (page) => page.evaluate((key) => JSON.parse(localStorage.getItem(key) ?? 'null'), KEPT);
const shown = (page, selector) => page.$eval(selector, (element) => !element.hidden && element.getClientRects().length > 0);
// The dedicated workers the page starts from now on, by their scripts' names.
function workersOf(page) {
  const started = [];
  page.on('workercreated', (worker) => started.push(worker.url().split('/').pop()));
  return started;
}

describe('the player\'s items', () => {
  const session = pageSession();

  it('are typed by keys on a desktop: a name, a slot, a state, figures chosen and typed, each kept', async () => {
    await withPage(session.browser, session.url(), {}, async (page) => {
      await click(page, '#items-add');
      // The new item's name is selected, so that typing replaces it; Enter goes on to the slot.
      await page.keyboard.type('낡은 반지', { delay: 5 });
      await page.keyboard.press('Enter');
      await page.keyboard.down('Control');
      await page.keyboard.press('KeyA');
      await page.keyboard.up('Control');
      await page.keyboard.type('반지', { delay: 5 });
      await page.keyboard.press('Enter');
      assert.equal(await page.evaluate(() => document.activeElement.className), 'item-state planner-select');
      await page.keyboard.press('ArrowDown');  // 착용
      await settle(page);
      // The figure's choice, then its field, which takes digits only as the window's does.
      await page.focus(field('낡은 반지', '.item-add-figure'));
      await page.select(field('낡은 반지', '.item-add-figure'), 'edt3');
      await page.keyboard.type('1x00', { delay: 5 });
      await settle(page);
      assert.deepEqual(await listed(page), ['낡은 반지']);
      assert.equal(await page.$eval(figureField('낡은 반지', 'edt3'), (input) => input.value), '100');
      assert.equal(await page.$eval(field('낡은 반지', '.item-state'), (select) => select.value), '착용');

      await click(page, '#items-add');
      assert.deepEqual(await listed(page), ['낡은 반지', '장비 1']);
      await page.keyboard.type('새 반지', { delay: 5 });
      await page.keyboard.press('Enter');
      assert.equal(await page.$eval(field('새 반지', '.item-slot'), (input) => input.value), '반지',
        'a new item takes the last item\'s slot');
      await page.select(field('새 반지', '.item-add-figure'), 'edt3');
      await page.keyboard.type('300', { delay: 5 });
      await page.select(field('새 반지', '.item-add-figure'), 'edt9');
      await page.keyboard.type('5.5', { delay: 5 });
      await settle(page);
      assert.deepEqual(await page.$$eval(`${itemSelector('새 반지')} input.item-figure`,
        (inputs) => inputs.map((input) => [input.dataset.field, input.value])), [['edt3', '300'], ['edt9', '5.5']],
      'the figures in the window\'s tab order');

      // A name the list already has is refused once typed, and said; the field shows the item's.
      await page.click(field('새 반지', '.item-name'), { clickCount: 3 });
      await page.keyboard.type('낡은 반지', { delay: 5 });
      await page.keyboard.press('Enter');
      await waitForText(page, 'items-message', "'이름': 같은 이름의 장비가 이미 있습니다.");
      assert.equal(await page.$eval(field('새 반지', '.item-name'), (input) => input.value), '새 반지');
      assert.deepEqual(await listed(page), ['낡은 반지', '새 반지']);

      const kept = await stored(page);
      assert.deepEqual(kept, [
        row('낡은 반지', '반지', '착용', { edt3: '100' }),
        row('새 반지', '반지', '', { edt3: '300', edt9: '5.5' }),
      ]);

      // A figure the calculation cannot read marks its item, and every set holding it fails.
      await page.click(figureField('새 반지', 'edt9'), { clickCount: 3 });
      await page.keyboard.type('5,5', { delay: 5 });
      await typeFigures(page, TWO_SLOTS_A);
      await calculate(page);
      await waitForSearch(page, 2, DEADLINE_MS);
      assert.ok(await page.$eval(itemSelector('새 반지'), (item) => item.classList.contains('item-fault')));
      assert.ok(await shown(page, `${itemSelector('새 반지')} .item-fault-note`));
      const seen = await sections(page);
      assert.equal(seen.failed, '계산이 실패한 조합: 1개');
      assert.deepEqual(seen.swaps, [{ item: '새 반지', for: '낡은 반지', expected: NO_FIGURE, rise: NO_FIGURE }]);
      assert.equal(seen.summary, '지금 착용한 조합이 가장 좋습니다.');

      await click(page, `${itemSelector('새 반지')} .item-remove`);
      assert.deepEqual(await listed(page), ['낡은 반지']);
      assert.equal((await stored(page)).length, 1);
    });
  });

  it('are typed by taps on a phone: the number pad, Enter to the next field, every target and text large enough', async () => {
    for (const viewport of [PHONES[0], PHONE_360]) {
      await withPage(session.browser, session.url(), { viewport }, async (page) => {
        const tapOn = async (selector) => {
          const box = await page.$eval(selector, (element) => {
            element.scrollIntoView({ block: 'center' });
            const { x, y, width, height } = element.getBoundingClientRect();
            return { x, y, width, height };
          });
          await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
          await settle(page);
        };
        await tapOn('#items-add');
        await page.keyboard.type('아주 긴 이름의 오래된 전설 반지 하나', { delay: 5 });
        await page.keyboard.press('Enter');
        assert.equal(await page.evaluate(() => document.activeElement.classList.contains('item-slot')), true);
        await page.select(field('아주 긴 이름의 오래된 전설 반지 하나', '.item-add-figure'), 'edt3');
        const figure = figureField('아주 긴 이름의 오래된 전설 반지 하나', 'edt3');
        assert.deepEqual(await page.$eval(figure, (input) => [input.inputMode, input.enterKeyHint,
          document.activeElement === input]), ['numeric', 'next', true]);
        await page.keyboard.type('250', { delay: 5 });
        await page.keyboard.press('Enter');
        await tapOn('#items-add');
        await page.keyboard.type('목걸이', { delay: 5 });
        await page.keyboard.press('Enter');
        await page.select(field('목걸이', '.item-add-figure'), 'edt9');
        assert.equal(await page.$eval(figureField('목걸이', 'edt9'), (input) => input.inputMode), 'decimal');
        await page.keyboard.type('12.5', { delay: 5 });
        // A tap into a field and a state chosen there, as on a phone.
        await tapOn(field('목걸이', '.item-slot'));
        await page.$eval(field('목걸이', '.item-slot'), (slot) => slot.setSelectionRange(0, slot.value.length));
        await page.keyboard.type('목', { delay: 5 });
        await tapOn(field('목걸이', '.item-state'));
        await page.select(field('목걸이', '.item-state'), '고정');
        await settle(page);
        assert.deepEqual(await listed(page), ['아주 긴 이름의 오래된 전설 반지 하나', '목걸이']);
        assert.deepEqual((await stored(page)).map((cells) => cells.slice(0, 3)),
          [['아주 긴 이름의 오래된 전설 반지 하나', '슬롯 1', ''], ['목걸이', '목', '고정']]);

        const problems = await page.evaluate(() => {
          const found = [];
          const part = document.getElementById('items-heading').closest('section');
          for (const target of part.querySelectorAll('input, select, button, textarea')) {
            const { width, height } = target.getBoundingClientRect();
            if (width === 0 && height === 0) continue;
            if (width < 44 || height < 44) found.push(`${target.className || target.id} is ${width} by ${height}`);
            if (target.matches('input, textarea, select') && parseFloat(getComputedStyle(target).fontSize) < 16) {
              found.push(`${target.className || target.id} has ${getComputedStyle(target).fontSize} text`);
            }
          }
          if (document.documentElement.scrollWidth > innerWidth) found.push(`the page is ${document.documentElement.scrollWidth} wide`);
          return found;
        });
        assert.deepEqual(problems, [], sizeName(viewport));
        await page.$eval('#items-heading', (heading) => heading.scrollIntoView());
        await screenshot(page, `items-phone-${sizeName(viewport)}-typed`);
      });
    }
  });

  it('reads a pasted table into the three sections, each figure the window\'s, and copies it back', async () => {
    await withPage(session.browser, session.url(), { viewport: { width: 1280, height: 800 } }, async (page, { context }) => {
      // A leading BOM, LF rows, a short row and a blank one.
      await importTable(page, `\uFEFF${tableOf([...TWO_SLOTS.slice(0, 5), ['', ''], TWO_SLOTS[5]], '\n')}`);
      await waitForText(page, 'items-message', '표의 장비 6개로 목록을 바꾸었습니다.');
      assert.equal(await page.$eval('#items-paste', (area) => area.value), '');
      assert.deepEqual(await sections(page).then((seen) => [seen.status, seen.swaps, seen.best]),
        ['"계산"을 누르면 조합을 따집니다.', [], []]);
      await calculateOver(page, TWO_SLOTS_A, 9);
      await expectTwoSlots(page);
      for (const scheme of ['light', 'dark']) {
        await useScheme(page, scheme);
        await page.$eval('#items-heading', (heading) => heading.scrollIntoView());
        await screenshot(page, `items-desktop-1280x800-${scheme}`);
      }

      await allowClipboard(context, session.server.origin);
      await click(page, '#items-copy');
      await waitForText(page, 'items-message', '표를 복사했습니다.');
      assert.equal(await page.evaluate(() => navigator.clipboard.readText()), tableOf(TWO_SLOTS));

      // The best set worn: its texts into the window, its items worn, and the window's own
      // figures for them; then the worn set is best.
      await click(page, '#best-sets > [data-rank="1"] .set-wear');
      await waitForText(page, 'lbl29', '800');
      assert.deepEqual(await values(page), { ...TWO_SLOTS_A, edt3: '400', edt9: '100' });
      assert.deepEqual(await results(page), { lbl17: '400', lbl18: '400', lbl21: '400', lbl29: '800' });
      await waitForText(page, 'best-summary', '지금 착용한 조합이 가장 좋습니다.');
      assert.deepEqual(await page.$$eval('#item-list .item-state', (states) => states.map((state) => state.value)),
        ['', '착용', '', '', '착용', '']);
      assert.deepEqual((await sections(page)).order, []);
    });
  });

  it('shows "—" and says why after a "계산" that wrote no expected figure', async () => {
    await withPage(session.browser, session.url(), {}, async (page) => {
      await twoSlotsSearched(page);
      await typeInto(page, 'edt9', 'abc');
      await calculate(page);
      await waitForDialog(page);
      await page.keyboard.press('Enter');
      await waitForText(page, 'items-status', '마지막 "계산"이 기대 데미지를 쓰지 못해 조합을 따지지 않았습니다.');
      const seen = await sections(page);
      // Each candidate in the list's order, nothing to rank them by.
      assert.deepEqual(seen.swaps, ['새 반지', '불꽃 반지', '새 목걸이', '치명 목걸이']
        .map((item) => ({ item, for: '', expected: NO_FIGURE, rise: NO_FIGURE })));
      assert.deepEqual([seen.best, seen.order, seen.summary, seen.failed], [[], [], '', '']);
    });
  });

  it('refuses a table that breaks a rule whole, naming its row and column', async () => {
    await withPage(session.browser, session.url(), {}, async (page) => {
      await importTable(page, tableOf(TWO_SLOTS));
      await waitForText(page, 'items-message', '표의 장비 6개로 목록을 바꾸었습니다.');
      const cases = [
        [tableOf([TWO_SLOTS[0], row('b', 's', '', { edt9: '5,5' })]), "3행 '극대화 확률': 숫자가 아닙니다."],
        [tableOf([TWO_SLOTS[0], TWO_SLOTS[0]]), "3행 '이름': 같은 이름의 장비가 이미 있습니다."],
        [[HEADER.slice(0, 14).join('\t'), TWO_SLOTS[0].join('\t')].join('\n'), "1행 '종족 피해 증가': 머리글이 맞지 않습니다."],
        [`${TWO_SLOTS[0].join('\t')}\tmore`, '1행: 칸이 15개를 넘습니다.'],
      ];
      for (const [table, said] of cases) {
        await importTable(page, table);
        await waitForText(page, 'items-message', said);
        assert.equal(await page.$eval('#items-paste', (area) => area.value), table.replaceAll('\r\n', '\n'),
          'the table stays to be fixed');
        assert.deepEqual(await listed(page), TWO_SLOTS.map((cells) => cells[0]));
      }
    });
  });

  it('searches 10^7 sets in its workers, showing its progress and "멈추기", while the window takes typing', async () => {
    await withPage(session.browser, session.url(), {}, async (page) => {
      const workers = workersOf(page);
      await importTable(page, tableOf(lateGameRows({ longer: true })));
      await typeFigures(page, LATE_GAME_A);
      await calculate(page);
      await page.waitForSelector('#search-cancel:not([hidden])');
      assert.ok(await shown(page, '#search-progress'));
      const cores = await page.evaluate(() => navigator.hardwareConcurrency);
      assert.deepEqual(workers, Array(cores).fill('search_worker.js'), 'one worker for each core');
      // The window calculates as ever while the search goes on.
      await typeInto(page, 'edt1', '1300');
      await click(page, '#btn2');
      await waitForText(page, 'lbl29', await page.evaluate(() => document.getElementById('lbl29').textContent));
      assert.equal(await page.$eval('#edt1', (input) => input.value), '1300');
      await page.waitForSelector('#search-cancel:not([hidden])');
      const before = await page.$eval('#search-progress', (bar) => [bar.value, bar.max]);
      assert.equal(before[1], LONGER_SETS);
      await page.click('#search-cancel');
      await page.waitForSelector('#search-stopped:not([hidden])');
      const seen = await sections(page);
      assert.equal(seen.stopped, true);
      assert.equal(seen.best.length, 10, 'the best it had found');
      assert.equal(seen.order.length, 0, 'every set ties, so the worn one, with no swap, ranks first');
      assert.ok(!(await shown(page, '#search-cancel')) && !(await shown(page, '#search-progress')));
      const line = await page.$eval('#search-progress-text', (text) => text.textContent);
      const [, total, weighed] = line.match(/^조합 (\d+)개 중 (\d+)개를 따졌습니다\.$/).map(Number);
      assert.equal(total, LONGER_SETS);
      assert.ok(weighed < total, line);
    });
  });

  it('searches on the page\'s thread where no worker can start, with the same results, progress and stop', async () => {
    await withPage(session.browser, PAGE_FILE_URL, {}, async (page) => {
      const workers = workersOf(page);
      await twoSlotsSearched(page);
      await expectTwoSlots(page);

      await importTable(page, tableOf(lateGameRows({ longer: true })));
      await typeFigures(page, LATE_GAME_A);
      await calculate(page);
      await page.waitForSelector('#search-cancel:not([hidden])');
      await typeInto(page, 'edt12', '25');
      assert.equal(await page.$eval('#edt12', (input) => input.value), '25', 'the window takes typing between slices');
      await page.click('#search-cancel');
      await page.waitForSelector('#search-stopped:not([hidden])');
      assert.equal((await sections(page)).best.length, 10);
      assert.deepEqual(workers, []);
    });
  });

  // The late-game list searched to the end with as many workers as `cores` says the browser has
  // (where the page can start them), the second one of them failing to start where `failing`:
  // the workers the page started, what the sections show, and what the page reported.
  async function searchedAcross(url, { cores, failing = false } = {}) {
    const opened = await openPage(session.browser, url, {
      argument: { cores, failing },
      onNewDocument: ({ cores: count, failing: fails }) => {
        if (count !== undefined)
          Object.defineProperty(Navigator.prototype, 'hardwareConcurrency', { get: () => count });
        if (fails) {
          const Started = window.Worker;
          let made = 0;
          window.Worker = class extends Started {
            constructor(script, options) {
              made += 1;
              super(made === 2 ? 'no_such_worker.js' : script, options);
            }
          };
        }
      },
    });
    const { page, context, problems } = opened;
    try {
      const workers = workersOf(page);
      await importTable(page, tableOf(lateGameRows()));
      await calculateOver(page, LATE_GAME_A, LATE_GAME_SETS);
      return { workers, seen: await sections(page), problems };
    } finally {
      await context.close();
    }
  }

  it('finds the same best sets, order and failures with one worker, several, none, and one that fails', async () => {
    const here = await searchedAcross(PAGE_FILE_URL);
    assert.deepEqual(here.workers, []);
    assert.deepEqual(here.problems, []);
    assert.equal(here.seen.best.length, 10);
    assert.ok(here.seen.order.length > 0, 'the best set is not the worn one');
    assert.equal(here.seen.stopped, false);
    for (const cores of [1, 3, 8]) {
      const across = await searchedAcross(session.url(), { cores });
      assert.deepEqual(across.workers, Array(cores).fill('search_worker.js'), `${cores} cores`);
      assert.deepEqual(across.problems, []);
      assert.deepEqual(across.seen, here.seen, `${cores} workers`);
    }
    // The failing worker's part is searched on the page's thread; the others' workers go on.
    const failed = await searchedAcross(session.url(), { cores: 4, failing: true });
    assert.ok(failed.problems.length > 0 && failed.problems.every((problem) => problem.includes('no_such_worker.js')),
      failed.problems.join('\n'));
    assert.deepEqual(failed.seen, here.seen, 'a worker failed');
  });

  it('supersedes a search in progress with a new "계산" or a change of the list', async () => {
    await withPage(session.browser, session.url(), {}, async (page) => {
      await importTable(page, tableOf(lateGameRows({ longer: true })));
      await typeFigures(page, LATE_GAME_A);
      await calculate(page);
      await page.waitForSelector('#search-cancel:not([hidden])');
      // The list made small: the new search ends at once and the old one is gone.
      await importTable(page, tableOf(TWO_SLOTS));
      await calculateOver(page, TWO_SLOTS_A, 9);
      await expectTwoSlots(page);
    });
  });

  it('keeps the list across a reload and carries it by a link into a fresh page, kept only when asked', async () => {
    let link;
    await withPage(session.browser, session.url(), {}, async (page) => {
      await twoSlotsSearched(page);
      link = await page.$eval('#share-link', (a) => a.href);
      assert.match(link, /#v=2&a=100,100,200,0,0,100,0,0,50,100,0,0&b=[^&]+&i=%EB%82%A1%EC%9D%80%20/);
      await page.reload({ waitUntil: 'load' });
      await waitReady(page);
      assert.deepEqual(await listed(page), TWO_SLOTS.map((cells) => cells[0]));
    });

    // A fresh page: the link's list, not kept until the player asks.
    await withPage(session.browser, link, {}, async (page) => {
      await waitForText(page, 'link-status', '링크의 빌드를 넣고 계산했습니다.');
      assert.deepEqual(await listed(page), TWO_SLOTS.map((cells) => cells[0]));
      assert.equal(await itemsMessage(page), '링크의 장비 목록을 넣었습니다. 고치거나 "목록 저장"을 누르면 저장됩니다.');
      await waitForSearch(page, 9, DEADLINE_MS);
      await expectTwoSlots(page);
      assert.ok(await shown(page, '#items-keep') && await shown(page, '#items-restore'));
      assert.equal(await stored(page), null);

      // Restored: the kept list (none here); the link again, and kept.
      await click(page, '#items-restore');
      assert.deepEqual(await listed(page), []);
      await page.evaluate((fragment) => { location.hash = fragment; }, link.split('#')[1]);
      await page.waitForFunction(() => document.querySelectorAll('#item-list > li').length === 6);
      await click(page, '#items-keep');
      await waitForText(page, 'items-message', '장비 목록을 저장했습니다.');
      assert.ok(!(await shown(page, '#items-keep')));
      assert.deepEqual(await stored(page), TWO_SLOTS);

      // Edited, a link's list is kept with the edit.
      await page.evaluate(() => localStorage.setItem('harnvel.items.v1', JSON.stringify([['다른 반지', '반지', '']])));
      await page.evaluate((fragment) => { location.hash = fragment; }, link.split('#')[1]);
      await page.waitForFunction(() => !document.getElementById('items-keep').hidden);
      await page.click(figureField('새 반지', 'edt3'), { clickCount: 3 });
      await page.keyboard.type('310', { delay: 5 });
      await settle(page);
      const kept = await stored(page);
      assert.equal(kept.length, 6);
      assert.equal(kept[1][7], '310');
      await page.reload({ waitUntil: 'load' });
      await waitReady(page);
      assert.deepEqual(await listed(page), TWO_SLOTS.map((cells) => cells[0]));
    });
  });

  it('reads the kept list by the table\'s rules, saying what it skipped, and keeps it when storage refuses', async () => {
    await withPage(session.browser, session.url(), {}, async (page) => {
      await page.evaluate((key) => localStorage.setItem(key, JSON.stringify([
        ['<b>반지</b> & "하나"', '반지', '착용'], 7, ['짧은 줄', '목'], ['', '반지'], ['<b>반지</b> & "하나"', '반지'],
      ])), KEPT);
      await page.reload({ waitUntil: 'load' });
      await waitReady(page);
      assert.deepEqual(await listed(page), ['<b>반지</b> & "하나"', '짧은 줄']);
      assert.equal(await page.$('#item-list b'), null, 'a name became markup');
      assert.equal(await itemsMessage(page), '저장된 장비 중 읽을 수 없는 3개를 건너뛰었습니다.');
      await click(page, '#items-add');
      const kept = await stored(page);
      assert.equal(kept.length, 6, 'what it could not read stays');
      assert.deepEqual(kept.at(-1), row('장비 1', '목', ''));
    });
    const context = await session.browser.createBrowserContext();
    try {
      const page = await context.newPage();
      await page.evaluateOnNewDocument(() => {
        Storage.prototype.setItem = () => { throw new DOMException('full', 'QuotaExceededError'); };
      });
      await page.goto(session.url());
      await waitReady(page);
      await importTable(page, tableOf(TWO_SLOTS));
      await waitForText(page, 'items-message', '브라우저 저장소를 쓸 수 없어 저장하지 못했습니다. 페이지의 값은 그대로입니다.');
      assert.deepEqual(await listed(page), TWO_SLOTS.map((cells) => cells[0]));
    } finally {
      await context.close();
    }
  });

  it('refuses a link whose list breaks a rule, or longer than 16,000 characters, and changes nothing', async () => {
    const a = '100,100,200,0,0,100,0,0,50,100,0,0';
    const cases = [
      [`v=2&a=${a}&b=${a}&i=x,s,,,,,,,,5%2C5,,,,,`, "링크를 열지 않았습니다: 1행 '극대화 확률': 숫자가 아닙니다."],
      [`v=2&a=${a}&b=${a}&i=x,s,worn`, "링크를 열지 않았습니다: 1행 '상태': 비워 두거나 착용, 고정, 제외 중 하나를 적어 주세요."],
      [`v=2&a=${a}&b=${a}&i=${'x'.repeat(16000)}`, '링크를 열지 않았습니다: 16,000자를 넘습니다.'],
      [`v=2&a=${a}&b=${a}`, '링크를 열지 않았습니다: 형식이 맞지 않습니다.'],
    ];
    for (const [fragment, said] of cases) {
      await withPage(session.browser, session.url(), {}, async (page) => {
        await importTable(page, tableOf(TWO_SLOTS));
        await page.evaluate((f) => { location.hash = f; }, fragment);
        await waitForText(page, 'link-status', said);
        assert.deepEqual(await listed(page), TWO_SLOTS.map((cells) => cells[0]));
        assert.ok(!(await shown(page, '#items-keep')));
      });
    }
  });

  it('shares the builds alone when the list does not fit a link, and says "표 복사" carries it', async () => {
    await withPage(session.browser, session.url(), {}, async (page) => {
      const many = Array.from({ length: 300 }, (_, i) => row(`${'전설의 반지 '.repeat(4)}${i}`, '반지', ''));
      await importTable(page, tableOf(many));
      await page.waitForFunction(() => document.querySelectorAll('#items-message p').length === 2);
      assert.deepEqual(await page.$$eval('#items-message p', (said) => said.map((p) => p.textContent)),
        ['표의 장비 300개로 목록을 바꾸었습니다.', '장비 목록이 길어 링크에는 빌드만 담았습니다. 목록은 "표 복사"로 옮기세요.']);
      assert.match(await page.$eval('#share-link', (link) => link.href), /#v=1&a=[^&]+&b=[^&]+$/);
    });
  });
});

describe('the player\'s items and assistive technology', () => {
  const session = pageSession();

  // The section filled: the list with an item at fault, a refused name, and every section's
  // figures.
  async function filled(page) {
    await twoSlotsSearched(page);
    await page.click(figureField('새 목걸이', 'edt9'), { clickCount: 3 });
    await page.keyboard.type('1O0', { delay: 5 });
    await page.click(field('새 반지', '.item-name'), { clickCount: 3 });
    await page.keyboard.type('낡은 반지', { delay: 5 });
    await page.keyboard.press('Enter');
    await waitForText(page, 'items-message', "'이름': 같은 이름의 장비가 이미 있습니다.");
    await waitForSearch(page, 9, DEADLINE_MS);
  }

  for (const [kind, viewport, tags] of [['a desktop', { width: 1280, height: 800 }, null],
    ['a phone', PHONE_360, PHONE_TAGS]]) {
    for (const scheme of ['light', 'dark']) {
      it(`has no axe-core violation on ${kind}, ${scheme}, the section filled`, async () => {
        await withPage(session.browser, session.url(), { viewport }, async (page) => {
          await useScheme(page, scheme);
          await filled(page);
          assert.deepEqual(await violations(page, tags), []);
          if (kind === 'a phone') {
            await page.$eval('#items-heading', (heading) => heading.scrollIntoView());
            await screenshot(page, `items-phone-${sizeName(viewport)}-${scheme}`);
          }
        });
      });
    }
  }

  it('names each item\'s fields and the sections\' lists', async () => {
    await withPage(session.browser, session.url(), {}, async (page) => {
      await twoSlotsSearched(page);
      const named = async (selector) =>
        (await page.accessibility.snapshot({ root: await page.$(selector), interestingOnly: false }))?.name;
      assert.equal(await named(field('새 반지', '.item-name')), '이름');
      assert.equal(await named(field('새 반지', '.item-slot')), '슬롯');
      assert.equal(await named(field('새 반지', '.item-state')), '상태');
      assert.equal(await named(figureField('새 반지', 'edt3')), '주력스텟 수치');
      assert.equal(await named('#items-paste'), '스프레드시트의 표');
      assert.equal(await named('#item-swaps'), '하나씩 바꾸면');
    });
  });
});

describe('a link of the items opened where the decimal separator is ","', () => {
  const session = pageSession({ acceptLang: 'de-DE' });

  // The link is opened as the page starts, before anything else reads the browser's separator:
  // its item's chance "12,5" is a number here, as it is when the list is typed.
  it('reads its items\' figures with the browser\'s separator', async () => {
    const a = '100,100,200,0,0,100,0,0,50,100,0,0';
    const cells = ['반지 하나', '반지', '', '', '', '', '', '', '', '12,5', '', '', '', '', ''];
    const url = `${session.url()}#v=2&a=${a}&b=${a}&i=${cells.map(encodeURIComponent).join(',')}`;
    await withPage(session.browser, url, {}, async (page) => {
      await waitForText(page, 'link-status', '링크의 빌드를 넣고 계산했습니다.');
      assert.deepEqual(await listed(page), ['반지 하나']);
      assert.equal(await page.$eval(itemSelector('반지 하나'), (item) => item.classList.contains('item-fault')), false);
      assert.equal(await page.$eval(`${itemSelector('반지 하나')} input[data-field="edt9"]`, (input) => input.value), '12,5');
    });
  });
});

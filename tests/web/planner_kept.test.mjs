// Builds kept and shared: the link of both builds opened in a fresh page and pasted into an
// open one, every kind of fragment it refuses, named builds in the browser's storage across a
// reload, the 51st build, stored builds the link's rules refuse, and storage that is refused.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { openPage, waitReady, withPage } from './lib/browser.mjs';
import { pageSession } from './lib/page_session.mjs';
import {
  FIELD_IDS, WORKED_EXAMPLE, WORKED_RESULTS, allowClipboard, calculate, click, expectFocus, results, settle,
  typeFigures, typeInto, values,
} from './lib/calculator.mjs';
import {
  B_FIELD_IDS, B_RESULTS, WORKED_B, inLinkOrder, message, texts, waitForText,
} from './lib/planner.mjs';

const STORE = 'harnvel.builds.v1';
const ZEROS = Array(12).fill('0').join(',');
const ZERO_RESULTS = { lbl17: '0', lbl18: '0', lbl21: '0', lbl29: '0' };
const WORKED_LIST = inLinkOrder(WORKED_EXAMPLE).join(',');
// B: the worked example with a main stat of 2100 and a critical chance text no digit field
// could be typed with, percent-encoded in the link.
const B = { ...WORKED_B, 'b-edt3': '2100', 'b-edt9': '3,0%' };
// B's minimum: 4383.225 × 2100 / 2000.
const B_LIST = inLinkOrder(B, 'b-').map(encodeURIComponent).join(',');

// Each refused kind of fragment and what the planner says.
const REFUSED = [
  ['longer than 2,000 characters', `v=1&a=${WORKED_LIST}&b=${ZEROS}${'0'.repeat(2000)}`,
    '링크를 열지 않았습니다: 2,000자를 넘습니다.'],
  ['of another version', `v=3&a=${WORKED_LIST}&b=${ZEROS}`, '링크를 열지 않았습니다: 형식이 맞지 않습니다.'],
  ['with eleven texts', `v=1&a=${WORKED_LIST}&b=0,0,0,0,0,0,0,0,0,0,0`, '링크를 열지 않았습니다: 형식이 맞지 않습니다.'],
  ['with a part more', `v=1&a=${WORKED_LIST}&b=${ZEROS}&c=1`, '링크를 열지 않았습니다: 형식이 맞지 않습니다.'],
  ['with a broken escape', `v=1&a=%4G,52,2000,10,20,250,15,20,30,150,10,5&b=${ZEROS}`,
    '링크를 열지 않았습니다: 잘못된 % 표기가 있습니다.'],
  ['with bytes that are not UTF-8', `v=1&a=%FF,52,2000,10,20,250,15,20,30,150,10,5&b=${ZEROS}`,
    '링크를 열지 않았습니다: 잘못된 % 표기가 있습니다.'],
  ['with a text longer than its field', `v=1&a=123456,52,2000,10,20,250,15,20,30,150,10,5&b=${ZEROS}`,
    '링크를 열지 않았습니다: 필드에 넣을 수 없는 값이 있습니다.'],
  ['with a line break', `v=1&a=${WORKED_LIST}&b=0,0,0,0,0,0,0,0,1%0A2,0,0,0`,
    '링크를 열지 않았습니다: 필드에 넣을 수 없는 값이 있습니다.'],
];

const stored = (page) => page.evaluate((key) => JSON.parse(localStorage.getItem(key) ?? 'null'), STORE);
const keptNames = (page) => page.$$eval('[data-build]', (items) => items.map((item) => item.dataset.build));

async function pasteFragment(page, fragment) {
  await page.evaluate((f) => { location.hash = f; }, fragment);
}

describe('builds kept and shared', () => {
  const session = pageSession();

  it('opens a share link in a fresh page: A into the window, B into B, the fragment gone', async () => {
    let link;
    await withPage(session.browser, session.url(), {}, async (page, { context }) => {
      await typeFigures(page);
      for (const [id, text] of Object.entries(B)) await typeInto(page, id, text);
      await settle(page);
      link = await page.$eval('#share-link', (a) => a.href);
      assert.equal(link, `${session.url()}#v=1&a=${WORKED_LIST}&b=${B_LIST}`);
      await allowClipboard(context, session.server.origin);
      await click(page, '#share-copy');
      await waitForText(page, 'planner-message', '링크를 복사했습니다.');
      assert.equal(await page.evaluate(() => navigator.clipboard.readText()), link);
    });
    await withPage(session.browser, link, {}, async (page) => {
      assert.deepEqual(await values(page), WORKED_EXAMPLE);
      assert.deepEqual(await values(page, B_FIELD_IDS), B);
      assert.equal(await page.evaluate(() => location.href), session.url(), 'the fragment stays in the address');
      // The link calculates for the player, and says so above the window.
      await waitForText(page, 'lbl29', WORKED_RESULTS.lbl29);
      assert.deepEqual(await results(page), WORKED_RESULTS);
      await waitForText(page, 'link-status', '링크의 빌드를 넣고 계산했습니다.');
      assert.equal((await texts(page, B_RESULTS))['b-lbl17'], '4602');
      await expectFocus(page, 'edt1');
      // A reload keeps what the page shows now, not the link.
      await typeInto(page, 'edt1', '40');
      await page.reload({ waitUntil: 'load' });
      await waitReady(page);
      assert.deepEqual(await values(page), Object.fromEntries(FIELD_IDS.map((id) => [id, '0'])));
    });
  });

  it('fills both builds from a link pasted into an open page', async () => {
    await withPage(session.browser, session.url(), {}, async (page) => {
      await typeFigures(page);
      await calculate(page);
      await pasteFragment(page, `v=1&a=${ZEROS}&b=${B_LIST}`);
      await waitForText(page, 'b-lbl17', '4602');
      assert.equal((await texts(page, B_RESULTS))['b-lbl29'], '—', 'B\'s chance "3,0%" is not a number here');
      assert.deepEqual(await values(page), Object.fromEntries(FIELD_IDS.map((id) => [id, '0'])));
      assert.deepEqual(await values(page, B_FIELD_IDS), B);
      assert.deepEqual(await results(page), ZERO_RESULTS, 'the link\'s A is calculated at once');
      assert.equal(await page.evaluate(() => location.hash), '');
    });
  });

  for (const [kind, fragment, said] of REFUSED) {
    it(`refuses a fragment ${kind} whole, saying why`, async () => {
      await withPage(session.browser, session.url(), {}, async (page) => {
        await typeFigures(page);
        await pasteFragment(page, fragment);
        await waitForText(page, 'planner-message', said);
        assert.deepEqual(await values(page), WORKED_EXAMPLE);
        assert.deepEqual(await values(page, B_FIELD_IDS), Object.fromEntries(B_FIELD_IDS.map((id) => [id, '0'])));
      });
    });
  }

  it('refuses a fragment of a link opened in a fresh page and starts as always', async () => {
    await withPage(session.browser, `${session.url()}#${REFUSED[4][1]}`, {}, async (page) => {
      await waitForText(page, 'planner-message', REFUSED[4][2]);
      assert.deepEqual(await values(page), Object.fromEntries(FIELD_IDS.map((id) => [id, '0'])));
      await expectFocus(page, 'edt1');
    });
  });

  it('keeps a named build across a reload, loads it into the window and into B, and deletes it', async () => {
    await withPage(session.browser, session.url(), {}, async (page) => {
      await typeFigures(page);
      // Markup in a name stays text.
      const name = '<b>야만</b> & "용사"';
      await typeInto(page, 'build-name', name);
      await click(page, '#build-save');
      await waitForText(page, 'planner-message', `'${name}' 빌드를 저장했습니다.`);
      await page.$eval('#build-name', (field) => { field.value = ''; });
      await click(page, '#build-save');  // an empty name is the date and time
      await page.reload({ waitUntil: 'load' });
      await waitReady(page);
      const names = await keptNames(page);
      assert.equal(names.length, 2);
      assert.equal(names[1], name);
      assert.match(names[0], /^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d$/);
      assert.equal(await page.$('#planner b'), null, 'a name became markup');

      const item = `[data-build="${name.replaceAll('"', '\\"')}"]`;
      await click(page, `${item} .load`);
      assert.deepEqual(await values(page), WORKED_EXAMPLE);
      await click(page, `${item} .load-b`);
      assert.deepEqual(await values(page, B_FIELD_IDS), WORKED_B);
      assert.equal((await texts(page, B_RESULTS))['b-lbl29'], '—', 'nothing to compare before "계산"');
      await calculate(page);
      await waitForText(page, 'b-lbl29', '7337');
      await click(page, `${item} .delete`);
      assert.deepEqual(await keptNames(page), [names[0]]);
      await page.reload({ waitUntil: 'load' });
      await waitReady(page);
      assert.deepEqual(await keptNames(page), [names[0]]);
    });
  });

  it('keeps fifty builds: the 51st drops the oldest and says which', async () => {
    await withPage(session.browser, session.url(), {}, async (page) => {
      const fifty = Array.from({ length: 50 }, (_, i) => ({ name: `build ${i + 1}`, texts: ZEROS }));
      await page.evaluate((key, list) => localStorage.setItem(key, JSON.stringify(list)), STORE, fifty);
      await page.reload({ waitUntil: 'load' });
      await waitReady(page);
      assert.equal((await keptNames(page)).length, 50);
      await typeInto(page, 'build-name', 'build 51');
      await click(page, '#build-save');
      await waitForText(page, 'planner-message',
        "'build 51' 빌드를 저장했습니다. 50개를 넘어 가장 오래된 'build 1' 빌드를 지웠습니다.");
      const names = (await stored(page)).map((entry) => entry.name);
      assert.equal(names.length, 50);
      assert.equal(names[0], 'build 2');
      assert.equal(names.at(-1), 'build 51');
      // Saved again under the same name, a build is replaced, not added.
      await typeInto(page, 'edt1', '7');
      await click(page, '#build-save');
      await waitForText(page, 'planner-message', "'build 51' 빌드를 새 값으로 바꿨습니다.");
      const again = await stored(page);
      assert.equal(again.length, 50);
      assert.deepEqual(again.at(-1), { name: 'build 51', texts: '7,0,0,0,0,0,0,0,0,0,0,0' });
      assert.equal(again[0].name, 'build 2');
    });
  });

  it('reads stored builds by the link\'s rules, skipping what they refuse', async () => {
    await withPage(session.browser, session.url(), {}, async (page) => {
      const list = [
        { name: 'good', texts: WORKED_LIST },
        { name: '__proto__', texts: ZEROS },
        { name: 'too long a text', texts: `123456,${ZEROS.slice(2)}` },
        { name: 'x'.repeat(41), texts: ZEROS },
        { name: 'eleven', texts: ZEROS.slice(2) },
        { name: 7, texts: ZEROS },
        'not a build',
      ];
      await page.evaluate((key, l) => localStorage.setItem(key, JSON.stringify(l)), STORE, list);
      await page.reload({ waitUntil: 'load' });
      await waitReady(page);
      assert.deepEqual(await keptNames(page), ['__proto__', 'good']);
      assert.equal(await message(page), '저장된 빌드 중 읽을 수 없는 5개를 건너뛰었습니다.');
      await click(page, '[data-build="good"] .load');
      assert.deepEqual(await values(page), WORKED_EXAMPLE);
    });
  });

  for (const [kind, refuse] of [
    ['refused', () => Object.defineProperty(window, 'localStorage', {
      get() { throw new DOMException('The operation is insecure.', 'SecurityError'); } })],
    ['full', () => { Storage.prototype.setItem = () => { throw new DOMException('full', 'QuotaExceededError'); }; }],
  ]) {
    it(`says so when storage is ${kind} and loses nothing on the page`, async () => {
      const context = await session.browser.createBrowserContext();
      try {
        const page = await context.newPage();
        await page.evaluateOnNewDocument(refuse);
        const problems = [];
        page.on('console', (m) => { if (m.type() === 'error') problems.push(m.text()); });
        page.on('pageerror', (error) => problems.push(error.message));
        await page.goto(session.url());
        await waitReady(page);
        await typeFigures(page);
        await typeInto(page, 'build-name', 'kept');
        await click(page, '#build-save');
        await waitForText(page, 'planner-message',
          '브라우저 저장소를 쓸 수 없어 저장하지 못했습니다. 페이지의 값은 그대로입니다.');
        assert.deepEqual(await values(page), WORKED_EXAMPLE);
        assert.deepEqual(await keptNames(page), [], 'the list shown is the stored one');
        await calculate(page);
        assert.deepEqual(await results(page), WORKED_RESULTS);
        assert.deepEqual(problems, []);
      } finally {
        await context.close();
      }
    });
  }
});

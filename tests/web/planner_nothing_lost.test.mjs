// Nothing a player kept is lost: texts a field can hold (a pasted tab) are kept and linked, a
// refused write changes nothing, two pages never overwrite each other, what a page cannot show
// or read stays in the store, every message at start is seen, and a quoted name is shown as
// typed and isolated from the sentence around it.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { newPage, waitReady, watchProblems, withPage } from './lib/browser.mjs';
import { pageSession } from './lib/page_session.mjs';
import {
  WORKED_EXAMPLE, allowClipboard, click, expectFocus, pasteInto, typeFigures, typeInto, values, waitForDialog,
  waitForNoDialog,
} from './lib/calculator.mjs';
import { inLinkOrder, waitForText } from './lib/planner.mjs';

const STORE = 'harnvel.builds.v1';
const ZEROS = Array(12).fill('0').join(',');
const WORKED_LIST = inLinkOrder(WORKED_EXAMPLE).join(',');
const numbered = (count, from = 1) => Array.from({ length: count }, (_, i) => ({ name: `b${i + from}`, texts: ZEROS }));

const stored = (page) => page.evaluate((key) => localStorage.getItem(key), STORE);
const storedNames = async (page) => JSON.parse(await stored(page)).map((entry) => entry.name);
const keptNames = (page) => page.$$eval('[data-build]', (items) => items.map((item) => item.dataset.build));
const paragraphs = (page) => page.$$eval('#planner-message p', (ps) => ps.map((p) => p.textContent));
async function store(page, list) {
  await page.evaluate((key, text) => localStorage.setItem(key, text), STORE,
    typeof list === 'string' ? list : JSON.stringify(list));
  await page.reload({ waitUntil: 'load' });
  await waitReady(page);
}
async function save(page, name) {
  await page.$eval('#build-name', (field) => { field.value = ''; });
  await typeInto(page, 'build-name', name);
  await click(page, '#build-save');
}

describe('nothing a player kept is lost', () => {
  const session = pageSession();

  it('keeps and links a pasted tab as any other text', async () => {
    let link;
    await withPage(session.browser, session.url(), {}, async (page, { context }) => {
      await allowClipboard(context, session.server.origin);
      await typeFigures(page);
      await pasteInto(page, 'edt9', '3\t0');
      await save(page, 'tabbed');
      await waitForText(page, 'planner-message', "'tabbed' 빌드를 저장했습니다.");
      await page.reload({ waitUntil: 'load' });
      await waitReady(page);
      assert.deepEqual(await keptNames(page), ['tabbed'], 'the build is still there after a reload');
      await click(page, '[data-build="tabbed"] .load');
      assert.equal((await values(page)).edt9, '3\t0');
      link = await page.$eval('#share-link', (a) => a.href);
      assert.match(link, /%09/);
    });
    // The link opens and calculates as "계산" would: "3<tab>0" is no chance, so the message dialog
    // comes, and once it is dismissed the focus is in edt1.
    await withPage(session.browser, link, { ready: false }, async (page) => {
      await waitForDialog(page);
      assert.equal((await values(page)).edt9, '3\t0', 'the page\'s own link opens');
      await waitForText(page, 'link-status', '링크의 빌드를 넣고 계산했습니다.');
      await page.keyboard.press('Enter');
      await waitForNoDialog(page);
      await expectFocus(page, 'edt1');
    });
  });

  it('changes nothing when the storage refuses a write with fifty kept', async () => {
    await withPage(session.browser, session.url(), {}, async (page) => {
      await store(page, numbered(50));
      const before = await stored(page);
      await page.evaluate(() => {
        Storage.prototype.setItem = () => { throw new DOMException('full', 'QuotaExceededError'); };
      });
      await typeFigures(page);
      await save(page, 'one more');
      await waitForText(page, 'planner-message', '브라우저 저장소를 쓸 수 없어 저장하지 못했습니다. 페이지의 값은 그대로입니다.');
      assert.equal(await stored(page), before);
      const shown = await keptNames(page);
      assert.equal(shown.length, 50);
      assert.ok(shown.includes('b1') && !shown.includes('one more'), 'the list shown is the stored list');
    });
  });

  it('keeps the builds of two pages saving one after the other', async () => {
    const context = await session.browser.createBrowserContext();
    try {
      const pages = [];
      for (let i = 0; i < 2; i += 1) {
        const page = await newPage(context);
        const problems = watchProblems(page);
        await page.goto(session.url(), { waitUntil: 'load' });
        await waitReady(page);
        pages.push({ page, problems });
      }
      // Each page is worked in the front, as a player would switch tabs.
      await pages[0].page.bringToFront();
      await save(pages[0].page, 'first');
      await waitForText(pages[0].page, 'planner-message', "'first' 빌드를 저장했습니다.");
      await pages[1].page.bringToFront();
      await save(pages[1].page, 'second');
      await waitForText(pages[1].page, 'planner-message', "'second' 빌드를 저장했습니다.");
      assert.deepEqual(await storedNames(pages[1].page), ['first', 'second']);
      // The first page follows what the second wrote.
      await pages[0].page.bringToFront();
      await pages[0].page.waitForFunction(() => document.querySelectorAll('[data-build]').length === 2);
      assert.deepEqual(await keptNames(pages[0].page), ['second', 'first']);
      assert.deepEqual(pages.flatMap(({ problems }) => problems), []);
    } finally {
      await context.close();
    }
  });

  it('shows the newest fifty of sixty, drops only one of those, and keeps the rest in the store', async () => {
    await withPage(session.browser, session.url(), {}, async (page) => {
      await store(page, numbered(60));
      const shown = await keptNames(page);
      assert.equal(shown.length, 50);
      assert.deepEqual([shown[0], shown.at(-1)], ['b60', 'b11']);
      assert.equal((await paragraphs(page)).length, 1, 'one message says what was skipped');
      await save(page, 'new');
      await waitForText(page, 'planner-message', "'new' 빌드를 저장했습니다. 50개를 넘어 가장 오래된 'b11' 빌드를 지웠습니다.");
      const names = await storedNames(page);
      assert.deepEqual(names.slice(0, 10), numbered(10).map((entry) => entry.name), 'the ten not shown stay');
      assert.ok(!names.includes('b11') && names.at(-1) === 'new');
      assert.equal(names.length, 60);
    });
  });

  it('writes back what it cannot read as it stood, and says each message at start', async () => {
    const unreadable = [{ name: 'x'.repeat(41), texts: ZEROS }, 'not a build', { name: 'eleven', texts: ZEROS.slice(2) }];
    const list = [...unreadable, { name: 'good', texts: WORKED_LIST }];
    const refused = `${session.url()}#v=1&a=%4G,52,2000,10,20,250,15,20,30,150,10,5&b=${ZEROS}`;
    await withPage(session.browser, session.url(), {}, async (page) => {
      await page.evaluate((key, text) => localStorage.setItem(key, text), STORE, JSON.stringify(list));
      await page.goto('about:blank');  // a new document, not a jump within this one
      await page.goto(refused, { waitUntil: 'load' });
      await waitReady(page);
      assert.deepEqual(await paragraphs(page), ['링크를 열지 않았습니다: 잘못된 % 표기가 있습니다.',
        '저장된 빌드 중 읽을 수 없는 3개를 건너뛰었습니다.']);
      await save(page, 'another');
      await waitForText(page, 'planner-message', "'another' 빌드를 저장했습니다.");
      const kept = JSON.parse(await stored(page));
      assert.deepEqual(kept.slice(0, 3), unreadable);
      assert.deepEqual(kept.map((entry) => entry.name).slice(3), ['good', 'another']);
    });
  });

  it('quotes a name as typed, isolated, and refuses a name that could turn a sentence around', async () => {
    await withPage(session.browser, session.url(), {}, async (page) => {
      await save(page, '{figure} {name}');
      await waitForText(page, 'planner-message', "'{figure} {name}' 빌드를 저장했습니다.");
      assert.deepEqual(await page.$$eval('#planner-message bdi', (quoted) => quoted.map((q) => q.textContent)),
        ['{figure} {name}']);
      await save(page, 'abc\u202Edef');
      await waitForText(page, 'planner-message', '빌드 이름은 40자 이하의 보이는 글자로 지어 주세요.');
      await save(page, '\u3164\u200B');
      await waitForText(page, 'planner-message', '빌드 이름은 40자 이하의 보이는 글자로 지어 주세요.');
      assert.deepEqual(await keptNames(page), ['{figure} {name}']);
    });
    // A name an older page kept with a right-to-left override is still shown, and quoted isolated.
    await withPage(session.browser, session.url(), {}, async (page) => {
      await store(page, [{ name: 'old\u202Ename', texts: ZEROS }]);
      await click(page, '[data-build="old\u202Ename"] .delete');
      await page.waitForFunction(() => document.querySelector('#planner-message bdi') !== null);
      const message = await page.$eval('#planner-message p', (p) => ({ text: p.textContent,
        quoted: [...p.querySelectorAll('bdi')].map((bdi) => bdi.textContent) }));
      assert.deepEqual(message, { text: "'old\u202Ename' 빌드를 지웠습니다.", quoted: ['old\u202Ename'] });
    });
  });
});

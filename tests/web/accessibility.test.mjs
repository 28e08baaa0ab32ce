// What assistive technology meets: the controls' names, results announced when they change,
// and no violation that axe-core finds, at start, with results and with each dialog open; on
// phones with the WCAG 2.2 AA and best-practice rules, target sizes included, light and dark.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { violations } from './lib/axe.mjs';
import { withPage } from './lib/browser.mjs';
import { pageSession } from './lib/page_session.mjs';
import { screenshot } from './lib/paths.mjs';
import { PHONES, sizeName, useScheme } from './lib/phone.mjs';
import {
  WORKED_EXAMPLE, calculate, settle, typeFigures, typeInto, waitForDialog,
} from './lib/calculator.mjs';

// Each control's accessible name, the one the desktop windows give it: a field's says which
// caption it stands by and which end or unit it is, a result's which caption it answers.
const NAMES = {
  edt1: '무기 공격력 최소', edt2: '무기 공격력 최대', edt3: '주력 스텟 수치', edt4: '추가 피해 최소',
  edt5: '추가 피해 최대', edt6: '스킬 공격력 퍼센트', edt7: '스킬 피해 증가 퍼센트',
  edt8: '속성 피해 증가 퍼센트', edt9: '극대화 확률 퍼센트', edt10: '극대화 피해 보너스 퍼센트',
  edt11: '정예 추가 피해 퍼센트', edt12: '종족 피해 증가 퍼센트',
  lbl17: '최소 데미지 결과', lbl18: '최대 데미지 결과', lbl21: '평균 데미지 결과',
  lbl29: '1회 공격시 기대 평균 데미지 결과',
  btn1: '전체 초기화', btn2: '계산', btn3: '무기제외 초기화',
};

// The states axe-core checks, each reached as a user would.
const STATES = {
  'the start page': async () => {},
  'the results shown': async (page) => {
    await typeFigures(page);
    await calculate(page);
    await settle(page);
  },
  'the error dialog open': async (page) => {
    await typeInto(page, 'edt1', '');
    await calculate(page);
    await waitForDialog(page);
  },
  'the Korean dialog open': async (page) => {
    await typeFigures(page, { ...WORKED_EXAMPLE, edt9: 'abc' });
    await calculate(page);
    await waitForDialog(page);
  },
};

// The accessibility tree's name, and the politeness of the live region the node is in.
async function accessibleNode(page, id) {
  const session = await page.createCDPSession();
  try {
    const { root } = await session.send('DOM.getDocument', { depth: 0 });
    const { nodeId } = await session.send('DOM.querySelector', { nodeId: root.nodeId, selector: `#${id}` });
    const { nodes } = await session.send('Accessibility.getPartialAXTree', { nodeId, fetchRelatives: false });
    const node = nodes.find((candidate) => !candidate.ignored) ?? nodes[0];
    const property = (name) => node.properties?.find((entry) => entry.name === name)?.value.value;
    return { name: node.name?.value ?? '', live: property('live') };
  } finally {
    await session.detach();
  }
}

const PHONE_TAGS = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'];

describe('accessibility', () => {
  const session = pageSession();
  it('names every field, button and result and announces the results politely', async () => {
    await withPage(session.browser, session.url(), {}, async (page) => {
      for (const [id, expected] of Object.entries(NAMES)) {
        const { name, live } = await accessibleNode(page, id);
        assert.equal(name, expected, id);
        if (id.startsWith('lbl')) assert.equal(live, 'polite', `${id} is in no polite live region`);
      }
    });
  });

  for (const [state, reach] of Object.entries(STATES)) {
    it(`has no axe-core violation with ${state}`, async () => {
      await withPage(session.browser, session.url(), {}, async (page) => {
        await reach(page);
        assert.deepEqual(await violations(page), []);
      });
    });
  }
});

describe('accessibility on phones', () => {
  const session = pageSession();
  for (const viewport of PHONES) {
    for (const scheme of ['light', 'dark']) {
      it(`has no axe-core violation at ${sizeName(viewport)}, ${scheme}, in any state`, async () => {
        for (const [state, reach] of Object.entries(STATES)) {
          await withPage(session.browser, session.url(), { viewport }, async (page) => {
            await useScheme(page, scheme);
            await reach(page);
            assert.deepEqual(await violations(page, PHONE_TAGS), [], state);
            if (scheme === 'dark' && state !== 'the start page') {
              await screenshot(page, `phone-${sizeName(viewport)}-dark-${state.replace(/^the /, '').replace(/ /g, '-')}`);
            }
          });
        }
      });
    }
  }

  it('draws the column and the planner light or dark as the system asks, in the colour its theme-color names', async () => {
    await withPage(session.browser, session.url(), { viewport: PHONES[1] }, async (page) => {
      for (const scheme of ['light', 'dark']) {
        await useScheme(page, scheme);
        const seen = await page.evaluate(() => {
          const theme = [...document.querySelectorAll('meta[name="theme-color"]')]
            .find((meta) => matchMedia(meta.media || 'all').matches)?.content;
          const rgb = (colour) => colour.match(/\d+/g).slice(0, 3).map(Number);
          const hex = (colour) => `#${rgb(colour).map((c) => c.toString(16).padStart(2, '0')).join('')}`;
          const lightness = (colour) => rgb(colour).reduce((sum, c) => sum + c, 0) / 765;
          const page = getComputedStyle(document.body).backgroundColor;
          const planner = getComputedStyle(document.getElementById('planner'));
          return { theme, page: hex(page), pageLight: lightness(page) > 0.5,
            textLight: lightness(getComputedStyle(document.getElementById('lbl1')).color) > 0.5,
            plannerLight: lightness(planner.backgroundColor) > 0.5, plannerTextLight: lightness(planner.color) > 0.5 };
        });
        assert.equal(seen.theme, seen.page, `${scheme}: theme-color ${seen.theme}, page ${seen.page}`);
        const light = scheme === 'light';
        assert.deepEqual([seen.pageLight, seen.textLight, seen.plannerLight, seen.plannerTextLight],
          [light, !light, light, !light], scheme);
      }
    });
  });
});

// What assistive technology meets: the controls' names, results announced when they change,
// and no violation that axe-core finds, at start, with results and with each dialog open.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import path from 'node:path';
import { before, describe, it } from 'node:test';
import { withPage } from './lib/browser.mjs';
import { pageSession } from './lib/page_session.mjs';
import {
  WORKED_EXAMPLE, calculate, settle, typeFigures, typeInto, waitForDialog,
} from './lib/calculator.mjs';

const AXE = path.join(path.dirname(createRequire(import.meta.url).resolve('axe-core')), 'axe.min.js');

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

describe('accessibility', () => {
  const session = pageSession();
  let axeSource;
  before(async () => {
    axeSource = await readFile(AXE, 'utf8');
  });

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
        // Evaluated through the DevTools protocol, which the page's own script policy does not limit.
        await page.evaluate(axeSource);
        const violations = await page.evaluate(async () => {
          const { violations: found } = await window.axe.run(document, { resultTypes: ['violations'] });
          return found.map((violation) => `${violation.id} (${violation.impact}): ${violation.help}; `
            + violation.nodes.map((node) => node.target.join(' ')).join(', '));
        });
        assert.deepEqual(violations, []);
      });
    });
  }
});

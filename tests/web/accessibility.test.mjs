// What assistive technology meets: names from the captions, results announced when they change,
// and no violation that axe-core finds, at start, with results and with each dialog open.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { launchBrowser, withPage } from './lib/browser.mjs';
import {
  WORKED_EXAMPLE, calculate, settle, typeFigures, typeInto, waitForDialog,
} from './lib/calculator.mjs';
import { PAGE, WEB_DIR } from './lib/paths.mjs';
import { startServer } from './lib/static_server.mjs';

const AXE = path.join(path.dirname(createRequire(import.meta.url).resolve('axe-core')), 'axe.min.js');

// Each control with the caption that names it.
const CAPTIONS = {
  edt1: '무기공격력', edt2: '무기공격력', edt3: '주력스텟 수치', edt4: '추가 피해', edt5: '추가 피해',
  edt6: '스킬 공격력', edt7: '스킬 피해 증가', edt8: '속성 피해 증가', edt9: '극대화 확률',
  edt10: '극대화 피해 보너스', edt11: '정예 추가 피해', edt12: '종족 피해 증가',
  lbl17: '최소 데미지', lbl18: '최대 데미지', lbl21: '평균 데미지', lbl29: '1회 공격시 기대할 수 있는 평균 데미지',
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
  let browser;
  let server;
  let axeSource;
  const url = () => `${server.origin}/${PAGE}`;
  before(async () => {
    browser = await launchBrowser();
    server = await startServer(WEB_DIR);
    axeSource = await readFile(AXE, 'utf8');
  });
  after(async () => {
    await browser?.close();
    await server?.close();
  });

  it('names every field, button and result by its caption and announces the results', async () => {
    await withPage(browser, url(), {}, async (page) => {
      for (const [id, caption] of Object.entries(CAPTIONS)) {
        const { name, live } = await accessibleNode(page, id);
        const words = (text) => text.replace(/\s+/g, '');
        assert.ok(words(name).includes(words(caption)), `${id} is named ${JSON.stringify(name)}`);
        if (id.startsWith('lbl')) assert.equal(live, 'polite', `${id} is in no polite live region`);
      }
    });
  });

  for (const [state, reach] of Object.entries(STATES)) {
    it(`has no axe-core violation with ${state}`, async () => {
      await withPage(browser, url(), {}, async (page) => {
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

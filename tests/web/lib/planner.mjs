// The planner section as a user sees it: its worth table, build B and its messages.
import { FIELD_IDS, WORKED_EXAMPLE, textOf } from './calculator.mjs';

// The ten quantities by their first field, in the window's tab order.
export const WORTH_ROWS = ['edt1', 'edt4', 'edt3', 'edt6', 'edt9', 'edt10', 'edt7', 'edt8', 'edt11', 'edt12'];
export const B_FIELD_IDS = FIELD_IDS.map((id) => `b-${id}`);
export const B_RESULTS = ['b-lbl17', 'b-lbl18', 'b-lbl21', 'b-lbl29'];
export const DIFFERENCES = ['d-lbl17', 'd-lbl18', 'd-lbl21', 'd-lbl29'];
export const NO_FIGURE = '—';

// The worked example as B's texts.
export const WORKED_B = Object.fromEntries(Object.entries(WORKED_EXAMPLE).map(([id, text]) => [`b-${id}`, text]));

// The twelve texts, edt1 to edt12, as a link carries them.
export const inLinkOrder = (figures, prefix = '') =>
  Array.from({ length: 12 }, (_, i) => figures[`${prefix}edt${i + 1}`]);

export async function texts(page, ids) {
  return Object.fromEntries(await Promise.all(ids.map(async (id) => [id, await textOf(page, id)])));
}

// Waits until the worth table shows the figures of a calculation (or its failure's dashes).
export async function waitForWorth(page, filled = true) {
  await page.waitForFunction((want) => (document.getElementById('after-edt1').textContent !== '—') === want
    && document.getElementById('worth-summary').textContent !== '', { timeout: 10000 }, filled);
}

export async function waitForText(page, id, text) {
  try {
    await page.waitForFunction((i, t) => document.getElementById(i)?.textContent === t, { timeout: 10000 }, id, text);
  } catch (error) {
    throw new Error(`#${id} shows ${JSON.stringify(await textOf(page, id))}, not ${JSON.stringify(text)}`);
  }
}

export const message = (page) => textOf(page, 'planner-message');

// The calculator page as a user sees it: its controls by id, typing, clicking, reading.

// Every field in tab order with its typing limit and whether typed keys are limited to digits.
export const FIELDS = [
  { id: 'edt1', maxLength: 5, digitsOnly: true },
  { id: 'edt2', maxLength: 5, digitsOnly: true },
  { id: 'edt4', maxLength: 5, digitsOnly: true },
  { id: 'edt5', maxLength: 5, digitsOnly: true },
  { id: 'edt3', maxLength: 6, digitsOnly: true },
  { id: 'edt6', maxLength: 5, digitsOnly: true },
  { id: 'edt9', maxLength: 5, digitsOnly: false },
  { id: 'edt10', maxLength: 5, digitsOnly: true },
  { id: 'edt7', maxLength: 4, digitsOnly: true },
  { id: 'edt8', maxLength: 4, digitsOnly: true },
  { id: 'edt11', maxLength: 4, digitsOnly: true },
  { id: 'edt12', maxLength: 4, digitsOnly: true },
];
export const FIELD_IDS = FIELDS.map((field) => field.id);
export const TAB_ORDER = [...FIELD_IDS, 'btn2'];
// The order the arrow keys follow from a button, the two buttons that are not tab stops included.
export const ARROW_ORDER = [...FIELD_IDS, 'btn2', 'btn3', 'btn1'];
export const RESULTS = ['lbl17', 'lbl18', 'lbl21', 'lbl29'];

// The worked example: what a user types into each field, in tab order, and the four results.
export const WORKED_EXAMPLE = {
  edt1: '45', edt2: '52', edt4: '10', edt5: '20', edt3: '2000', edt6: '250',
  edt9: '30', edt10: '150', edt7: '15', edt8: '20', edt11: '10', edt12: '5',
};
export const WORKED_RESULTS = { lbl17: '4383', lbl18: '5738', lbl21: '5060', lbl29: '7337' };

export const CRITICAL_HIT_MESSAGE = '극대화 확률은 0 ~ 100 사이의 숫자만 허용합니다.';

// Clicks like a user, who sees what the click did before doing anything else.
export async function click(page, selector) {
  await page.click(selector);
  await settle(page);
}

// Clicks into the first field, then types each figure and moves on with Tab, as a user would.
export async function typeFigures(page, figures = WORKED_EXAMPLE) {
  await click(page, '#edt1');
  for (const [index, id] of FIELD_IDS.entries()) {
    if (index) await page.keyboard.press('Tab');
    await expectFocus(page, id);
    await page.keyboard.type(figures[id], { delay: 5 });
  }
}

// Clicks into one field (which selects its text) and types over it; '' empties it.
export async function typeInto(page, id, text) {
  await click(page, `#${id}`);
  if (text === '') await page.keyboard.press('Backspace');
  else await page.keyboard.type(text, { delay: 5 });
}

// Puts text on the clipboard and pastes it into a field with Ctrl+V, over its selected text.
export async function pasteInto(page, id, text) {
  await click(page, `#${id}`);
  await page.evaluate((pasted) => navigator.clipboard.writeText(pasted), text);
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyV');
  await page.keyboard.up('Control');
}

export async function allowClipboard(context, origin) {
  await context.overridePermissions(origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
}

export async function calculate(page) {
  await click(page, '#btn2');
}

export const valueOf = (page, id) => page.$eval(`#${id}`, (field) => field.value);
export const textOf = (page, id) => page.$eval(`#${id}`, (element) => element.textContent);
export const focusedId = (page) => page.evaluate(() => document.activeElement?.id ?? '');

export async function values(page, ids = FIELD_IDS) {
  return Object.fromEntries(await Promise.all(ids.map(async (id) => [id, await valueOf(page, id)])));
}

export async function results(page) {
  return Object.fromEntries(await Promise.all(RESULTS.map(async (id) => [id, await textOf(page, id)])));
}

// The selection a user sees: read after the page has handled the input and painted.
export async function selection(page, id) {
  await settle(page);
  return page.$eval(`#${id}`, (field) => [field.selectionStart, field.selectionEnd]);
}

export async function expectFocus(page, id) {
  const focused = await focusedId(page);
  if (focused !== id) throw new Error(`expected the focus in ${id}, found it in ${focused || 'nothing'}`);
}

// The open dialog as a user and a screen reader meet it, or null when none is open.
export async function openDialog(page) {
  const dialog = await page.$('dialog[open]');
  if (!dialog) return null;
  const seen = await dialog.evaluate((element) => ({
    modal: element.matches(':modal'),
    text: element.innerText,
    buttons: [...element.querySelectorAll('button')].map((button) => button.textContent.trim()),
    focusedButton: element.contains(document.activeElement) && document.activeElement.tagName === 'BUTTON'
      ? document.activeElement.textContent.trim() : null,
    openDialogs: document.querySelectorAll('dialog[open]').length,
  }));
  const node = await page.accessibility.snapshot({ root: dialog, interestingOnly: false });
  return { ...seen, role: node?.role, name: node?.name, description: node?.description ?? '' };
}

export async function waitForDialog(page) {
  await page.waitForSelector('dialog[open]');
  return openDialog(page);
}

export async function waitForNoDialog(page) {
  await page.waitForFunction(() => !document.querySelector('dialog[open]'));
}

// Lets the page handle what is queued and paint once.
export async function settle(page) {
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0))));
}

// Phones with touch screens, and what a player sees on them: taps, and the sizes of what the
// browser draws (never what the style sheet asks for, which a page scaled down would still say).
import { settle } from './calculator.mjs';

const phone = (width, height) => ({ width, height, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
export const PHONES = [phone(320, 568), phone(360, 740), phone(412, 915)];
export const PHONE_360 = PHONES[1];
export const PHONE_360_TURNED = phone(740, 360);
export const sizeName = ({ width, height }) => `${width}x${height}`;

export async function useScheme(page, scheme) {
  await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
  await settle(page);
}

// Scrolls an element into the middle of the screen, as a player scrolls to what they want to
// tap, and taps its centre.
export async function tap(page, id) {
  const box = await page.$eval(`#${id}`, (element) => {
    if (!element.closest('.bar')) element.scrollIntoView({ block: 'center' });
    const { x, y, width, height } = element.getBoundingClientRect();
    return { x, y, width, height };
  });
  await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
  await settle(page);
}

// Everything the screen shows: each visible field and button (with whether it sits in the bar
// or the open dialog, and its box on the page), and each visible piece of text with its drawn
// font size. The drawn size is the style's size times the ratio of the drawn box to the laid-out
// one, which catches a page scaled by zoom or by a transform, and the page itself must be drawn
// at its own scale.
export function measure(page) {
  return page.evaluate(() => {
    const shown = (element) => {
      const rect = element.getBoundingClientRect();
      return rect.width > 0 && rect.height > 0 && getComputedStyle(element).visibility === 'visible';
    };
    // Along the longer side, where the laid-out size's rounding to whole pixels counts least.
    const drawnScale = (element) => {
      const { width, height } = element.getBoundingClientRect();
      return width >= height ? width / element.offsetWidth : height / element.offsetHeight;
    };
    const dialog = document.querySelector('dialog[open]');
    const scope = [...document.querySelectorAll('#form *'), ...(dialog ? dialog.querySelectorAll('*') : [])];
    const targets = scope.filter((element) => ['INPUT', 'BUTTON'].includes(element.tagName) && shown(element))
      .map((element) => {
        const rect = element.getBoundingClientRect();
        const where = element.closest('dialog') ? 'dialog' : element.closest('.bar') ? 'bar' : 'column';
        // The column scrolls with the page; the bar and the dialog stay on the screen.
        const top = where === 'column' ? rect.top + window.scrollY : rect.top;
        return { id: element.id || element.className, where, left: rect.left, top, width: rect.width,
          height: rect.height };
      });
    const texts = scope.filter((element) => shown(element) && element.offsetHeight > 0
      && (element.tagName === 'INPUT'
        || [...element.childNodes].some((node) => node.nodeType === Node.TEXT_NODE && node.textContent.trim())))
      .map((element) => ({
        id: element.id || element.className,
        kind: element.tagName === 'INPUT' ? 'field'
          : element.matches('.row-caption, .result-caption, .result') ? 'caption' : 'text',
        size: parseFloat(getComputedStyle(element).fontSize) * drawnScale(element),
      }));
    return {
      targets,
      texts,
      pageScale: window.visualViewport.scale,
      scrollWidth: document.documentElement.scrollWidth,
      innerWidth: window.innerWidth,
    };
  });
}

// What fails point by point: targets under 44 by 44 pixels or overlapping one another (those
// in the scrolling column, in the bar and in the dialog each among themselves), text drawn too
// small, sideways scrolling, a page drawn at another scale.
export function sizeProblems({ targets, texts, pageScale, scrollWidth, innerWidth }) {
  const problems = [];
  if (pageScale !== 1) problems.push(`the page is drawn at ${pageScale}`);
  if (scrollWidth > innerWidth) problems.push(`the page is ${scrollWidth} pixels wide on a ${innerWidth} pixel screen`);
  for (const target of targets) {
    if (target.width < 44 || target.height < 44) {
      problems.push(`${target.id} is ${target.width.toFixed(1)} by ${target.height.toFixed(1)}`);
    }
  }
  const overlap = (a, b) => a.left < b.left + b.width && b.left < a.left + a.width
    && a.top < b.top + b.height && b.top < a.top + a.height;
  for (const [index, a] of targets.entries()) {
    for (const b of targets.slice(index + 1)) {
      if (a.where === b.where && overlap(a, b)) problems.push(`${a.id} overlaps ${b.id}`);
    }
  }
  const least = { field: 16, caption: 14, text: 12 };
  for (const text of texts) {
    if (text.size < least[text.kind] - 0.25) problems.push(`${text.id} is drawn at ${text.size.toFixed(1)} pixels`);
  }
  if (!texts.some((text) => text.kind === 'field')) problems.push('no field is shown');
  return problems;
}

// The boxes of the elements, on the screen, each as { top, bottom, left, right }.
export function screenBoxes(page, ids) {
  return page.evaluate((wanted) => Object.fromEntries(wanted.map((id) => {
    const { top, bottom, left, right } = document.getElementById(id).getBoundingClientRect();
    return [id, { top, bottom, left, right }];
  })), ids);
}

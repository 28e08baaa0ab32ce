// axe-core's violations in the page as it is, with the rules of the given tags or all of them.
import { readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import path from 'node:path';

const AXE = path.join(path.dirname(createRequire(import.meta.url).resolve('axe-core')), 'axe.min.js');
let source;  // read at the first use

export async function violations(page, tags = null) {
  source ??= await readFile(AXE, 'utf8');
  // Evaluated through the DevTools protocol, which the page's own script policy does not limit.
  await page.evaluate(source);
  return page.evaluate(async (only) => {
    const options = { resultTypes: ['violations'], ...(only ? { runOnly: { type: 'tag', values: only } } : {}) };
    const { violations: found } = await window.axe.run(document, options);
    return found.map((violation) => `${violation.id} (${violation.impact}): ${violation.help}; `
      + violation.nodes.map((node) => node.target.join(' ')).join(', '));
  }, tags);
}

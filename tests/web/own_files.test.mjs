// The page loads only its own files, carries its fonts, and its script policy refuses any other
// script, inline ones included.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { DEADLINE_MS, openPage, withPage } from './lib/browser.mjs';
import { pageSession } from './lib/page_session.mjs';

// Adds a script or a style element to the page and resolves to the directive that refused it, to
// 'ran' once it has taken effect, or to 'nothing happened' when neither came within the deadline.
function inject(page, given) {
  return page.evaluate((given, deadline) => new Promise((resolve) => {
    document.addEventListener('securitypolicyviolation', (event) => resolve(event.effectiveDirective), { once: true });
    const element = document.createElement(given.tag);
    if (given.src) {
      element.src = given.src;
      element.addEventListener('load', () => resolve('ran'));
    } else if (given.tag === 'style') {
      element.textContent = 'html { --injected-style: ran; }';
    } else {
      element.textContent = 'window.injectedScriptRan = true';
    }
    document.head.append(element);
    // An inline script runs as it is added, an inline style applies at the next style update.
    const styled = () => getComputedStyle(document.documentElement).getPropertyValue('--injected-style') === 'ran';
    if (window.injectedScriptRan || styled()) resolve('ran');
    setTimeout(() => resolve('nothing happened'), deadline);
  }), given, DEADLINE_MS);
}

describe('the page\'s own files', () => {
  const session = pageSession();

  it('are all it loads, its fonts among them, with no inline script', async () => {
    await withPage(session.browser, session.url(), {}, async (page, { requests }) => {
      // data: and blob: addresses are the page's own content, not a load from anywhere.
      const foreign = requests.filter((address) => !address.startsWith(`${session.server.origin}/`)
        && !/^(data|blob):/.test(address));
      assert.deepEqual(foreign, [], 'requests outside the page\'s own origin');
      const found = await page.evaluate(() => ({
        inline: [...document.scripts].filter((script) => !script.src).length,
        handlers: [...document.querySelectorAll('*')].flatMap((element) =>
          [...element.attributes].filter((attribute) => attribute.name.startsWith('on')).map((a) => a.name)),
        policy: document.querySelector('meta[http-equiv="Content-Security-Policy" i]')?.content ?? '',
        fonts: [...document.fonts].filter((face) => face.status === 'loaded').map((face) => face.family),
      }));
      assert.equal(found.inline, 0, 'inline scripts');
      assert.deepEqual(found.handlers, [], 'inline event handlers');
      assert.match(found.policy, /script-src/, `the policy ${JSON.stringify(found.policy)} names no script source`);
      assert.doesNotMatch(found.policy, /'unsafe-inline'|'unsafe-eval'|\*/, found.policy);
      assert.ok(found.fonts.length >= 2, `web fonts loaded: ${found.fonts}`);
      const fontFiles = requests.filter((address) => /\.(woff2?|ttf|otf)$/.test(address));
      assert.ok(fontFiles.length >= 2, `font files loaded: ${fontFiles}`);
    });
  });

  for (const [kind, attributes, directive] of [
    ['an inline script', { tag: 'script' }, /^script-src/],
    ['a script from elsewhere', { tag: 'script', src: 'http://127.0.0.2:9/x.js' }, /^script-src/],
    ['an inline style other than its own', { tag: 'style' }, /^style-src/],
  ]) {
    it(`refuses ${kind}`, async () => {
      const { page, context, problems } = await openPage(session.browser, session.url());
      try {
        const outcome = await inject(page, attributes);
        assert.match(outcome, directive, `the injected ${attributes.tag}: ${outcome}`);
        // What the refusal itself reports.
        const refusal = (problem) => /Content Security Policy/i.test(problem)
          || (attributes.src && problem.startsWith(`request failed: ${attributes.src}`));
        assert.ok(problems.every(refusal), problems.join('\n'));
      } finally {
        await context.close();
      }
    });
  }
});

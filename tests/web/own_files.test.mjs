// The page loads only its own files, carries its fonts, and its script policy refuses any other
// script, inline ones included.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { DEADLINE_MS, openPage, withPage } from './lib/browser.mjs';
import { pageSession } from './lib/page_session.mjs';

// Adds a script to the page and resolves to the directive that refused it, to 'ran' once it has
// run, or to 'nothing happened' when neither came within the deadline.
function injectScript(page, attributes) {
  return page.evaluate((given, deadline) => new Promise((resolve) => {
    document.addEventListener('securitypolicyviolation', (event) => resolve(event.effectiveDirective), { once: true });
    const script = document.createElement('script');
    if (given.src) {
      script.src = given.src;
      script.addEventListener('load', () => resolve('ran'));
    } else {
      script.textContent = 'window.injectedScriptRan = true';
    }
    document.head.append(script);
    if (window.injectedScriptRan) resolve('ran');  // an inline script runs as it is added
    setTimeout(() => resolve('nothing happened'), deadline);
  }), attributes, DEADLINE_MS);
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

  for (const [kind, attributes] of [['an inline script', {}], ['a script from elsewhere', { src: 'http://127.0.0.2:9/x.js' }]]) {
    it(`refuses ${kind}`, async () => {
      const { page, context, problems } = await openPage(session.browser, session.url());
      try {
        const outcome = await injectScript(page, attributes);
        assert.match(outcome, /^script-src/, `the injected script: ${outcome}`);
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

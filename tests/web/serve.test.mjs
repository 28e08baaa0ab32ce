// The page as serve-web.sh serves it, as a web host does: the build's compressed copies to a
// browser that takes them, and the faces announced with the page by the folder's _headers, which
// is not served itself.
import assert from 'node:assert/strict';
import { get } from 'node:http';
import { after, before, describe, it } from 'node:test';
import { launchBrowser, withPage } from './lib/browser.mjs';
import { PAGE, WEB_DIR } from './lib/paths.mjs';
import { startServeWeb } from './lib/serve_web.mjs';

// The status and headers of one answer, its body left unread.
const head = (url, headers = {}) => new Promise((resolve, reject) => {
  get(url, { headers }, (response) => {
    response.resume();
    resolve({ status: response.statusCode, headers: response.headers });
  }).on('error', reject);
});

describe('the page served by serve-web.sh', () => {
  let server;
  let browser;
  before(async () => {
    server = await startServeWeb(WEB_DIR);
    browser = await launchBrowser();
  });
  after(async () => {
    await browser?.close();
    await server?.close();
  });

  it('asks for every face as the page arrives, once each, and uses them all', async () => {
    await withPage(browser, `${server.origin}/${PAGE}`, {}, async (page, { requests }) => {
      const faces = requests.filter((address) => address.endsWith('.woff2'));
      assert.equal(faces.length, 4, `faces asked for: ${faces}`);
      assert.equal(new Set(faces).size, faces.length, `a face asked for twice: ${faces}`);
      const seen = await page.evaluate(() => ({
        initiators: performance.getEntriesByType('resource').filter((entry) => entry.name.endsWith('.woff2'))
          .map((entry) => entry.initiatorType),
        faces: [...document.fonts].map((face) => face.status),
      }));
      // Asked for by the answer's Link header, not when the style sheet first used them.
      assert.deepEqual(seen.initiators, ['link', 'link', 'link', 'link']);
      assert.deepEqual(seen.faces, ['loaded', 'loaded', 'loaded', 'loaded']);
    });
  });

  it('sends the compressed copy to a browser that takes gzip and keeps _headers to itself', async () => {
    const gzip = await head(`${server.origin}/harnvel-core.js`, { 'Accept-Encoding': 'gzip, br' });
    assert.equal(gzip.headers['content-encoding'], 'gzip');
    assert.match(gzip.headers['content-type'], /javascript/);
    const plain = await head(`${server.origin}/harnvel-core.js`);
    assert.equal(plain.headers['content-encoding'], undefined);
    assert.equal(plain.headers.link, undefined, 'the Link header is the page\'s alone');
    assert.equal((await head(`${server.origin}/_headers`)).status, 404);
  });
});

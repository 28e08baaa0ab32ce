// Installable as an app, and once loaded over HTTP the page starts again with the network off,
// from its service worker.
import assert from 'node:assert/strict';
import { appendFile, cp, mkdtemp, rm } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { describe, it } from 'node:test';
import { DESKTOP, newPage, openPage, waitReady, watchProblems, withPage } from './lib/browser.mjs';
import { pageSession } from './lib/page_session.mjs';
import { WORKED_RESULTS, calculate, results, settle, typeFigures } from './lib/calculator.mjs';
import { PAGE, WEB_DIR } from './lib/paths.mjs';
import { startServer } from './lib/static_server.mjs';

describe('install and offline', () => {
  const session = pageSession();

  it('names the app, the dark column\'s colours and its icons at 192 and 512 pixels and a maskable one in its manifest', async () => {
    await withPage(session.browser, session.url(), {}, async (page) => {
      const manifest = await page.evaluate(async () => {
        const link = document.querySelector('link[rel="manifest"]');
        const response = await fetch(link.href);
        const read = await response.json();
        const icons = await Promise.all((read.icons ?? []).map(async (icon) => {
          const image = new Image();
          image.src = new URL(icon.src, link.href).href;
          await image.decode();
          // A maskable icon is cut to any shape: its corners must be drawn, not transparent.
          const canvas = new OffscreenCanvas(image.naturalWidth, image.naturalHeight);
          const context = canvas.getContext('2d');
          context.drawImage(image, 0, 0);
          const cornerAlpha = context.getImageData(0, 0, 1, 1).data[3];
          return { sizes: icon.sizes, purpose: icon.purpose ?? 'any', width: image.naturalWidth,
            height: image.naturalHeight, cornerAlpha };
        }));
        const dark = document.querySelector('meta[name="theme-color"][media="(prefers-color-scheme: dark)"]');
        return { ...read, icons, darkTheme: dark?.content };
      });
      assert.ok(manifest.name, 'no name');
      assert.ok(manifest.short_name, 'no short name');
      assert.deepEqual([manifest.theme_color, manifest.background_color], [manifest.darkTheme, manifest.darkTheme],
        'the manifest\'s colours are not the dark column\'s');
      for (const size of [192, 512]) {
        assert.ok(manifest.icons.some((icon) => icon.sizes === `${size}x${size}` && icon.width === size
          && icon.height === size && icon.purpose === 'any'), `no icon of ${size} pixels: ${JSON.stringify(manifest.icons)}`);
      }
      assert.ok(manifest.icons.some((icon) => icon.purpose === 'maskable' && icon.width === 512 && icon.height === 512
        && icon.cornerAlpha === 255), `no opaque maskable icon: ${JSON.stringify(manifest.icons)}`);
    });
  });

  it('describes itself in Korean for search engines and link previews', async () => {
    await withPage(session.browser, session.url(), {}, async (page) => {
      const description = await page.$eval('meta[name="description"]', (meta) => meta.content);
      assert.match(description, /^[가-힣][^<>]{20,}다\.$/u, description);
    });
  });

  it('starts and calculates with the network off once it has been loaded', async () => {
    const { page, context, problems } = await openPage(session.browser, session.url());
    try {
      // The worker has cached everything once it is active.
      await page.evaluate(() => navigator.serviceWorker.ready.then(() => undefined));
      await page.setOfflineMode(true);
      await session.server.close();
      session.server = null;
      const response = await page.reload({ waitUntil: 'load' });
      assert.ok(response?.fromServiceWorker(), 'the page did not come from its service worker');
      await waitReady(page);
      await typeFigures(page);
      await calculate(page);
      await settle(page);
      assert.deepEqual(await results(page), WORKED_RESULTS);
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
    }
  });

  it('replaces what it keeps with a new build', async () => {
    // A copy of the build to serve and then change as a new build would: another page and
    // another worker script.
    const copy = await mkdtemp(path.join(os.tmpdir(), 'harnvel-web-'));
    await cp(WEB_DIR, copy, { recursive: true, filter: (source) => path.basename(source) !== 'screenshots' });
    let copyServer = await startServer(copy);
    const url = `${copyServer.origin}/${PAGE}`;
    const context = await session.browser.createBrowserContext();
    const problems = [];
    try {
      let page = await newPage(context);
      problems.push(watchProblems(page));
      await page.goto(url);
      await waitReady(page);
      const worker = await page.evaluate(async () => (await navigator.serviceWorker.ready).active.scriptURL);
      await appendFile(path.join(copy, PAGE), '\n<!-- the next build -->\n');
      await appendFile(path.join(copy, new URL(worker).pathname), '\n// the next build\n');
      // The browser looks for a new worker; once it is installed, new tabs get the new build.
      await page.evaluate(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        await registration.update();
        const next = registration.installing ?? registration.waiting ?? registration.active;
        await new Promise((resolve) => {
          const settled = () => ['installed', 'activated'].includes(next.state);
          if (settled()) resolve();
          next.addEventListener('statechange', () => settled() && resolve());
        });
      });
      await page.close();
      page = await newPage(context);
      problems.push(watchProblems(page));
      await page.setViewport(DESKTOP);
      await page.goto(url);
      await waitReady(page);
      await page.setOfflineMode(true);
      await copyServer.close();
      copyServer = null;
      await page.reload({ waitUntil: 'load' });
      await waitReady(page);
      assert.ok((await page.content()).includes('<!-- the next build -->'), 'offline, the page is the old build');
      await typeFigures(page);
      await calculate(page);
      await settle(page);
      assert.deepEqual(await results(page), WORKED_RESULTS);
      assert.deepEqual(problems.flat(), []);
    } finally {
      await context.close();
      await copyServer?.close();
      await rm(copy, { recursive: true, force: true });
    }
  });
});

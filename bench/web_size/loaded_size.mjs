// Adds up the gzip-compressed size of every file of the web build that the page loads: what the
// page itself requests, what its service worker fetches to cache, and the manifest's icons, as
// the local server saw them asked for. Prints each file and the total; then, for comparison,
// the total of every file in the folder (the licence texts included, the test screenshots and the
// gzip copies not).
// Usage: node loaded_size.mjs WEB_DIR
import { readFile, readdir } from 'node:fs/promises';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import { launchBrowser, openPage } from '../../tests/web/lib/browser.mjs';
import { startServer } from '../../tests/web/lib/static_server.mjs';

const [webDir] = process.argv.slice(2);
const LIMIT = 300 * 1000;
const gzipped = async (file) => gzipSync(await readFile(file), { level: 9 }).length;

async function loadedFiles() {
  const server = await startServer(webDir);
  const browser = await launchBrowser();
  try {
    const { page, context, problems } = await openPage(browser, `${server.origin}/harnvel.html`);
    await page.evaluate(async () => {
      await navigator.serviceWorker?.ready;
      const link = document.querySelector('link[rel="manifest"]');
      if (!link) return;
      const manifest = await (await fetch(link.href)).json();
      await Promise.all((manifest.icons ?? []).map((icon) => fetch(new URL(icon.src, link.href))));
    });
    // Until the server has been idle for a second: the worker may still be filling its cache.
    for (let seen = -1; seen !== server.requests.length;) {
      seen = server.requests.length;
      await new Promise((resolve) => setTimeout(resolve, 1000));
    }
    if (problems.length) throw new Error(problems.join('\n'));
    await context.close();
    return [...new Set(server.requests.map((request) => request.replace(/^\//, '')))].sort();
  } finally {
    await browser.close();
    await server.close();
  }
}

async function allFiles(dir, prefix = '') {
  const found = [];
  for (const entry of await readdir(dir, { withFileTypes: true })) {
    const name = path.posix.join(prefix, entry.name);
    if (entry.isDirectory()) {
      if (name !== 'screenshots') found.push(...await allFiles(path.join(dir, entry.name), name));
    } else if (!name.endsWith('.gz')) found.push(name);  // a server's copy of another file
  }
  return found;
}

let total = 0;
for (const name of await loadedFiles()) {
  const size = await gzipped(path.join(webDir, name));
  total += size;
  console.log(`${String(size).padStart(9)}  ${name}`);
}
console.log(`${String(total).padStart(9)}  bytes gzip -9, every file the page loads `
  + `(${(total / 1000).toFixed(1)} KB; target at most ${LIMIT / 1000} KB): ${total <= LIMIT ? 'within' : 'OVER'}`);
let folder = 0;
for (const name of await allFiles(webDir)) folder += await gzipped(path.join(webDir, name));
console.log(`${String(folder).padStart(9)}  bytes gzip -9, every file of the folder`);

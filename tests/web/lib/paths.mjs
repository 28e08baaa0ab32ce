// Where the built page is and where the tests keep their screenshots.
import { mkdir } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

export const REPO = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
export const WEB_DIR = path.resolve(process.env.HARNVEL_WEB_DIR ?? path.join(REPO, 'build/web'));
export const SCREENSHOT_DIR = path.join(WEB_DIR, 'screenshots');
export const PAGE = 'harnvel.html';
export const PAGE_FILE_URL = pathToFileURL(path.join(WEB_DIR, PAGE)).href;

export async function screenshot(page, name) {
  await mkdir(SCREENSHOT_DIR, { recursive: true });
  await page.screenshot({ path: path.join(SCREENSHOT_DIR, `${name}.png`) });
}

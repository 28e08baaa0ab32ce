// Starts Debian's headless Chromium through puppeteer-core and opens pages that record every
// console error, uncaught page error, failed request and script dialog (alert and the like).
import { mkdtemp, rm } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

export const CHROMIUM = process.env.CHROMIUM ?? '/usr/bin/chromium';

const ARGS = [
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

// acceptLang: the browser's language list (what navigator.language reports).
export async function launchBrowser({ acceptLang = 'en-US' } = {}) {
  const userDataDir = await mkdtemp(path.join(os.tmpdir(), 'harnvel-chromium-'));
  const args = [...ARGS, `--accept-lang=${acceptLang}`];
  // Chromium refuses to start as root with its sandbox on.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    userDataDir,
    args,
    defaultViewport: null,
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    await rm(userDataDir, { recursive: true, force: true });
  };
  return browser;
}

// How long any wait for a state of the page (ready, a dialog, a worker) or a navigation lasts
// before the test fails: generous, so that a busy machine gives the same answer as a quiet one.
export const DEADLINE_MS = 60_000;

// A new tab whose waits and navigations all give up after DEADLINE_MS.
export async function newPage(context) {
  const page = await context.newPage();
  page.setDefaultTimeout(DEADLINE_MS);
  return page;
}

export const DESKTOP = { width: 1024, height: 640 };
export const PHONE = { width: 360, height: 740, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

// Opens url in a fresh browser context (no cache, storage or service worker from another
// test) and waits until the page is ready for input: edt1 has the focus. A script given as
// `onNewDocument` runs in the page before its own scripts (it may stand in for what the browser
// offers, as puppeteer's evaluateOnNewDocument does), with `argument`.
// Returns { page, context, problems, requests } with the address of every request the page made.
export async function openPage(browser, url, { viewport = DESKTOP, ready = true, onNewDocument, argument } = {}) {
  const context = await browser.createBrowserContext();
  const page = await newPage(context);
  await page.setViewport(viewport);
  if (onNewDocument) await page.evaluateOnNewDocument(onNewDocument, argument);
  const problems = watchProblems(page);
  const requests = [];
  page.on('request', (request) => requests.push(request.url()));
  await page.goto(url, { waitUntil: 'load' });
  if (ready) await waitReady(page);
  return { page, context, problems, requests };
}

// Long texts (a data: address in a message) are cut to keep the report readable.
const cut = (text) => (text.length > 400 ? `${text.slice(0, 400)}…` : text);

export function watchProblems(page) {
  const problems = [];
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(cut(`console error: ${message.text()}`));
  });
  page.on('pageerror', (error) => problems.push(cut(`uncaught page error: ${error.message ?? error}`)));
  page.on('requestfailed', (request) =>
    problems.push(cut(`request failed: ${request.url()} ${request.failure()?.errorText}`)));
  page.on('response', (response) => {
    if (response.status() >= 400) problems.push(`HTTP ${response.status()}: ${response.url()}`);
  });
  page.on('dialog', async (dialog) => {
    problems.push(`script dialog ${dialog.type()}: ${dialog.message()}`);
    await dialog.dismiss();
  });
  return problems;
}

// Ready: edt1 has the focus, and the rest of the page (the planner) has started after it.
export async function waitReady(page) {
  await page.waitForFunction(() => document.activeElement?.id === 'edt1'
    && document.documentElement.dataset.ready !== undefined);
}

// Runs fn(page, opened) on a fresh page and fails when the page reported any problem.
export async function withPage(browser, url, options, fn) {
  const opened = await openPage(browser, url, options);
  try {
    await fn(opened.page, opened);
    // Lets the page run what it has queued, so that a late error (a promise rejected after the
    // last step) is reported too.
    await opened.page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0))));
    if (opened.problems.length) throw new Error(`the page reported:\n  ${opened.problems.join('\n  ')}`);
  } finally {
    await opened.context.close();
  }
}

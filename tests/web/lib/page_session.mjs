// One browser and one static server on 127.0.0.1 for a group of page tests: started before the
// group's first test and stopped after its last.
import { after, before } from 'node:test';
import { launchBrowser } from './browser.mjs';
import { PAGE, WEB_DIR } from './paths.mjs';
import { startServer } from './static_server.mjs';

export function pageSession(browserOptions) {
  const session = {
    browser: null,
    server: null,
    url: () => `${session.server.origin}/${PAGE}`,
  };
  before(async () => {
    session.browser = await launchBrowser(browserOptions);
    session.server = await startServer(WEB_DIR);
  });
  after(async () => {
    await session.browser?.close();
    await session.server?.close();
  });
  return session;
}

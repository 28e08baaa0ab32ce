// scripts/serve_web.py, the page's own server (what serve-web.sh runs), on a free port of
// 127.0.0.1 over a folder, for the tests and benchmarks that load the page as a web host sends it.
import { spawn } from 'node:child_process';
import { createServer } from 'node:net';
import { fileURLToPath } from 'node:url';
import { DEADLINE_MS } from './browser.mjs';

const SCRIPT = fileURLToPath(new URL('../../../scripts/serve_web.py', import.meta.url));

const freePort = () => new Promise((resolve, reject) => {
  const probe = createServer().once('error', reject).listen(0, '127.0.0.1', () => {
    const { port } = probe.address();
    probe.close(() => resolve(port));
  });
});

// Resolves to { origin, close() } once the server answers.
export async function startServeWeb(folder) {
  const port = await freePort();
  const server = spawn('/usr/bin/python3', [SCRIPT, String(port), folder], { stdio: 'ignore' });
  const exited = new Promise((resolve) => { server.once('exit', resolve); });
  const origin = `http://127.0.0.1:${port}`;
  const deadline = Date.now() + DEADLINE_MS;
  for (;;) {
    if (server.exitCode !== null) throw new Error(`serve_web.py ended with ${server.exitCode}`);
    try {
      await fetch(`${origin}/`);
      break;
    } catch {
      // not listening yet
    }
    if (Date.now() > deadline) {
      server.kill();
      throw new Error(`serve_web.py did not answer on ${origin}`);
    }
    await new Promise((resolve) => { setTimeout(resolve, 50); });
  }
  return {
    origin,
    close: async () => {
      server.kill();
      await exited;
    },
  };
}

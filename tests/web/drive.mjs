// Drives one page of the browser build in headless Chromium through the DevTools protocol:
//   node --experimental-websocket drive.mjs URL PROFILE_DIR WAIT_FOR TIMEOUT_S [SCREENSHOT.png [DELAY_S]]
// Prints every console line of the page, waits until a line contains WAIT_FOR (exit 0), a line
// says the game stopped or the runner failed (exit 1), or the time runs out (exit 2). With
// SCREENSHOT, the page is shot DELAY_S (default 1.5) seconds after the line is seen.
import { spawn } from 'node:child_process';
import { readFileSync, writeFileSync, existsSync, rmSync } from 'node:fs';
import { join } from 'node:path';

const [url, profile, waitFor, timeoutS, shot, delayS = '1.5'] = process.argv.slice(2);
// A port file left by an earlier browser on the same profile would name a closed port.
rmSync(join(profile, 'DevToolsActivePort'), { force: true });
const browser = spawn(process.env.CHROMIUM || 'chromium', [
  '--headless=new', '--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader',
  '--no-first-run', '--no-default-browser-check', '--mute-audio', '--window-size=1280,720',
  '--remote-debugging-port=0', `--user-data-dir=${profile}`, 'about:blank',
], { stdio: ['ignore', 'ignore', 'pipe'] });
browser.stderr.on('data', () => {});

let finished = false;
function finish(code, why) {
  if (finished) return;
  finished = true;
  if (why) console.log(`drive: ${why}`);
  browser.kill('SIGTERM');
  // The profile is written as the browser closes: its IndexedDB must be whole for the next run.
  const hard = setTimeout(() => browser.kill('SIGKILL'), 5000);
  browser.on('exit', () => { clearTimeout(hard); process.exit(code); });
}
setTimeout(() => finish(2, `no "${waitFor}" within ${timeoutS} s`), Number(timeoutS) * 1000);

async function devtoolsPort() {
  const file = join(profile, 'DevToolsActivePort');
  for (let i = 0; i < 200; ++i) {
    if (existsSync(file)) {
      const port = readFileSync(file, 'utf8').split('\n')[0];
      if (port) return port;
    }
    await new Promise((r) => setTimeout(r, 50));
  }
  throw new Error('the browser did not open its DevTools port');
}

const port = await devtoolsPort();
const targets = await (await fetch(`http://127.0.0.1:${port}/json/list`)).json();
const page = targets.find((t) => t.type === 'page');
const ws = new WebSocket(page.webSocketDebuggerUrl);
let nextId = 1;
const pending = new Map();
function send(method, params = {}) {
  const id = nextId++;
  ws.send(JSON.stringify({ id, method, params }));
  return new Promise((resolve) => pending.set(id, resolve));
}
// The bench's two lines carry the page's clock (the page's timing=1).
let benchStart = null;
async function seen(line) {
  console.log(line);
  const start = /^@([0-9.]+) bench start/.exec(line);
  if (start) benchStart = Number(start[1]);
  const end = /^@([0-9.]+) bench end ([0-9.]+)/.exec(line);
  if (end && benchStart !== null)
    console.log(`bench: ${end[2]} s of game time in ${(Number(end[1]) - benchStart).toFixed(3)} s`);
  if (line.includes(waitFor)) {
    if (shot) {
      // Frames more, so the shot shows what the line announced.
      await new Promise((r) => setTimeout(r, Number(delayS) * 1000));
      const { data } = await send('Page.captureScreenshot', { format: 'png' });
      writeFileSync(shot, Buffer.from(data, 'base64'));
      console.log(`drive: screenshot ${shot}`);
    }
    finish(0);
  } else if (/Haulroad stopped|^FAIL|script failed|Aborted\(/.test(line)) {
    finish(1, 'the page reported a failure');
  }
}
ws.onmessage = (event) => {
  const msg = JSON.parse(event.data);
  if (msg.id && pending.has(msg.id)) {
    pending.get(msg.id)(msg.result || {});
    pending.delete(msg.id);
  } else if (msg.method === 'Runtime.consoleAPICalled') {
    const text = msg.params.args.map((a) => a.value ?? a.description ?? '').join(' ');
    for (const line of String(text).split('\n')) seen(line);
  } else if (msg.method === 'Runtime.exceptionThrown') {
    seen(`Haulroad stopped: ${msg.params.exceptionDetails.exception?.description ?? msg.params.exceptionDetails.text}`);
  }
};
ws.onopen = async () => {
  await send('Runtime.enable');
  await send('Page.enable');
  await send('Page.navigate', { url });
};

// Drives one page of the browser build in headless Chromium through the DevTools protocol:
//   node drive.mjs URL PROFILE_DIR WAIT_FOR TIMEOUT_S [SCREENSHOT.png [DELAY_S [CLICKS]]]
// Prints every console line of the page, waits until a line contains WAIT_FOR (exit 0), a line
// says the game stopped or the runner failed (exit 1), or the time runs out (exit 2). With
// SCREENSHOT, the page is shot DELAY_S (default 1.5) seconds after the line is seen, after the
// mouse clicks CLICKS ("x,y x,y", page pixels, 1.5 s apart; "t:x,y" a finger's tap) and DELAY_S
// more, when given.
import { spawn } from 'node:child_process';
import { writeFileSync } from 'node:fs';

const [url, profile, waitFor, timeoutS, shot, delayS = '1.5', clicks = ''] = process.argv.slice(2);
// The DevTools protocol over a pipe (fd 3 in, fd 4 out, one JSON message per NUL): no socket,
// no port, and no client library the machine may lack.
const browser = spawn(process.env.CHROMIUM || 'chromium', [
  '--headless=new', '--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader',
  '--no-first-run', '--no-default-browser-check', '--mute-audio', '--window-size=1280,720',
  '--remote-debugging-pipe', `--user-data-dir=${profile}`, 'about:blank',
], { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
browser.stderr.on('data', () => {});

let finished = false;
function finish(code, why) {
  if (finished) return;
  finished = true;
  if (why) console.log(`drive: ${why}`);
  // Closed the browser's way, so the profile's IndexedDB is whole for the next run.
  send('Browser.close', {}, null).catch(() => {});
  const hard = setTimeout(() => browser.kill('SIGKILL'), 5000);
  browser.on('exit', () => { clearTimeout(hard); process.exit(code); });
}
setTimeout(() => finish(2, `no "${waitFor}" within ${timeoutS} s`), Number(timeoutS) * 1000);

let nextId = 1;
let session = null;
const pending = new Map();
function send(method, params = {}, sessionId = session) {
  const id = nextId++;
  const msg = { id, method, params };
  if (sessionId) msg.sessionId = sessionId;
  browser.stdio[3].write(JSON.stringify(msg) + '\0');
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
      for (const at of clicks.split(' ').filter(Boolean)) {
        const touch = at.startsWith('t:');
        const [x, y] = at.replace('t:', '').split(',').map(Number);
        if (touch) {
          await send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
          await new Promise((r) => setTimeout(r, 100));
          await send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
        } else {
          for (const type of ['mousePressed', 'mouseReleased'])
            await send('Input.dispatchMouseEvent', { type, x, y, button: 'left', clickCount: 1 });
        }
        await new Promise((r) => setTimeout(r, 1500));
      }
      // What a click opened gets its time too.
      if (clicks) await new Promise((r) => setTimeout(r, Number(delayS) * 1000));
      const { data } = await send('Page.captureScreenshot', { format: 'png' });
      writeFileSync(shot, Buffer.from(data, 'base64'));
      console.log(`drive: screenshot ${shot}`);
    }
    finish(0);
  } else if (/Haulroad stopped|^FAIL|script failed|Aborted\(/.test(line)) {
    finish(1, 'the page reported a failure');
  }
}
function onMessage(msg) {
  if (msg.id && pending.has(msg.id)) {
    pending.get(msg.id)(msg.result || {});
    pending.delete(msg.id);
  } else if (msg.method === 'Runtime.consoleAPICalled') {
    const text = msg.params.args.map((a) => a.value ?? a.description ?? '').join(' ');
    for (const line of String(text).split('\n')) seen(line);
  } else if (msg.method === 'Runtime.exceptionThrown') {
    const d = msg.params.exceptionDetails;
    seen(`Haulroad stopped: ${d.exception?.description ?? d.text}`);
  }
}
let buffered = '';
browser.stdio[4].on('data', (chunk) => {
  buffered += chunk.toString('utf8');
  let end;
  while ((end = buffered.indexOf('\0')) >= 0) {
    const text = buffered.slice(0, end);
    buffered = buffered.slice(end + 1);
    if (text) onMessage(JSON.parse(text));
  }
});

const { targetInfos } = await send('Target.getTargets', {}, null);
const page = targetInfos.find((t) => t.type === 'page');
({ sessionId: session } = await send('Target.attachToTarget', { targetId: page.targetId, flatten: true }, null));
await send('Runtime.enable');
await send('Page.enable');
await send('Page.navigate', { url });

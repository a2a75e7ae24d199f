// Drives one page of the browser build in headless Chromium through the DevTools protocol:
//   node drive.mjs URL PROFILE_DIR TIMEOUT_S STEP...
// Prints every console line of the page and plays the steps in order:
//   until:TEXT      waits for a console line containing TEXT, after the line the last one found
//   wait:S          lets the page run S seconds
//   click:X,Y       a mouse click, page pixels; tap:X,Y a finger's tap; key:NAME a key press
//   away:S          another tab in front for S seconds, then the game's again: the page is
//                   hidden and shown as when the player switches away and back
//   shot:FILE       a screenshot of the page, as PNG
//   count:N:TEXT    exactly N console lines so far contain TEXT
//   eval:JS         runs JS in the page and prints its value; a thrown error fails the run
//   check:JS        the same until the value is true, for at most 5 s; fails the run if not
//   file:PATH=LOCAL the page's file PATH holds LOCAL's bytes from before the game starts (the
//                   page's own copy, in place of what the page was built with)
// Exit 0 when every step has played, 1 when a step failed or the page reported a failure (the
// game stopped, the runner failed), 2 when the time ran out.
import { spawn } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';

const [url, profile, timeoutS, ...given] = process.argv.slice(2);
const files = given.filter((s) => s.startsWith('file:')).map((s) => s.slice(5).split('='));
const steps = given.filter((s) => !s.startsWith('file:'));
// The sandbox cannot start as root; a player's browser keeps it.
const asRoot = process.getuid?.() === 0 ? ['--no-sandbox'] : [];
// The DevTools protocol over a pipe (fd 3 in, fd 4 out, one JSON message per NUL): no socket,
// no port, and no client library the machine may lack. Nothing of the browser's own reaches the
// network: the page is all there is.
const browser = spawn(process.env.CHROMIUM || 'chromium', [
  '--headless=new', ...asRoot, '--enable-unsafe-swiftshader', '--use-angle=swiftshader',
  '--no-first-run', '--no-default-browser-check', '--mute-audio', '--window-size=1280,720',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
  '--disable-quic', '--autoplay-policy=no-user-gesture-required',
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
setTimeout(() => finish(2, `the steps did not finish within ${timeoutS} s`), Number(timeoutS) * 1000);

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
const sleep = (s) => new Promise((r) => setTimeout(r, s * 1000));

// Every console line, and who waits for the next one.
const lines = [];
let searchFrom = 0;
let wake = null;
// The bench's two lines carry the page's clock (the page's timing=1).
let benchStart = null;
function seen(line) {
  console.log(line);
  lines.push(line);
  const start = /^@([0-9.]+) bench start/.exec(line);
  if (start) benchStart = Number(start[1]);
  const end = /^@([0-9.]+) bench end ([0-9.]+)/.exec(line);
  if (end && benchStart !== null)
    console.log(`bench: ${end[2]} s of game time in ${(Number(end[1]) - benchStart).toFixed(3)} s`);
  if (/Haulroad stopped|^FAIL|script failed|Aborted\(/.test(line))
    finish(1, 'the page reported a failure');
  if (wake) wake();
}
async function until(text) {
  for (;;) {
    const at = lines.findIndex((l, i) => i >= searchFrom && l.includes(text));
    if (at >= 0) {
      searchFrom = at + 1;
      return;
    }
    await new Promise((r) => { wake = r; });
    wake = null;
  }
}

const keyCodes = { F11: 122, Escape: 27, Enter: 13, ' ': 32 };
async function key(name) {
  const code = keyCodes[name] ?? name.toUpperCase().charCodeAt(0);
  for (const type of ['keyDown', 'keyUp'])
    await send('Input.dispatchKeyEvent', { type, key: name, code: name, windowsVirtualKeyCode: code });
}
async function away(seconds) {
  const { targetId } = await send('Target.createTarget', { url: 'about:blank' }, null);
  await send('Target.activateTarget', { targetId }, null);
  await sleep(seconds);
  await send('Target.activateTarget', { targetId: pageId }, null);
  await send('Target.closeTarget', { targetId }, null);
}

async function play(step) {
  const colon = step.indexOf(':');
  const verb = step.slice(0, colon);
  const arg = step.slice(colon + 1);
  const [x, y] = arg.split(',').map(Number);
  switch (verb) {
    case 'until': return until(arg);
    case 'wait': return sleep(Number(arg));
    case 'click':
      for (const type of ['mousePressed', 'mouseReleased'])
        await send('Input.dispatchMouseEvent', { type, x, y, button: 'left', clickCount: 1 });
      return;
    case 'tap':
      await send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
      await sleep(0.1);
      await send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
      return;
    case 'key': return key(arg);
    case 'away': return away(Number(arg));
    case 'shot': {
      const { data } = await send('Page.captureScreenshot', { format: 'png' });
      writeFileSync(arg, Buffer.from(data, 'base64'));
      console.log(`drive: screenshot ${arg}`);
      return;
    }
    case 'count': {
      const sep = arg.indexOf(':');
      const want = Number(arg.slice(0, sep));
      const text = arg.slice(sep + 1);
      const got = lines.filter((l) => l.includes(text)).length;
      if (got !== want) throw new Error(`${got} lines with "${text}", not ${want}`);
      return;
    }
    case 'eval':
    case 'check': {
      // A loaded machine may take its time over what the page is to do.
      const until = Date.now() + (verb === 'check' ? 5000 : 0);
      for (;;) {
        const r = await send('Runtime.evaluate', { expression: arg, awaitPromise: true, returnByValue: true });
        if (r.exceptionDetails)
          throw new Error(`${arg}: ${r.exceptionDetails.exception?.description ?? r.exceptionDetails.text}`);
        const value = r.result?.value;
        if (verb === 'eval' || value === true || Date.now() >= until) {
          console.log(`drive: ${verb}: ${JSON.stringify(value)}`);
          if (verb === 'check' && value !== true) throw new Error(`not true: ${arg}`);
          return;
        }
        await sleep(0.1);
      }
    }
    default: throw new Error(`unknown step ${step}`);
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
const pageId = targetInfos.find((t) => t.type === 'page').targetId;
({ sessionId: session } = await send('Target.attachToTarget', { targetId: pageId, flatten: true }, null));
await send('Runtime.enable');
await send('Page.enable');
if (files.length) {
  // Written when the runtime is up and the page's packed files are in place, just before the
  // game's main: the page's `Module` is caught as it is made.
  const entries = files.map(([path, local]) => [path, readFileSync(local).toString('base64')]);
  const source = `(() => {
    const files = ${JSON.stringify(entries)};
    let module;
    Object.defineProperty(window, 'Module', { configurable: true, get: () => module, set: (m) => {
      if (m === module) return;
      module = m;
      const ready = m.onRuntimeInitialized;
      m.onRuntimeInitialized = function () {
        for (const [path, b64] of files)
          FS.writeFile(path, Uint8Array.from(atob(b64), (c) => c.charCodeAt(0)));
        console.log('drive: page files ' + files.map((f) => f[0]).join(' '));
        if (ready) return ready.apply(this, arguments);
      };
    } });
  })();`;
  await send('Page.addScriptToEvaluateOnNewDocument', { source });
}
await send('Page.navigate', { url });
try {
  for (const step of steps) {
    await play(step);
    if (finished) break;
  }
  finish(0);
} catch (e) {
  finish(1, `step failed: ${e.message}`);
}

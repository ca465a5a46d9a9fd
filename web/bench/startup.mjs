// Start-up benchmark, in the real window: time from asking for a new session (which starts the
// process) to the first screen, for the application and for a bare window of our shell that
// loads a static page. Usage: node web/bench/startup.mjs <app binary> <bare binary> [runs]
import { App } from '../e2e/driver.mjs';

const [appBinary, bareBinary, runsArg] = process.argv.slice(2);
const runs = Number(runsArg ?? 5);

async function timeOnce(binary, selector) {
  process.env.GRELUNE_BINARY = binary;
  const started = performance.now();
  const app = await App.start();
  try {
    await app.waitForElement(selector, { interval: 10 });
    return performance.now() - started;
  } finally {
    await app.close();
  }
}

function median(xs) {
  const s = [...xs].sort((a, b) => a - b);
  return s[Math.floor(s.length / 2)];
}

const appTimes = [];
const bareTimes = [];
for (let i = 0; i < runs; i++) {
  bareTimes.push(await timeOnce(bareBinary, 'h1'));
  appTimes.push(await timeOnce(appBinary, 'nav[aria-label]'));
}
const a = median(appTimes);
const b = median(bareTimes);
console.log(`first screen, application: median ${a.toFixed(0)} ms over ${runs} runs`);
console.log(`static page, bare window:  median ${b.toFixed(0)} ms over ${runs} runs`);
console.log(`ratio: ${(a / b).toFixed(2)}`);

// A fake of the maker's AI proxy for the end-to-end tests: HTTPS on 127.0.0.1 with this run's
// certificate, at the address of the test build's deployment settings. It records every request
// (method, path, raw header lines, body) and answers through a scriptable function; by default a
// plausible suggestion built from the request, after an optional delay.
import { createServer } from 'node:https';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { testCerts } from './testCerts.mjs';

const deployment = JSON.parse(readFileSync(join(import.meta.dirname, 'deployment.e2e.json'), 'utf8'));
export const AI_TOKEN = deployment.aiToken;
const PORT = Number(new URL(deployment.aiProxy).port);

export function chatAnswer(object) {
  return { status: 200, body: { choices: [{ message: { role: 'assistant', content: JSON.stringify(object) } }] } };
}

/** What the fake answers when the test sets nothing: a suggestion that names the object. */
export function defaultAnswer(request) {
  const user = request.json.messages[1].content;
  const photo = Array.isArray(user);
  const name = photo ? null : /« (.*) »/.exec(user)?.[1] ?? '';
  return chatAnswer({
    nom: photo ? 'Cubes en bois' : undefined,
    themes: ['Motricité fine', 'Logique'],
    age_min_mois: 18,
    lieu: 'Intérieur',
    justification: `**${photo ? 'Cubes en bois' : name}** : idéal pour empiler et trier.`,
    notes: 'Ranger dans le bac du bas.',
    saisons: [],
  });
}

export async function startFakeAiProxy({ respond = defaultAnswer, delayMs = 0 } = {}) {
  const { cert, key } = testCerts();
  const requests = [];
  const fake = { requests, respond, delayMs };
  const server = createServer({ cert, key }, (req, res) => {
    const chunks = [];
    req.on('data', (c) => chunks.push(c));
    req.on('end', async () => {
      const body = Buffer.concat(chunks).toString('utf8');
      let json = null;
      try {
        json = JSON.parse(body);
      } catch {
        /* recorded as it came */
      }
      const request = { method: req.method, path: req.url, rawHeaders: req.rawHeaders, headers: req.headers, body, json, at: Date.now() };
      requests.push(request);
      if (fake.delayMs) await new Promise((ok) => setTimeout(ok, fake.delayMs));
      const answer = request.headers['x-grln-token'] === AI_TOKEN ? fake.respond(request) : { status: 401, body: { error: { message: 'jeton inconnu' } } };
      if (answer === 'hang') return;
      res.writeHead(answer.status, { 'content-type': 'application/json' });
      res.end(typeof answer.body === 'string' ? answer.body : JSON.stringify(answer.body));
    });
  });
  // The address is fixed by the test build: when another run on this machine holds it, wait.
  for (let attempt = 0; ; attempt++) {
    try {
      await new Promise((ok, fail) => {
        server.once('error', fail);
        server.listen(PORT, '127.0.0.1', () => {
          server.off('error', fail);
          ok();
        });
      });
      break;
    } catch (e) {
      if (e.code !== 'EADDRINUSE' || attempt >= 300) throw e;
      await new Promise((ok) => setTimeout(ok, 500));
    }
  }
  fake.close = () =>
    new Promise((ok) => {
      server.closeAllConnections();
      server.close(ok);
    });
  return fake;
}

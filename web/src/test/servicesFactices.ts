import { createServer, type IncomingMessage, type Server, type ServerResponse } from "node:http";
import type { AddressInfo } from "node:net";

// Small HTTP servers on 127.0.0.1 standing in for the address search and forecast services in
// tests. They answer CORS as the public services do, so the page's own fetch reads them.

export interface ReponseFactice {
  status?: number;
  /** Sent as JSON unless it is already text. */
  body?: unknown;
  /** The answer waits for this, as a slow service would. */
  attente?: Promise<unknown>;
}

export interface ServiceFactice {
  base: string;
  /** Path and query of every GET received, in order. */
  requetes: string[];
  repondre(reponse: ReponseFactice | ((requete: string) => ReponseFactice)): void;
  fermer(): Promise<void>;
}

export async function demarrerServiceFactice(initiale: ReponseFactice = { status: 404 }): Promise<ServiceFactice> {
  let reponse: ReponseFactice | ((requete: string) => ReponseFactice) = initiale;
  const requetes: string[] = [];
  const server: Server = createServer(async (req: IncomingMessage, res: ServerResponse) => {
    const chemin = req.url ?? "";
    if (req.method === "OPTIONS") {
      // The test window's fetch asks before every cross-origin request; the web view does not.
      res.writeHead(204, { "access-control-allow-origin": "*", "access-control-allow-methods": "GET" });
      res.end();
      return;
    }
    requetes.push(chemin);
    const r = typeof reponse === "function" ? reponse(chemin) : reponse;
    await r.attente;
    const corps = r.body === undefined ? "" : typeof r.body === "string" ? r.body : JSON.stringify(r.body);
    res.writeHead(r.status ?? 200, {
      "access-control-allow-origin": "*",
      "content-type": "application/json; charset=utf-8",
    });
    res.end(corps);
  });
  await new Promise<void>((ok) => server.listen(0, "127.0.0.1", ok));
  const { port } = server.address() as AddressInfo;
  return {
    base: `http://127.0.0.1:${port}`,
    requetes,
    repondre(r) {
      reponse = r;
    },
    fermer: () =>
      new Promise<void>((ok) => {
        server.closeAllConnections();
        server.close(() => ok());
      }),
  };
}

/** An address search answer with one feature, as the national service shapes it. */
export function reponseAdresse(lon: number, lat: number, label: string): ReponseFactice {
  return {
    body: {
      type: "FeatureCollection",
      features: [{ type: "Feature", geometry: { type: "Point", coordinates: [lon, lat] }, properties: { label } }],
    },
  };
}

/** A forecast answer with the given current weather and days. */
export function reponsePrevisions(
  current: { temperature_2m?: number; weather_code?: number },
  jours: { time: string; code?: number; max?: number; min?: number }[],
): ReponseFactice {
  return {
    body: {
      current,
      daily: {
        time: jours.map((j) => j.time),
        weather_code: jours.map((j) => j.code),
        temperature_2m_max: jours.map((j) => j.max),
        temperature_2m_min: jours.map((j) => j.min),
      },
    },
  };
}

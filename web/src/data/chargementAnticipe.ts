// The database's load is the page's first round trip. The page's start script, which runs before
// the application's script is loaded, sends it, and the host answers while that script loads; the
// first `getDb` takes the answer. No imports: the build writes the start script from this module.

/** The page's database. */
export const DB_URL = "sqlite:grelune.db";

/** The message that loads it, from the start script or from the first `getDb`. */
export const CHARGEMENT = { cmd: "plugin:sql|load", args: { db: DB_URL } };

const ENVOI = "__greluneChargementBase";

/** The start script's statement sending the load, where the page runs in the host. */
export function envoiDuChargement(): string {
  const message = JSON.stringify(CHARGEMENT);
  // Its failure is the first `getDb`'s to report, not an unhandled rejection meanwhile.
  return `{const h=window.webkit?.messageHandlers?.grelune;if(h){const p=h.postMessage(${JSON.stringify(message)});p.catch(()=>{});window.${ENVOI}=p}}`;
}

/** The host's pending answer to the load the start script sent, handed out once. */
export function prendreChargementAnticipe(): Promise<unknown> | undefined {
  const page = globalThis as Record<string, unknown>;
  const envoi = page[ENVOI];
  delete page[ENVOI];
  return envoi instanceof Promise ? envoi : undefined;
}

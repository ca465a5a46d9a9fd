import { describe, expect, it, vi } from "vitest";
import { saveChoixFete } from "../calendar/choixStore";
import { loadProfilComplet, saveProfilComplet } from "../profile/profilAm";
import { twoDevicesInCloud } from "../test/cloudPair";
import { seedExistingRowsForSync } from "./syncSeed";

// A re-send of the library (what the runner does before its cycle when a new device shows up)
// must not stamp this device's older profile or shared settings over a newer edit the other
// device made meanwhile: each row goes out with the clock of its last change here.

vi.setConfig({ testTimeout: 30_000 });

const { devA, devB, on, cycle, settle, q, unresolved } = twoDevicesInCloud();
const at = (iso: string) => vi.setSystemTime(new Date(iso));

describe("a re-send of the library", () => {
  it("leaves the other device's newer profile and festive-day choices in place on both", async () => {
    const a = devA();
    const b = devB();
    vi.useFakeTimers({ toFake: ["Date"] });
    at("2026-03-02T08:00:00.000Z");
    await on(a, async () => {
      await saveProfilComplet({ ...(await loadProfilComplet()), prenom: "Anne", nom: "Leroy" });
      await saveChoixFete("avent", "oui");
    });
    await settle("dropbox");
    expect(q(b, "SELECT nom FROM profil_am")).toEqual([{ nom: "Leroy" }]);

    // B edits both, and sends them; A has not read them yet when it re-sends its library.
    at("2026-03-02T09:00:00.000Z");
    await on(b, async () => {
      await saveProfilComplet({ ...(await loadProfilComplet()), nom: "Leroy-Martin" });
      await saveChoixFete("avent", "non");
    });
    await cycle(b, "dropbox");
    at("2026-03-02T10:00:00.000Z");
    await on(a, () => seedExistingRowsForSync(true));
    await settle("dropbox");

    for (const d of [a, b]) {
      expect(q(d, "SELECT nom FROM profil_am")).toEqual([{ nom: "Leroy-Martin" }]);
      expect(JSON.parse(String(q(d, "SELECT value FROM settings WHERE key = 'saison.fetes'")[0]?.value))).toMatchObject({ avent: "non" });
    }
    expect(unresolved(a)).toEqual([]);
  });
});

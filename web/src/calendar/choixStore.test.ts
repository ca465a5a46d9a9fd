import { beforeEach, describe, expect, it, vi } from "vitest";
import { getSettings, setSettings } from "../data/settings";
import { trackWrite } from "../sync/trackWrite";
import { withTestHost } from "../test/withTestHost";
import {
  _resetChoixFetesLus,
  choixFetesDejaLus,
  loadChoixFetes,
  loadFetesDemandees,
  marquerFeteDemandee,
  saveChoixFete,
  saveChoixFetes,
  saveChoixFetesEnBloc,
} from "./choixStore";

vi.mock("../sync/trackWrite", () => ({ trackWrite: vi.fn(async () => undefined) }));

const host = withTestHost();

beforeEach(() => {
  vi.mocked(trackWrite).mockReset();
  vi.mocked(trackWrite).mockResolvedValue(undefined);
});

describe("reading", () => {
  it("keeps a copy of the last read, for the next screen to draw with", async () => {
    _resetChoixFetesLus();
    expect(choixFetesDejaLus()).toBeNull();
    await setSettings("saison.fetes", '{"holi":"oui"}');
    const lus = await loadChoixFetes();
    lus.avent = "non";
    expect(choixFetesDejaLus()).toEqual({ holi: "oui" });
    await saveChoixFete("avent", "oui");
    expect(choixFetesDejaLus()).toEqual({ holi: "oui", avent: "oui" });
  });

  it("reads nothing stored as no choice, and keeps only valid entries in stored order", async () => {
    expect(await loadChoixFetes()).toEqual({});
    await setSettings("saison.fetes", '{"holi":"oui","inconnu":"oui","hiver":"peut-etre","avent":"non"}');
    const choix = await loadChoixFetes();
    expect(choix).toEqual({ holi: "oui", inconnu: "oui", avent: "non" });
    expect(Object.keys(choix)).toEqual(["holi", "inconnu", "avent"]);
  });

  it("reads unreadable text as no choice", async () => {
    await setSettings("saison.fetes", '{"holi":');
    expect(await loadChoixFetes()).toEqual({});
  });

  it("drops asked years that are not integers between 1901 and 2999", async () => {
    await setSettings("saison.fetes_demandees", '{"holi":2026,"avent":1900,"hiver":"2026","nouvelle_annee":2026.5}');
    expect(await loadFetesDemandees()).toEqual({ holi: 2026 });
  });

  it("passes a failing store on to the caller", async () => {
    host.failNext("plugin:sql|select", "disque illisible");
    await expect(loadChoixFetes()).rejects.toThrow("disque illisible");
  });
});

describe("saving", () => {
  it("keeps stored keys in their order and appends new ones", async () => {
    await setSettings("saison.fetes", '{"holi":"oui","hiver":"non"}');
    await saveChoixFete("avent", "non");
    await saveChoixFete("holi", "non");
    expect(await getSettings("saison.fetes")).toBe('{"holi":"non","hiver":"non","avent":"non"}');
  });

  it("journals every write of the shared key with its exact text", async () => {
    await saveChoixFete("journee_du_chat", "oui");
    const texte = '{"journee_du_chat":"oui"}';
    expect(trackWrite).toHaveBeenCalledExactlyOnceWith({
      tableName: "settings",
      rowId: "saison.fetes",
      op: "update",
      payload: { key: "saison.fetes", value: texte },
    });
    expect(await getSettings("saison.fetes")).toBe(texte);
  });

  it("merges choices in bulk over the stored ones, the given ones winning", async () => {
    await setSettings("saison.fetes", '{"holi":"oui","hiver":"non","journee_du_chat":"oui"}');
    await saveChoixFetesEnBloc({ hiver: "oui", avent: "non", holi: "non" });
    expect(await getSettings("saison.fetes")).toBe('{"holi":"non","hiver":"oui","journee_du_chat":"oui","avent":"non"}');
    expect(trackWrite).toHaveBeenCalledOnce();
  });

  // A newer device's ids travel through every kind of save; only their value is checked.
  it.each([
    ["one choice", () => saveChoixFete("holi", "non"), '{"fete_future":"oui","holi":"non","__proto__":"non"}'],
    ["in bulk", () => saveChoixFetesEnBloc({ avent: "oui" }), '{"fete_future":"oui","holi":"oui","__proto__":"non","avent":"oui"}'],
    ["a whole object", () => saveChoixFetes({ avent: "oui" }), '{"fete_future":"oui","__proto__":"non","avent":"oui"}'],
  ])("keeps unknown ids through a save of %s", async (_nom, sauver, attendu) => {
    await setSettings("saison.fetes", '{"fete_future":"oui","holi":"oui","__proto__":"non","autre_future":"peut-etre"}');
    await sauver();
    expect(await getSettings("saison.fetes")).toBe(attendu);
  });

  it("writes a whole object as given", async () => {
    await setSettings("saison.fetes", '{"holi":"oui"}');
    await saveChoixFetes({ hiver: "non" });
    expect(await getSettings("saison.fetes")).toBe('{"hiver":"non"}');
  });

  it("keeps both of two choices saved together", async () => {
    await Promise.all([
      saveChoixFete("holi", "oui"),
      saveChoixFete("hiver", "non"),
      saveChoixFetesEnBloc({ avent: "non" }),
      marquerFeteDemandee("holi", 2026),
    ]);
    expect(await loadChoixFetes()).toEqual({ holi: "oui", hiver: "non", avent: "non" });
    expect(await loadFetesDemandees()).toEqual({ holi: 2026 });
  });

  it("passes a failed write on, journals nothing, and lets the next save run", async () => {
    host.failNext("plugin:sql|execute", "base verrouillée", 1);
    await expect(saveChoixFete("holi", "oui")).rejects.toThrow("base verrouillée");
    expect(trackWrite).not.toHaveBeenCalled();
    await saveChoixFete("hiver", "non");
    expect(await loadChoixFetes()).toEqual({ hiver: "non" });
  });

  it("keeps the choice when journalling fails", async () => {
    vi.mocked(trackWrite).mockRejectedValueOnce(new Error("outbox"));
    const avertir = vi.spyOn(console, "warn").mockImplementation(() => undefined);
    await expect(saveChoixFete("holi", "oui")).resolves.toBeUndefined();
    expect(await loadChoixFetes()).toEqual({ holi: "oui" });
    expect(avertir).toHaveBeenCalledOnce();
  });
});

describe("asked years", () => {
  it("records the year on this device only, in key order", async () => {
    await marquerFeteDemandee("saint_valentin_amitie", 2026);
    await marquerFeteDemandee("nouvel_an_chinois", 2026);
    await marquerFeteDemandee("saint_valentin_amitie", 2027);
    expect(await getSettings("saison.fetes_demandees")).toBe('{"saint_valentin_amitie":2027,"nouvel_an_chinois":2026}');
    expect(trackWrite).not.toHaveBeenCalled();
  });
});

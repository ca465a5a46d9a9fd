import { beforeEach, describe, expect, it, vi } from "vitest";
import { activiteFixture } from "./testing";

type Loader = () => Promise<{ default: Record<string, Record<string, string>> }>;

const { modules } = vi.hoisted(() => ({ modules: {} as Record<string, Loader> }));
vi.mock("./overlayModules", () => ({ OVERLAY_MODULES: modules }));

const coussins = activiteFixture({ id: "ACT001", titre: "Parcours coussins" });

function langue(code: string, titre: string, livret: Loader | null = async () => ({ default: {} })) {
  const base = vi.fn<Loader>(async () => ({ default: { ACT001: { titre } } }));
  modules[`./traductions/${code}.ts`] = base;
  modules[`./traductions/${code}-saison.ts`] = async () => ({ default: {} });
  if (livret) modules[`./traductions/${code}-livret.ts`] = livret;
  return base;
}

// Each test starts with a page that has loaded no overlay yet.
async function overlay() {
  vi.resetModules();
  return import("./overlay");
}

beforeEach(() => {
  for (const key of Object.keys(modules)) delete modules[key];
});

describe("translation overlay", () => {
  it("stays in French when a module cannot be loaded, and does not try again in that language", async () => {
    const base = langue("es", "Circuito de cojines", null);
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    const { ensureActiviteTranslations, applyActiviteTranslation } = await overlay();
    await ensureActiviteTranslations("es-ES");
    expect(applyActiviteTranslation(coussins)).toBe(coussins);
    expect(warn).toHaveBeenCalledExactlyOnceWith("[activites] traductions non chargées, on reste en français :", expect.any(Error));
    await ensureActiviteTranslations("es");
    expect(base).toHaveBeenCalledOnce();
  });

  it("loads a language's modules once, and rebuilds its map when it comes back", async () => {
    const en = langue("en", "Cushion course");
    const de = langue("de", "Kissen-Parcours");
    const { ensureActiviteTranslations, applyActiviteTranslation } = await overlay();
    const titre = async (tag: string) => {
      await ensureActiviteTranslations(tag);
      return applyActiviteTranslation(coussins).titre;
    };
    expect(await titre("EN-gb")).toBe("Cushion course");
    expect(await titre("de")).toBe("Kissen-Parcours");
    expect(await titre("fr")).toBe("Parcours coussins");
    expect(await titre("en")).toBe("Cushion course");
    expect(en).toHaveBeenCalledOnce();
    expect(de).toHaveBeenCalledOnce();
  });

  it("puts the latest language asked for in force when an earlier load ends last", async () => {
    let finir: () => void = () => {};
    const lent = new Promise<void>((done) => (finir = done));
    modules["./traductions/en.ts"] = async () => {
      await lent;
      return { default: { ACT001: { titre: "Cushion course" } } };
    };
    modules["./traductions/en-saison.ts"] = async () => ({ default: {} });
    modules["./traductions/en-livret.ts"] = async () => ({ default: {} });
    const { ensureActiviteTranslations, applyActiviteTranslation } = await overlay();
    const anglais = ensureActiviteTranslations("en");
    await ensureActiviteTranslations("fr");
    finir();
    await anglais;
    expect(applyActiviteTranslation(coussins).titre).toBe("Parcours coussins");
  });
});

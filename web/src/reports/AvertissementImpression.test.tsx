import { fireEvent, render, screen } from "@testing-library/react";
import { MemoryRouter } from "react-router";
import { beforeEach, describe, expect, it } from "vitest";
import { createEnfant, type EnfantInput } from "../children/enfants";
import { getDb } from "../data/db";
import { resetSyncCaches } from "../test/syncSupport";
import { withTestHost } from "../test/withTestHost";
import { CompteRenduJourModal } from "./CompteRenduJourModal";
import { NOMS_DU_MONDE } from "./testing";

// The report dialog says, before generating, which characters will not print. There is no
// canvas here, so an emoji counts as one the page cannot draw.

withTestHost();

beforeEach(async () => {
  resetSyncCaches();
  await getDb();
});

async function ouvrir(prenom: string) {
  const id = await createEnfant({ prenom, jours_presence: ["samedi"] } as unknown as EnfantInput);
  render(
    <MemoryRouter>
      <CompteRenduJourModal
        open
        onOpenChange={() => undefined}
        enfantId={id}
        enfantPrenom={prenom}
        amPrenom="Ελένη"
        dateIso="2026-03-14"
        activites={[{ titre: "Danse des foulards", ressenti: "LOVED", note: null }]}
        couleurSaison={null}
      />
    </MemoryRouter>,
  );
  return screen.findByTestId("crj-mot");
}

describe("the report dialog's word on characters that will not print", () => {
  it("says nothing for names in any of the document's scripts", async () => {
    const mot = await ouvrir(NOMS_DU_MONDE.join(" "));
    fireEvent.change(mot, { target: { value: `Une belle journée avec ${NOMS_DU_MONDE.join(", ")}.` } });
    expect(screen.queryByTestId("crj-non-imprimables")).toBeNull();
  });

  it("names the characters as they are typed, before generating", async () => {
    const mot = await ouvrir("Zoé");
    fireEvent.change(mot, { target: { value: "On a dansé avec les foulards. 😊 𝄞" } });
    expect((await screen.findByTestId("crj-non-imprimables")).textContent).toBe(
      "ces caractères n'apparaîtront pas dans le PDF\u00a0: 😊 𝄞",
    );
    fireEvent.change(mot, { target: { value: "On a dansé avec les foulards." } });
    expect(screen.queryByTestId("crj-non-imprimables")).toBeNull();
  });
});

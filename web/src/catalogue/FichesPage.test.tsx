import { render, screen, waitFor } from "@testing-library/react";
import { MemoryRouter } from "react-router";
import { beforeEach, expect, it } from "vitest";
import { compterEnvois } from "../test/envois";
import { resetSyncCaches } from "../test/syncSupport";
import { withTestHost } from "../test/withTestHost";
import { FichesPage } from "./FichesPage";
import { lireFiches } from "./lectureFiches";
import { activiteFixture, insererActivites } from "./testing";

const host = withTestHost({ openDb: true });

beforeEach(() => {
  resetSyncCaches();
  insererActivites(host.sqlite(), [activiteFixture({ id: "ACT901", titre: "Pâte à sel" })]);
});

it("drawn from a reading made ahead, shows its cards at once and reads again only once idle", async () => {
  await lireFiches();
  const lectures = compterEnvois("FROM activites");
  render(
    <MemoryRouter>
      <FichesPage />
    </MemoryRouter>,
  );
  expect(screen.getAllByTestId("fiche-titre").map((e) => e.textContent)).toEqual(["Pâte à sel"]);
  await new Promise((fait) => setTimeout(fait, 30));
  expect(lectures.compte()).toBe(0);
  await waitFor(() => expect(lectures.compte()).toBe(1));
  lectures.arreter();
});

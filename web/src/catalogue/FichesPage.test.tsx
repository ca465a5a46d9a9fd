import { render, screen, waitFor } from "@testing-library/react";
import { MemoryRouter } from "react-router";
import { beforeEach, expect, it, vi } from "vitest";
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
  const envoi = vi.spyOn(window.webkit!.messageHandlers!.grelune!, "postMessage");
  const lectures = () => envoi.mock.calls.filter(([m]) => String(m).includes("FROM activites")).length;
  render(
    <MemoryRouter>
      <FichesPage />
    </MemoryRouter>,
  );
  expect(screen.getAllByTestId("fiche-titre").map((e) => e.textContent)).toEqual(["Pâte à sel"]);
  await new Promise((fait) => setTimeout(fait, 30));
  expect(lectures()).toBe(0);
  await waitFor(() => expect(lectures()).toBe(1));
  envoi.mockRestore();
});

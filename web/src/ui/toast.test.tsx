import { act, render, screen } from "@testing-library/react";
import { expect, it } from "vitest";
import { AppToaster, toast } from "./toast";

it("shows a notification with its title and description in the one host", async () => {
  render(<AppToaster />);
  act(() => {
    toast.warning("planning incomplet", { description: "mardi : aucune activité extérieure" });
  });
  expect(await screen.findByText("planning incomplet")).toBeDefined();
  expect(screen.getByText("mardi : aucune activité extérieure")).toBeDefined();
});

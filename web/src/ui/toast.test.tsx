import { act, render, screen } from "@testing-library/react";
import { expect, it, vi } from "vitest";
import { AppToaster, toast } from "./toast";

it("shows a notification with its title and description in the one host", async () => {
  render(<AppToaster />);
  act(() => {
    toast.warning("planning incomplet", { description: "mardi : aucune activité extérieure" });
  });
  expect(await screen.findByText("planning incomplet")).toBeDefined();
  expect(screen.getByText("mardi : aucune activité extérieure")).toBeDefined();
});

it("lays two notifications one under the other instead of folding them on top of each other", async () => {
  render(<AppToaster />);
  act(() => {
    toast.success("vos réglages d'envoi sont enregistrés.");
    toast.success("connexion réussie !");
  });
  await screen.findByText("connexion réussie !");
  const notes = [...document.querySelectorAll("[data-sonner-toast]")];
  expect(notes.length).toBeGreaterThanOrEqual(2);
  for (const note of notes) expect(note.getAttribute("data-expanded")).toBe("true");
});

it("stands the notifications just under the screen's title row, wherever a banner puts it", async () => {
  const { container } = render(
    <main>
      <header>bonjour !</header>
    </main>,
  );
  const entete = container.querySelector("header")!;
  vi.spyOn(entete, "getBoundingClientRect").mockReturnValue({ bottom: 203.6 } as DOMRect);
  render(<AppToaster />);
  act(() => {
    toast.success("rituel ajouté.");
  });
  await screen.findByText("rituel ajouté.");
  expect(document.documentElement.style.getPropertyValue("--toasts-haut")).toBe("220px");
  const liste = document.querySelector<HTMLElement>("[data-sonner-toaster]")!;
  expect(liste.style.getPropertyValue("--offset-top")).toBe("var(--toasts-haut, 7.5rem)");
});

it("lets clicks through to what it covers, and fades while the pointer is over it", async () => {
  render(<AppToaster />);
  act(() => {
    toast.success("matériel enregistré.");
  });
  await screen.findByText("matériel enregistré.");
  const note = document.querySelector<HTMLElement>("[data-sonner-toast]")!;
  const fermer = note.querySelector<HTMLElement>("[data-close-button]")!;
  expect(note.className).toContain("pointer-events-none");
  expect(fermer.className).toContain("pointer-events-auto");
  vi.spyOn(note, "getBoundingClientRect").mockReturnValue({ left: 900, right: 1256, top: 120, bottom: 200 } as DOMRect);
  const bouger = (cible: EventTarget, x: number, y: number) =>
    act(() => {
      cible.dispatchEvent(new MouseEvent("pointermove", { bubbles: true, clientX: x, clientY: y }));
    });
  bouger(document.body, 1000, 150);
  expect(note.dataset.survole).toBe("true");
  bouger(fermer, 1240, 130);
  expect(note.dataset.survole).toBeUndefined();
  bouger(document.body, 1000, 150);
  bouger(document.body, 400, 150);
  expect(note.dataset.survole).toBeUndefined();
});

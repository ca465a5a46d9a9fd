import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import { useState } from "react";
import { describe, expect, it, vi } from "vitest";
import { Button } from "./Button";
import { ConfirmDialog } from "./ConfirmDialog";
import { Input } from "./Input";
import { Modal, ModalTitle } from "./Modal";
import { Spinner } from "./Spinner";

describe("Button", () => {
  it("cannot be pressed while loading and shows the spinner instead of its icon", () => {
    const onClick = vi.fn();
    render(
      <Button loading icon={<span data-testid="icon" />} onClick={onClick}>
        enregistrer
      </Button>,
    );
    const button = screen.getByRole("button", { name: /enregistrer/ });
    fireEvent.click(button);
    expect(onClick).not.toHaveBeenCalled();
    expect(button).toHaveProperty("disabled", true);
    expect(button.getAttribute("aria-busy")).toBe("true");
    expect(screen.queryByTestId("icon")).toBeNull();
    expect(screen.getByRole("status").textContent).toBe("chargement");
    expect(button.textContent).toContain("enregistrer");
    // Its arc turns inside the picture (a spinning layer in a dialog held the window's frames).
    const dessin = screen.getByRole("status").querySelector("svg")!;
    expect(dessin.classList.contains("spin-in-drawing")).toBe(true);
    expect(dessin.classList.contains("animate-spin")).toBe(false);
  });

  it("lets the caller's classes win and renders a child element with asChild", () => {
    render(
      <Button asChild className="h-20">
        <a href="/aide">aide</a>
      </Button>,
    );
    const link = screen.getByRole("link", { name: "aide" });
    expect(link.className).toContain("h-20");
    expect(link.className).not.toContain("h-12");
  });
});

describe("Input", () => {
  it("links its label and shows only the error when there is one", () => {
    render(<Input label="prénom" hint="comme à la maison" error="obligatoire" />);
    const field = screen.getByLabelText("prénom");
    expect(field.getAttribute("aria-invalid")).toBe("true");
    expect(screen.queryByText("comme à la maison")).toBeNull();
    const message = screen.getByText("obligatoire");
    expect(field.getAttribute("aria-describedby")).toBe(message.id);
  });

  it("describes the field by its hint otherwise", () => {
    render(<Input label="ville" hint="pour la météo" />);
    const field = screen.getByLabelText("ville");
    expect(field.getAttribute("aria-invalid")).toBeNull();
    expect(document.getElementById(field.getAttribute("aria-describedby")!)?.textContent).toBe("pour la météo");
  });
});

it("labels the spinner in French whatever the language", () => {
  render(<Spinner />);
  expect(screen.getByRole("status").textContent).toBe("chargement");
});

it("gives the modal's close button the translated label by default", () => {
  render(
    <Modal open onOpenChange={() => {}}>
      <ModalTitle>titre</ModalTitle>
    </Modal>,
  );
  expect(screen.getByRole("button", { name: "fermer" })).toBeDefined();
});

function Harness({ onConfirm }: { onConfirm: () => Promise<void> }) {
  const [open, setOpen] = useState(true);
  return (
    <>
      <span data-testid="state">{open ? "open" : "closed"}</span>
      <ConfirmDialog open={open} onOpenChange={setOpen} title="supprimer ?" tone="danger" onConfirm={onConfirm} />
    </>
  );
}

describe("ConfirmDialog", () => {
  it("stays open when the confirm action fails", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    const onConfirm = vi.fn(() => Promise.reject(new Error("refusé")));
    render(<Harness onConfirm={onConfirm} />);
    fireEvent.click(await screen.findByRole("button", { name: "oui, je confirme" }));
    await waitFor(() => expect(onConfirm).toHaveBeenCalled());
    await waitFor(() => expect(console.error).toHaveBeenCalled());
    expect(screen.getByTestId("state").textContent).toBe("open");
  });

  it("closes with its cancel button", async () => {
    render(<Harness onConfirm={async () => {}} />);
    fireEvent.click(await screen.findByRole("button", { name: "annuler" }));
    expect(screen.getByTestId("state").textContent).toBe("closed");
  });
});

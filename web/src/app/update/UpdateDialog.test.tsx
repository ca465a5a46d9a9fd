import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import { getSettings } from "../../data/settings";
import { withTestHost } from "../../test/withTestHost";
import { AppToaster } from "../../ui/toast";
import { UpdateDialog } from "./UpdateDialog";
import { UPDATE_SKIPPED_KEY, type Update } from "./updateCheck";

const host = withTestHost({ openDb: true });

const UPDATE: Update = { version: "2.2.0", downloadUrl: "https://example.org/g.deb", notes: "plus calme" };

function afficher() {
  const onClose = vi.fn();
  render(
    <>
      <UpdateDialog update={UPDATE} onClose={onClose} />
      <AppToaster />
    </>,
  );
  return onClose;
}

describe("UpdateDialog", () => {
  it("shows nothing without an update", () => {
    render(<UpdateDialog update={null} onClose={() => {}} />);
    expect(screen.queryByTestId("update-dialog")).toBeNull();
  });

  it.each([
    ["Escape, box ticked", true, () => fireEvent.keyDown(document.activeElement ?? document.body, { key: "Escape" }), "2.2.0"],
    ["later, box ticked", true, () => fireEvent.click(screen.getByTestId("update-later")), "2.2.0"],
    ["later, box left", false, () => fireEvent.click(screen.getByTestId("update-later")), null],
  ] as const)("closing by %s (ticked: %s)", async (_cas, cocher, fermer, attendu) => {
    const onClose = afficher();
    expect(screen.getByTestId("update-notes").textContent).toBe("plus calme");
    if (cocher) fireEvent.click(screen.getByTestId("update-skip"));
    fermer();
    await waitFor(() => expect(onClose).toHaveBeenCalled());
    expect(await getSettings(UPDATE_SKIPPED_KEY)).toBe(attendu);
  });

  it("downloading opens the address and never records the ticked box", async () => {
    const ouverts: unknown[] = [];
    host.handle("plugin:opener|open_url", (args) => void ouverts.push(args.url));
    const onClose = afficher();
    fireEvent.click(screen.getByTestId("update-skip"));
    fireEvent.click(screen.getByTestId("update-download"));
    await waitFor(() => expect(onClose).toHaveBeenCalled());
    expect(ouverts).toEqual(["https://example.org/g.deb"]);
    expect(await getSettings(UPDATE_SKIPPED_KEY)).toBeNull();
  });

  it("says so when the page cannot be opened, and closes", async () => {
    vi.spyOn(console, "warn").mockImplementation(() => {});
    host.handle("plugin:opener|open_url", () => {
      throw new Error("no browser");
    });
    const onClose = afficher();
    fireEvent.click(screen.getByTestId("update-download"));
    expect(await screen.findByText("impossible d'ouvrir la page de téléchargement.")).toBeTruthy();
    expect(onClose).toHaveBeenCalled();
  });
});

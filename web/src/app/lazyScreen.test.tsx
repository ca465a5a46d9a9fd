import { act, render, screen } from "@testing-library/react";
import { renderToString } from "react-dom/server";
import { describe, expect, it, vi } from "vitest";
import { lazyScreen, preloadScreens } from "./lazyScreen";

const Ecran = () => <p>écran prêt</p>;

describe("a screen loaded on demand", () => {
  it("draws at once, without the spinner, when its code was loaded ahead", async () => {
    const load = vi.fn(() => Promise.resolve(Ecran));
    const Screen = lazyScreen(load);
    await Screen.load();
    render(<Screen />);
    expect(screen.getByText("écran prêt")).toBeTruthy(); // in the first commit, no fallback
    expect(load).toHaveBeenCalledTimes(1);
  });

  it("shows the spinner until its code arrives on a first showing, and loads it once", async () => {
    let arrive: (c: typeof Ecran) => void = () => {};
    const load = vi.fn(() => new Promise<typeof Ecran>((resolve) => (arrive = resolve)));
    const Screen = lazyScreen(load);
    render(<Screen />);
    expect(screen.queryByText("écran prêt")).toBeNull();
    expect(screen.getByRole("status")).toBeTruthy();
    void Screen.load();
    await act(async () => arrive(Ecran));
    expect(await screen.findByText("écran prêt")).toBeTruthy();
    expect(load).toHaveBeenCalledTimes(1);
  });

  it("asks for its code as it is drawn, before its effects run (they wait for the frame)", () => {
    const load = vi.fn(() => new Promise<typeof Ecran>(() => {}));
    const Screen = lazyScreen(load);
    renderToString(<Screen />); // draws without ever running effects
    expect(load).toHaveBeenCalledTimes(1);
  });

  it("tries a failed load again", async () => {
    const load = vi.fn().mockRejectedValueOnce(new Error("hors ligne")).mockResolvedValue(Ecran);
    const Screen = lazyScreen(load);
    await expect(Screen.load()).rejects.toThrow("hors ligne");
    await Screen.load();
    render(<Screen />);
    expect(screen.getByText("écran prêt")).toBeTruthy();
  });
});

describe("loading screens ahead", () => {
  it("loads the screens that load on demand one after another, and skips the others", async () => {
    const ordre: string[] = [];
    const ecran = (nom: string) => lazyScreen(() => (ordre.push(nom), Promise.resolve(Ecran)));
    const enAttente: (() => void)[] = [];
    preloadScreens([ecran("a"), Ecran, undefined, ecran("b")], (travail) => enAttente.push(travail));
    expect(ordre).toEqual([]);
    enAttente.shift()!();
    expect(ordre).toEqual(["a"]);
    await vi.waitFor(() => expect(enAttente).toHaveLength(1)); // the next one waits for the first
    enAttente.shift()!();
    expect(ordre).toEqual(["a", "b"]);
  });
});

import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { closeDb } from "../data/db";
import { installTestHost, type TestHost } from "../test/hostAdapter";
import { HostError } from "./bridge";
import {
  formatBootError,
  HOST_MISSING_MESSAGE,
  registerBootStep,
  registerStartupTask,
  resetBootRegistry,
  runBoot,
  runStartupTasks,
} from "./boot";

let host: TestHost | null = null;

beforeEach(() => {
  resetBootRegistry();
  vi.spyOn(console, "info").mockImplementation(() => {});
});

afterEach(async () => {
  await closeDb();
  host?.uninstall();
  host = null;
});

describe("runBoot", () => {
  it("refuses to run outside the desktop host, before any database access", async () => {
    const step = vi.fn();
    registerBootStep("step", step, { await: true });
    const failure = await runBoot().catch((e: unknown) => e);
    expect(failure).toBeInstanceOf(Error);
    expect(formatBootError(failure)).toBe(`Error: ${HOST_MISSING_MESSAGE}`);
    expect(step).not.toHaveBeenCalled();
  });

  it("runs the self-test and the independent steps together, a step after those it reads, then the others", async () => {
    host = installTestHost();
    const order: string[] = [];
    let releaseWizard!: () => void;
    let releaseFonts!: () => void;
    registerBootStep("wizard", async (ctx) => {
      order.push("wizard start");
      await new Promise<void>((r) => (releaseWizard = r));
      ctx.wizard = { completed: false, currentStep: 4 };
      order.push("wizard done");
    }, { await: true });
    registerBootStep("fonts", () => new Promise<void>((r) => (releaseFonts = r)).then(() => order.push("fonts done")), {
      await: false,
    });
    registerBootStep("stores", () => {
      order.push("stores");
    }, { await: true });
    registerBootStep("profile", (ctx) => {
      order.push(`profile (wizard ${ctx.wizard.completed ? "done" : "pending"})`);
    }, { await: true, after: ["wizard"] });

    const booting = runBoot();
    // The independent step does not wait for the wizard, which is still running.
    await vi.waitFor(() => expect(order).toEqual(["wizard start", "stores"]));
    expect(host.calls[0]?.cmd).toBe("plugin:sql|load");
    releaseWizard();
    const context = await booting;
    expect(order).toEqual(["wizard start", "stores", "wizard done", "profile (wizard pending)"]);
    expect(context.wizard).toEqual({ completed: false, currentStep: 4 });
    // The self-test had finished too: its row is written.
    expect(host.calls.some((c) => JSON.stringify(c).includes("app_initialized_at"))).toBe(true);
    releaseFonts();
    await vi.waitFor(() => expect(order).toContain("fonts done"));
  });

  it("opens the application directly while no wizard has joined", async () => {
    host = installTestHost();
    expect((await runBoot()).wizard).toEqual({ completed: true, currentStep: 1 });
  });

  it("reports the earliest registered failure, skips the steps waiting for it, and starts no other", async () => {
    host = installTestHost();
    const dependent = vi.fn();
    const detached = vi.fn();
    // The later step fails first; the earlier one's error is still the one shown.
    registerBootStep("themes", () => new Promise((_, reject) => setTimeout(() => reject(new TypeError("stores down")), 10)), {
      await: true,
    });
    registerBootStep("categories", () => Promise.reject(new Error("categories down")), { await: true });
    registerBootStep("profile", dependent, { await: true, after: ["themes"] });
    registerBootStep("sync", detached, { await: false });
    await expect(runBoot()).rejects.toThrow("stores down");
    expect(dependent).not.toHaveBeenCalled();
    expect(detached).not.toHaveBeenCalled();
  });

  it.each([
    ["a step not registered", "nowhere", true],
    ["a step not awaited", "detached", true],
    ["from a step not awaited", "first", false],
  ])("refuses a step waiting for %s", (_, before, awaited) => {
    registerBootStep("first", () => {}, { await: true });
    registerBootStep("detached", () => {}, { await: false });
    expect(() => registerBootStep("step", () => {}, { await: awaited, after: [before] })).toThrow(/step/);
  });

  it("keeps failures of the steps it does not wait for out of the boot", async () => {
    host = installTestHost();
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    registerBootStep("update-check", () => {
      throw new Error("offline");
    }, { await: false });
    await expect(runBoot()).resolves.toEqual({ wizard: { completed: true, currentStep: 1 } });
    await vi.waitFor(() => expect(warn).toHaveBeenCalledWith("[boot] update-check failed (ignored):", expect.any(Error)));
  });

  it("passes a refused self-test on", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    host = installTestHost();
    host.failNext("plugin:sql|load", "migration 15 was previously applied but has been modified");
    // A step failing in its own way does not hide the self-test's error.
    registerBootStep("wizard", () => Promise.reject(new Error("no wizard state")), { await: true });
    const failure = await runBoot().catch((e: unknown) => e);
    expect(formatBootError(failure)).toBe("migration 15 was previously applied but has been modified");
  });

  it("refuses a step registered twice", () => {
    registerBootStep("a", () => {}, { await: true });
    expect(() => registerBootStep("a", () => {}, { await: false })).toThrow(/twice/);
  });
});

it.each([
  [new TypeError("x is undefined"), "TypeError: x is undefined"],
  [new HostError("database is locked"), "database is locked"],
  ["plain text", "plain text"],
  [42, "42"],
])("formats %s for the boot-error screen", (error, text) => {
  expect(formatBootError(error)).toBe(text);
});

it("starts the startup tasks without waiting and swallows their failures", async () => {
  const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
  let finished = false;
  registerStartupTask("backup-auto", () => new Promise<void>((r) => setTimeout(() => ((finished = true), r()), 10)));
  registerStartupTask("broken", () => Promise.reject(new Error("no folder")));
  runStartupTasks();
  expect(finished).toBe(false);
  await vi.waitFor(() => expect(finished).toBe(true));
  expect(warn).toHaveBeenCalledWith("[boot] broken failed (ignored):", expect.any(Error));
});

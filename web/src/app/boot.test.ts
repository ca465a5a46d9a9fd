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

  it("self-tests the database first, then runs the awaited steps in order, then the others", async () => {
    host = installTestHost();
    const order: string[] = [];
    let release!: () => void;
    registerBootStep("wizard", (ctx) => {
      order.push("wizard");
      ctx.wizard = { completed: false, currentStep: 4 };
    }, { await: true });
    registerBootStep("fonts", () => new Promise<void>((r) => (release = r)).then(() => order.push("fonts done")), {
      await: false,
    });
    registerBootStep("stores", async (ctx) => {
      await new Promise((r) => setTimeout(r, 5));
      order.push(`stores (wizard ${ctx.wizard.completed ? "done" : "pending"})`);
    }, { await: true });

    const context = await runBoot();
    expect(order).toEqual(["wizard", "stores (wizard pending)"]);
    expect(context.wizard).toEqual({ completed: false, currentStep: 4 });
    expect(host.calls[0]?.cmd).toBe("plugin:sql|load");
    release();
    await vi.waitFor(() => expect(order).toContain("fonts done"));
  });

  it("opens the application directly while no wizard has joined", async () => {
    host = installTestHost();
    expect((await runBoot()).wizard).toEqual({ completed: true, currentStep: 1 });
  });

  it("stops at the first failing awaited step", async () => {
    host = installTestHost();
    const later = vi.fn();
    const detached = vi.fn();
    registerBootStep("themes", () => Promise.reject(new TypeError("stores down")), { await: true });
    registerBootStep("categories", later, { await: true });
    registerBootStep("sync", detached, { await: false });
    await expect(runBoot()).rejects.toThrow("stores down");
    expect(later).not.toHaveBeenCalled();
    expect(detached).not.toHaveBeenCalled();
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

import { afterEach, beforeEach } from "vitest";
import { closeDb, getDb } from "../data/db";
import { installTestHost, type TestHost, type TestHostOptions } from "./hostAdapter";

export interface WithTestHostSettings {
  /** Loads the database once the host is in, so the schema exists before the test writes rows. */
  openDb?: boolean;
  options?: TestHostOptions;
}

/**
 * Installs a fresh test host before each test and, after it, closes the page's database and
 * removes the host. Hooks a file registers before this call run before the install (and their
 * `afterEach` after the removal); hooks registered after it run once the host is in.
 * The returned host forwards to the current test's one.
 */
export function withTestHost(settings: WithTestHostSettings = {}): TestHost {
  let current: TestHost | null = null;

  beforeEach(async () => {
    current = installTestHost(settings.options);
    if (settings.openDb) await getDb();
  });

  afterEach(async () => {
    const host = current;
    current = null;
    try {
      await closeDb();
    } finally {
      host?.uninstall();
    }
  });

  const live = (): TestHost => {
    if (!current) throw new Error("no test host outside a test");
    return current;
  };

  return {
    get dataDir() {
      return live().dataDir;
    },
    get calls() {
      return live().calls;
    },
    callsOf: (cmd) => live().callsOf(cmd),
    readsFrom: (table) => live().readsFrom(table),
    failNext: (cmd, error, times) => live().failNext(cmd, error, times),
    handle: (cmd, handler) => live().handle(cmd, handler),
    sqlite: () => live().sqlite(),
    uninstall: () => live().uninstall(),
  };
}

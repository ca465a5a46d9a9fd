import { afterAll, beforeAll } from "vitest";
import { startFakeCloud, type FakeCloud } from "./fakeCloud";

/** The fake cloud of one test file: started before its tests, handed to `take`, closed after them. */
export function fakeCloudForFile(take: (cloud: FakeCloud) => void): void {
  let cloud: FakeCloud | undefined;
  beforeAll(async () => {
    cloud = await startFakeCloud();
    take(cloud);
  });
  afterAll(() => cloud?.close());
}

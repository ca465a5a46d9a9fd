// The activities that ship with a picture (WebP, 800 × 537) among the embedded assets.

const BOOKLET_IDS = Array.from({ length: 31 }, (_, i) => `ACT${101 + i}`);

export const ACTIVITY_IMAGE_IDS: ReadonlySet<string> = new Set([
  "ACT001",
  "ACT002",
  "ACT003",
  "ACT011",
  "ACT017",
  "ACT019",
  "ACT020",
  "ACT022",
  "ACT028",
  "ACT030",
  "ACT039",
  "ACT041",
  "ACT042",
  "ACT044",
  "ACT049",
  "ACT056",
  "ACT059",
  "ACT075",
  "ACT077",
  ...BOOKLET_IDS,
]);

export function activityImageUrl(id: string | null | undefined): string | undefined {
  return id && ACTIVITY_IMAGE_IDS.has(id) ? `/activites/${id}.webp` : undefined;
}

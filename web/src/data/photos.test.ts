import { existsSync, readFileSync, writeFileSync, mkdirSync } from "node:fs";
import { join } from "node:path";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { installTestHost, type TestHost } from "../test/hostAdapter";
import {
  classifyPhotoRef,
  deletePhoto,
  importPhoto,
  isDataUrl,
  parseDataUrl,
  photoPathToDataUrl,
  resolvePhotoSrc,
  taillePhoto,
} from "./photos";

const UUID = "0f8e2c1a-3b4d-4e5f-8a9b-0c1d2e3f4a5b";
const REF = `photos/${UUID}.jpg`;
const PNG_URL = "data:image/png;base64,iVBORw0KGgo=";

let host: TestHost;

beforeEach(() => {
  host = installTestHost();
});

afterEach(() => {
  host.uninstall();
});

function putPhoto(name: string, bytes: string): string {
  const dir = join(host.dataDir, "photos");
  mkdirSync(dir, { recursive: true });
  const path = join(dir, name);
  writeFileSync(path, bytes);
  return path;
}

describe("taillePhoto", () => {
  it.each([
    [4000, 3000, 800, 600],
    [3000, 4000, 600, 800],
    [640, 480, 640, 480],
    [800, 800, 800, 800],
    [801, 10, 800, 10],
    [5000, 1, 800, 1],
    [1, 5000, 1, 800],
  ])("%i × %i is stored as %i × %i", (w, h, ew, eh) => {
    expect(taillePhoto(w, h)).toEqual({ width: ew, height: eh });
  });
});

describe("photo references", () => {
  it.each([
    [REF, "file"],
    [PNG_URL, "data"],
    ["data:image/jpeg;base64,AAAA", "data"],
    ["", "none"],
    [null, "none"],
    [undefined, "none"],
    ["photos/../../grelune.db", "none"],
    [`photos/${UUID.toUpperCase()}.jpg`, "none"],
    [`/etc/${UUID}.jpg`, "none"],
    [`photos/${UUID}.jpg/..`, "none"],
    [`photos/${UUID}.png`, "none"],
    ["photos/sub/x.jpg", "none"],
    ["data:text/html;base64,PGI+", "none"],
    ["javascript:alert(1)", "none"],
  ])("%s is %s", (ref, kind) => {
    expect(classifyPhotoRef(ref).kind).toBe(kind);
  });

  it("never reads, shows or deletes what a foreign reference names", async () => {
    const victim = join(host.dataDir, "grelune.db");
    mkdirSync(host.dataDir, { recursive: true });
    writeFileSync(victim, "precious");
    for (const ref of ["photos/../grelune.db", victim, "grelune.db"]) {
      expect(await resolvePhotoSrc(ref)).toBeNull();
      expect(await photoPathToDataUrl(ref)).toBeNull();
      await deletePhoto(ref);
    }
    expect(readFileSync(victim, "utf8")).toBe("precious");
    expect(host.calls.filter((c) => c.cmd.startsWith("plugin:fs"))).toEqual([]);
  });
});

describe("parseDataUrl and isDataUrl", () => {
  it("splits a PNG data URL", () => {
    expect(parseDataUrl(PNG_URL)).toEqual({ mime: "image/png", base64: "iVBORw0KGgo=" });
    expect(parseDataUrl("data:image/png;base64,ab\ncd")).toEqual({ mime: "image/png", base64: "ab\ncd" });
  });

  it.each(["data:image/png,abc", "data:;base64,abc", "data:image/png;base64,", "image/png;base64,abc"])(
    "gives nothing for %s",
    (text) => {
      expect(parseDataUrl(text)).toBeNull();
    },
  );

  it("tells data URLs by their prefix", () => {
    expect(isDataUrl(PNG_URL)).toBe(true);
    expect(isDataUrl(REF)).toBe(false);
  });
});

describe("resolvePhotoSrc", () => {
  it("answers nothing for no picture and a data URL unchanged", async () => {
    expect(await resolvePhotoSrc(null)).toBeNull();
    expect(await resolvePhotoSrc("")).toBeNull();
    expect(await resolvePhotoSrc(PNG_URL)).toBe(PNG_URL);
  });

  it("turns a file reference into an asset URL under the local data folder", async () => {
    const url = await resolvePhotoSrc(REF);
    const expected = join(host.dataDir, "photos", `${UUID}.jpg`).split("/").map(encodeURIComponent).join("/");
    expect(url).toBe(`asset://localhost${expected}`);
  });
});

describe("photoPathToDataUrl", () => {
  it("answers empty references and data URLs unchanged", async () => {
    expect(await photoPathToDataUrl("")).toBe("");
    expect(await photoPathToDataUrl(null)).toBeNull();
    expect(await photoPathToDataUrl(PNG_URL)).toBe(PNG_URL);
  });

  it("inlines the file as a JPEG data URL", async () => {
    putPhoto(`${UUID}.jpg`, "jpeg-bytes");
    expect(await photoPathToDataUrl(REF)).toBe(`data:image/jpeg;base64,${btoa("jpeg-bytes")}`);
  });

  it("answers nothing for a missing file, and logs a failure without raising it", async () => {
    expect(await photoPathToDataUrl(REF)).toBeNull();
    vi.spyOn(console, "error").mockImplementation(() => {});
    putPhoto(`${UUID}.jpg`, "x");
    host.failNext("plugin:fs|read_file", "permission denied");
    expect(await photoPathToDataUrl(REF)).toBeNull();
    expect(console.error).toHaveBeenCalledWith("[photo-storage] photoPathToDataUrl échec (photo ignorée) :", expect.any(Error));
  });
});

describe("deletePhoto", () => {
  it("removes the file of a reference", async () => {
    const path = putPhoto(`${UUID}.jpg`, "x");
    await deletePhoto(REF);
    expect(existsSync(path)).toBe(false);
  });

  it("does nothing for a missing file or a data URL, and swallows failures", async () => {
    await expect(deletePhoto(REF)).resolves.toBeUndefined();
    await expect(deletePhoto(PNG_URL)).resolves.toBeUndefined();
    vi.spyOn(console, "error").mockImplementation(() => {});
    putPhoto(`${UUID}.jpg`, "x");
    host.failNext("plugin:fs|remove", "busy");
    await expect(deletePhoto(REF)).resolves.toBeUndefined();
    expect(console.error).toHaveBeenCalledWith("[photo-storage] delete failed:", expect.any(Error));
  });
});

describe("importPhoto", () => {
  function fakeCodec(width: number, height: number, encoded: Uint8Array | null) {
    const drawn: number[][] = [];
    const close = vi.fn();
    vi.stubGlobal("createImageBitmap", vi.fn(async () => ({ width, height, close })));
    vi.spyOn(HTMLCanvasElement.prototype, "getContext").mockImplementation(function (this: HTMLCanvasElement) {
      const { width: cw, height: ch } = this;
      return {
        drawImage: (_: unknown, x: number, y: number, w: number, h: number) => drawn.push([x, y, w, h, cw, ch]),
      } as unknown as CanvasRenderingContext2D;
    });
    const toBlob = vi
      .spyOn(HTMLCanvasElement.prototype, "toBlob")
      .mockImplementation((done: BlobCallback) => done(encoded ? new Blob([encoded as BlobPart]) : null));
    return { drawn, close, toBlob };
  }

  afterEach(() => {
    vi.unstubAllGlobals();
  });

  it("stores a reduced JPEG under photos/<uuid>.jpg, creating the folder", async () => {
    const { drawn, close, toBlob } = fakeCodec(4000, 3000, new Uint8Array([0xff, 0xd8, 0xff, 0xd9]));
    const ref = await importPhoto(new Blob(["picture"]));
    expect(ref).toMatch(/^photos\/[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\.jpg$/);
    expect(classifyPhotoRef(ref).kind).toBe("file");
    expect([...readFileSync(join(host.dataDir, ref))]).toEqual([0xff, 0xd8, 0xff, 0xd9]);
    expect(drawn).toEqual([[0, 0, 800, 600, 800, 600]]);
    expect(close).toHaveBeenCalled();
    expect(toBlob).toHaveBeenCalledWith(expect.any(Function), "image/jpeg", 0.85);
    expect(host.callsOf("plugin:fs|mkdir")).toEqual([
      { cmd: "plugin:fs|mkdir", args: { path: join(host.dataDir, "photos"), recursive: true } },
    ]);

    const second = await importPhoto(new Blob(["another"]));
    expect(second).not.toBe(ref);
    expect(host.callsOf("plugin:fs|mkdir")).toHaveLength(1);
  });

  it("fails without storing anything when the encoder yields nothing", async () => {
    fakeCodec(100, 100, null);
    await expect(importPhoto(new Blob(["x"]))).rejects.toThrow("toBlob returned null");
    expect(host.callsOf("plugin:fs|write_file")).toHaveLength(0);
  });

  it("fails when the write is refused", async () => {
    fakeCodec(100, 100, new Uint8Array([1]));
    host.failNext("plugin:fs|write_file", "plugin:fs|write_file not allowed");
    await expect(importPhoto(new Blob(["x"]))).rejects.toThrow("plugin:fs|write_file not allowed");
  });
});

import { afterEach, describe, expect, it, vi } from "vitest";
import { assetUrl, base64ToBytes, bytesToBase64, BYTES_URL, HostError, invoke, invokeBytes, isDesktopHost } from "./bridge";

function installHandler(reply: (message: string) => unknown) {
  const postMessage = vi.fn(async (message: string) => reply(message));
  window.webkit = { messageHandlers: { grelune: { postMessage } } };
  return postMessage;
}

afterEach(() => {
  delete window.webkit;
  delete window.__greluneBridgeToken;
  vi.unstubAllGlobals();
});

describe("invokeBytes", () => {
  it("sends the bytes as the body of a POST, the path percent-encoded in a header, and answers raw bytes", async () => {
    installHandler(() => "{}");
    window.__greluneBridgeToken = "c0ffee";
    const fetch = vi.fn(async () => new Response(new Uint8Array([0, 255, 10])));
    vi.stubGlobal("fetch", fetch);
    const corps = new Uint8Array([1, 0, 2]);
    await expect(invokeBytes("plugin:fs|write_file", "/données/été 1.pdf", { body: corps, append: true })).resolves.toEqual(
      new Uint8Array([0, 255, 10]),
    );
    expect(fetch).toHaveBeenCalledWith(BYTES_URL + "plugin%3Afs%7Cwrite_file", {
      method: "POST",
      headers: { "bridge-token": "c0ffee", path: "%2Fdonn%C3%A9es%2F%C3%A9t%C3%A9%201.pdf", append: "true" },
      body: corps,
    });
  });

  it("rejects with the host's text, and outside the desktop host", async () => {
    await expect(invokeBytes("plugin:fs|read_file", "/x")).rejects.toThrow(/desktop host unavailable/);
    installHandler(() => "{}");
    vi.stubGlobal("fetch", async () => new Response("forbidden path: /x", { status: 400 }));
    const failure = await invokeBytes("plugin:fs|read_file", "/x").catch((e: unknown) => e);
    expect(failure).toBeInstanceOf(HostError);
    expect((failure as Error).message).toBe("forbidden path: /x");
  });
});

describe("invoke", () => {
  it("posts {cmd, args} as JSON and resolves with the value", async () => {
    const post = installHandler(() => JSON.stringify({ ok: true, value: [1, 7] }));
    await expect(invoke("plugin:sql|execute", { db: "sqlite:grelune.db", values: [] })).resolves.toEqual([1, 7]);
    expect(JSON.parse(post.mock.calls[0]![0])).toEqual({
      cmd: "plugin:sql|execute",
      args: { db: "sqlite:grelune.db", values: [] },
    });
  });

  it("rejects with an error whose message is the host's text", async () => {
    installHandler(() => JSON.stringify({ ok: false, error: "command nope not found" }));
    const failure = await invoke("nope").catch((e: unknown) => e);
    expect(failure).toBeInstanceOf(HostError);
    expect((failure as Error).message).toBe("command nope not found");
  });

  it("rejects an unreadable answer", async () => {
    installHandler(() => "<html>");
    await expect(invoke("x")).rejects.toThrow("unreadable answer to x");
  });

  it("rejects outside the desktop host", async () => {
    expect(isDesktopHost()).toBe(false);
    await expect(invoke("plugin:sql|load")).rejects.toThrow(/desktop host unavailable/);
    installHandler(() => "{}");
    expect(isDesktopHost()).toBe(true);
  });
});

describe("assetUrl", () => {
  it.each([
    ["/home/ana/.local/share/fr.grelune/photos/a.jpg", "asset://localhost/home/ana/.local/share/fr.grelune/photos/a.jpg"],
    ["/Users/Zoé Martin/Mes photos/#1?.jpg", "asset://localhost/Users/Zo%C3%A9%20Martin/Mes%20photos/%231%3F.jpg"],
    ["/tmp/100%.jpg", "asset://localhost/tmp/100%25.jpg"],
  ])("%s", (path, url) => {
    expect(assetUrl(path)).toBe(url);
  });
});

describe("Base64", () => {
  it("round-trips bytes larger than one slice", () => {
    const bytes = new Uint8Array(100_000);
    for (let i = 0; i < bytes.length; i += 1) bytes[i] = (i * 31) % 256;
    const text = bytesToBase64(bytes);
    expect(text).toBe(Buffer.from(bytes).toString("base64"));
    expect(base64ToBytes(text)).toEqual(bytes);
  });

  it("encodes the empty input", () => {
    expect(bytesToBase64(new Uint8Array())).toBe("");
  });

  it.each([1, 2, 3, 4, 5])("pads a tail of %i bytes as the standard does", (length) => {
    const bytes = Uint8Array.from({ length }, (_, i) => 250 - i);
    expect(bytesToBase64(bytes)).toBe(Buffer.from(bytes).toString("base64"));
  });
});

import { execFileSync } from "node:child_process";
import { describe, expect, it, vi } from "vitest";
import { withTestHost } from "../test/withTestHost";
import {
  buildPairingPayload,
  createPairingChallenge,
  drawPin,
  formatCountdown,
  pairingLink,
  readOrCreatePairingIdentity,
  secondsLeft,
  PAIRING_IDENTITY_STORAGE_KEY,
} from "./pairing";

const host = withTestHost({ openDb: true });

// The phone's side, written apart from ours with Debian's cryptography package: it must open
// what we seal given the PIN, and nothing else.
const OPENER = `
import base64, sys
from cryptography.hazmat.primitives import hashes
from cryptography.hazmat.primitives.kdf.pbkdf2 import PBKDF2HMAC
from cryptography.hazmat.primitives.ciphers.aead import AESGCM
qr, pin = sys.argv[1], sys.argv[2]
raw = base64.urlsafe_b64decode(qr + "=" * (-len(qr) % 4))
salt, iv, sealed = raw[:16], raw[16:28], raw[28:]
key = PBKDF2HMAC(algorithm=hashes.SHA256(), length=32, salt=salt, iterations=600000).derive(pin.encode())
try:
    sys.stdout.write(AESGCM(key).decrypt(iv, sealed, None).decode())
except Exception:
    sys.stdout.write("REFUSED")
`;

const openOnPhone = (qrData: string, pin: string) =>
  execFileSync("/usr/bin/python3", ["-c", OPENER, qrData, pin], { encoding: "utf8" });

const JOURNAL_KEY = Buffer.from(new Uint8Array(32).map((_, i) => i * 7)).toString("base64");

describe("phone pairing", () => {
  it("seals a payload that an independent implementation opens with the PIN shown, and only with it", async () => {
    const now = new Date("2026-03-02T08:15:00.000Z");
    const payload = buildPairingPayload("9b2f0c1e-5a4d-4e3b-9c8a-7f6e5d4c3b2a", { journalKey: JOURNAL_KEY }, now);
    const challenge = await createPairingChallenge(payload);

    expect(challenge.pin).toMatch(/^\d{6}$/);
    expect(challenge.qrData).toMatch(/^[A-Za-z0-9_-]+$/);
    const opened = openOnPhone(challenge.qrData, challenge.pin);
    expect(Object.keys(JSON.parse(opened))).toEqual(["desktopDeviceUuid", "issuedAt", "expiresAt", "journalKey"]);
    expect(JSON.parse(opened)).toEqual({
      desktopDeviceUuid: "9b2f0c1e-5a4d-4e3b-9c8a-7f6e5d4c3b2a",
      issuedAt: "2026-03-02T08:15:00.000Z",
      expiresAt: "2026-03-02T08:25:00.000Z",
      journalKey: JOURNAL_KEY,
    });
    const wrong = String((Number(challenge.pin) + 1) % 1_000_000).padStart(6, "0");
    expect(openOnPhone(challenge.qrData, wrong)).toBe("REFUSED");

    // The audit row keeps a digest of the link and no PIN.
    const rows = host.sqlite().prepare("SELECT * FROM pairing_tokens").all() as Record<string, unknown>[];
    expect(rows).toHaveLength(1);
    const row = rows[0]!;
    expect(row.pin_hash).toBe("audit-only");
    expect(row.expires_at).toBe("2026-03-02T08:25:00.000Z");
    expect(row.used_at).toBeNull();
    const digest = await crypto.subtle.digest("SHA-256", new TextEncoder().encode(challenge.qrData));
    expect(row.token).toBe(Buffer.from(digest).toString("hex"));
    expect(JSON.stringify(rows)).not.toContain(challenge.pin);
  }, 60_000);

  it("gives a new PIN, salt and IV to each code for the same identity and key, even without its audit row", async () => {
    const payload = buildPairingPayload("id-1", { journalKey: JOURNAL_KEY });
    const first = await createPairingChallenge(payload);
    host.failNext("plugin:sql|execute", "disk full");
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    const second = await createPairingChallenge(payload);
    expect(warn).toHaveBeenCalledWith("[pairing] audit log failed (non-bloquant):", expect.any(String));
    expect(JSON.stringify(warn.mock.calls)).not.toContain(second.pin);

    const bytes = (q: string) => Buffer.from(q, "base64url");
    expect(bytes(first.qrData).subarray(0, 16)).not.toEqual(bytes(second.qrData).subarray(0, 16));
    expect(bytes(first.qrData).subarray(16, 28)).not.toEqual(bytes(second.qrData).subarray(16, 28));
    // A PIN may repeat by chance once in a million; the salts above may not.
    expect(JSON.parse(openOnPhone(second.qrData, second.pin))).toEqual(JSON.parse(openOnPhone(first.qrData, first.pin)));
  }, 60_000);

  it("draws six equally likely digits, leading zeros kept", () => {
    const bytes = [255, 250, 0, 9, 249, 10, 100, 251, 3];
    let i = 0;
    const pin = drawPin((n) => new Uint8Array(n).map(() => bytes[i++]!));
    expect(pin).toBe("099003");
  });

  it("expires after ten minutes by the clock, whatever the timer did", () => {
    const payload = buildPairingPayload("id", {}, new Date("2026-01-01T10:00:00.000Z"));
    expect(payload).not.toHaveProperty("journalKey");
    const at = (s: number) => Date.parse("2026-01-01T10:00:00.000Z") + s * 1000;
    const cases: [number, number, string][] = [
      [0, 600, "10:00"],
      [0.4, 600, "10:00"],
      [1, 599, "9:59"],
      [595, 5, "0:05"],
      [600, 0, "0:00"],
      [3600, 0, "0:00"],
    ];
    for (const [elapsed, left, shown] of cases) {
      expect(secondsLeft(payload.expiresAt, at(elapsed))).toBe(left);
      expect(formatCountdown(secondsLeft(payload.expiresAt, at(elapsed)))).toBe(shown);
    }
  });

  it("puts the sealed payload in the link's query parameter t, which the phone reads, and keeps one pairing identity", () => {
    expect(pairingLink("abc_-1", "https://app.example.test/")).toBe("https://app.example.test/pair?t=abc_-1");
    expect(new URL(pairingLink("abc_-1", "https://app.example.test")).searchParams.get("t")).toBe("abc_-1");
    window.localStorage.removeItem(PAIRING_IDENTITY_STORAGE_KEY);
    const id = readOrCreatePairingIdentity();
    expect(id).toMatch(/^[0-9a-f-]{36}$/);
    expect(readOrCreatePairingIdentity()).toBe(id);
  });
});

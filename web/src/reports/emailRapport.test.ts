import { describe, expect, it } from "vitest";
import { withTestHost } from "../test/withTestHost";
import {
  humanizeSmtpError,
  isEmailReady,
  loadEmailConfig,
  motDePassePourTrousseau,
  presetPourHote,
  removeEmailConfig,
  saveEmailConfig,
  SMTP_PRESETS,
  testSmtp,
  type EmailConfig,
} from "./emailRapport";

const host = withTestHost({ openDb: true });

const IDENTIFIANTS =
  "identifiants refusés par le serveur. vérifiez votre adresse et votre mot de passe. si votre messagerie a la double authentification, utilisez un «\u00a0mot de passe d'application\u00a0».";
const INJOIGNABLE = "impossible de joindre le serveur. vérifiez le serveur SMTP, le port et votre connexion internet.";

describe("humanizeSmtpError", () => {
  it.each([
    ["l'envoi a échoué : Login denied — réponse du serveur : 534-5.7.9 Application-specific password required", "gmail"],
    ["535 5.7.9 InvalidSecondFactor", "gmail"],
    ["l'envoi a échoué : Login denied — réponse du serveur : 535 5.7.8 Authentication credentials invalid", IDENTIFIANTS],
    ["Username and Password not accepted", IDENTIFIANTS],
    ["5.7.3 Authentication unsuccessful [BadCredentials]", IDENTIFIANTS],
    ["Invalid login or password", IDENTIFIANTS],
    ["l'envoi a échoué : Failed to connect to 127.0.0.1 port 9 after 0 ms: Couldn't connect to server", INJOIGNABLE],
    ["Connection timed out after 20001 milliseconds", INJOIGNABLE],
    ["Could not resolve host: smtp.exemple.fr (dns)", INJOIGNABLE],
    ["aucun mot de passe email enregistré", "aucun mot de passe email enregistré"],
    ["pièce jointe invalide (un PDF est attendu).", "pièce jointe invalide (un PDF est attendu)."],
    // The host's own texts stay as they are, whatever the address or server they quote.
    ["adresse destinataire invalide (authier@ecole.fr, x@y.fr) : plusieurs «\u00a0@\u00a0»", "same"],
    ["serveur SMTP invalide : « smtp.connect.fr:25 »", "same"],
    ["trousseau du système indisponible : Could not connect: No such file or directory", "same"],
  ])("%j", (texte, attendu) => {
    const conseil = humanizeSmtpError(texte);
    if (attendu === "same") {
      expect(conseil).toBe(texte);
    } else if (attendu === "gmail") {
      expect(conseil).toMatch(/^Gmail demande un «\u00a0mot de passe d'application\u00a0»/);
      expect(conseil).toContain(SMTP_PRESETS.find((p) => p.id === "gmail")?.appPasswordUrl);
    } else {
      expect(conseil).toBe(attendu);
    }
  });
});

describe("the SMTP settings", () => {
  const CONFIG: EmailConfig = {
    host: " smtp.orange.fr ",
    port: 465,
    security: "ssl",
    username: "",
    fromEmail: " maryse@orange.fr ",
    fromName: " Maryse Dupont ",
  };
  const cles = () =>
    Object.fromEntries(
      (host.sqlite().prepare("SELECT key, value FROM settings WHERE key LIKE 'email.%'").all() as { key: string; value: string }[]).map(
        (r) => [r.key, r.value],
      ),
    );

  it("are written trimmed and read back, the login falling back to the sender address", async () => {
    await saveEmailConfig(CONFIG);
    expect(cles()).toEqual({
      "email.smtp_host": "smtp.orange.fr",
      "email.smtp_port": "465",
      "email.security": "ssl",
      "email.username": "",
      "email.from_email": "maryse@orange.fr",
      "email.from_name": "Maryse Dupont",
    });
    expect(await loadEmailConfig()).toEqual({
      host: "smtp.orange.fr",
      port: 465,
      security: "ssl",
      username: "maryse@orange.fr",
      fromEmail: "maryse@orange.fr",
      fromName: "Maryse Dupont",
    });
  });

  it.each([
    [{ "email.smtp_host": "smtp.x.fr", "email.from_email": "a@x.fr" }, { port: 587, security: "starttls", username: "a@x.fr", fromName: "" }],
    [{ "email.smtp_host": "smtp.x.fr", "email.from_email": "a@x.fr", "email.security": "SSL" }, { security: "starttls" }],
    [{ "email.smtp_host": "smtp.x.fr", "email.from_email": "a@x.fr", "email.username": "login" }, { username: "login" }],
    [{ "email.smtp_host": "smtp.x.fr" }, null],
    [{ "email.smtp_host": " ", "email.from_email": "a@x.fr" }, null],
  ])("stored %j read as %j", async (stored, attendu) => {
    const insert = host.sqlite().prepare("INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)");
    for (const [k, v] of Object.entries(stored)) insert.run(k, v);
    const config = await loadEmailConfig();
    if (attendu === null) expect(config).toBeNull();
    else expect(config).toMatchObject(attendu);
  });

  it("refuse a port outside 1 to 65535 and write nothing", async () => {
    for (const port of [0, 65536, 12.5, Number.NaN]) {
      await expect(saveEmailConfig({ ...CONFIG, port })).rejects.toThrow(/port invalide/);
    }
    expect(cles()).toEqual({});
  });

  it("are removed together with the keychain's password", async () => {
    await saveEmailConfig(CONFIG);
    host.handle("keyring_clear_smtp_password", () => null);
    await removeEmailConfig();
    expect(cles()).toEqual({});
    expect(host.callsOf("keyring_clear_smtp_password")).toHaveLength(1);
  });

  it("make the sending ready only with a configuration and a stored password", async () => {
    let stored = true;
    host.handle("keyring_has_smtp_password", () => stored);
    expect(await isEmailReady()).toBe(false);
    await saveEmailConfig(CONFIG);
    expect(await isEmailReady()).toBe(true);
    stored = false;
    expect(await isEmailReady()).toBe(false);
  });

  it("test the connection with the sender address as the login when none is given", async () => {
    host.handle("smtp_test", () => true);
    const config = { ...CONFIG, host: "smtp.orange.fr", fromEmail: "maryse@orange.fr" };
    expect(await testSmtp(config)).toBe(true);
    expect(await testSmtp({ ...config, username: "maryse" })).toBe(true);
    expect(host.callsOf("smtp_test").map((c) => c.args)).toEqual([
      { payload: { smtpHost: "smtp.orange.fr", smtpPort: 465, security: "ssl", username: "maryse@orange.fr" } },
      { payload: { smtpHost: "smtp.orange.fr", smtpPort: 465, security: "ssl", username: "maryse" } },
    ]);
  });
});

describe("the provider presets", () => {
  it("name a host for each provider and recognise it", () => {
    expect(SMTP_PRESETS.map((p) => p.id)).toEqual(["gmail", "outlook", "orange", "free", "sfr", "laposte", "yahoo", "custom"]);
    for (const p of SMTP_PRESETS.slice(0, -1)) expect(presetPourHote(p.host).id).toBe(p.id);
    expect(presetPourHote("mail.example.fr").id).toBe("custom");
    expect(presetPourHote("").id).toBe("custom");
  });

  it.each([
    ["gmail", "abcd efgh ijkl mnop", "abcdefghijklmnop"],
    ["yahoo", " abcd\tefgh ijkl mnop ", "abcdefghijklmnop"],
    ["orange", " mon mot de passe ", " mon mot de passe "],
    ["custom", "pass word", "pass word"],
  ])("%s: %j goes to the keychain as %j", (id, saisi, stocke) => {
    expect(motDePassePourTrousseau(SMTP_PRESETS.find((p) => p.id === id)!, saisi)).toBe(stocke);
  });
});

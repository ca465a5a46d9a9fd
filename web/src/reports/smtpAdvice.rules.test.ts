import { describe, expect, it } from "vitest";
import { humanizeSmtpError } from "./emailRapport";

const GMAIL = "Gmail demande";
const IDENTIFIANTS = "identifiants refusés par le serveur.";
const INJOIGNABLE = "impossible de joindre le serveur.";

describe("advice for SMTP failures", () => {
  it.each([
    ["534-5.7.9 Application-specific password required", GMAIL],
    ["InvalidSecondFactor", GMAIL],
    // The first rule wins when a reply speaks of both.
    ["535 5.7.9 authentication failed", GMAIL],
    ["535 5.7.8 Username and Password not accepted. BadCredentials", IDENTIFIANTS],
    ["SMTP AUTH LOGIN rejected", IDENTIFIANTS],
    ["Invalid login or password", IDENTIFIANTS],
    ["Connection refused", INJOIGNABLE],
    ["connection timed out after 30000 ms", INJOIGNABLE],
    ["Operation TIMEOUT", INJOIGNABLE],
    ["Could not resolve host (DNS)", INJOIGNABLE],
  ])("%j", (texte, debut) => {
    expect(humanizeSmtpError(texte).startsWith(debut)).toBe(true);
  });

  it.each([
    "aucun mot de passe email enregistré",
    "550 mailbox unavailable",
    "",
  ])("%j is shown as given", (texte) => {
    expect(humanizeSmtpError(texte)).toBe(texte);
  });

  it("points Gmail users to the application-password page and speaks French with its spaces", () => {
    const conseil = humanizeSmtpError("5.7.9");
    expect(conseil).toMatch(/Créez-en un sur https:\/\/\S+, puis collez ce code à 16 lettres ici\.$/);
    expect(conseil).toContain("«\u00a0mot de passe d'application\u00a0»");
  });
});

import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import { beforeEach, describe, expect, it } from "vitest";
import { changeLanguage } from "../i18n";
import { withTestHost } from "../test/withTestHost";
import { AppToaster } from "../ui/toast";
import { EmailSection } from "./EmailSection";

const host = withTestHost({ openDb: true });

let motDePasse: string | null;
beforeEach(() => {
  motDePasse = null;
  host.handle("keyring_has_smtp_password", () => motDePasse !== null);
  host.handle("keyring_set_smtp_password", (args) => {
    motDePasse = String(args.value);
    return null;
  });
  host.handle("keyring_clear_smtp_password", () => {
    motDePasse = null;
    return null;
  });
});

function afficher() {
  render(
    <>
      <EmailSection />
      <AppToaster />
    </>,
  );
}

const avance = async () => fireEvent.click(await screen.findByTestId("email-advanced"));
const champ = (id: string) => screen.findByTestId(`email-${id}`) as Promise<HTMLInputElement>;
const saisir = async (id: string, valeur: string) => fireEvent.change(await champ(id), { target: { value: valeur } });
const reglages = () =>
  Object.fromEntries(
    (host.sqlite().prepare("SELECT key, value FROM settings WHERE key LIKE 'email.%'").all() as { key: string; value: string }[]).map(
      (r) => [r.key, r.value],
    ),
  );
function stocker(valeurs: Record<string, string>) {
  const insert = host.sqlite().prepare("INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)");
  for (const [k, v] of Object.entries(valeurs)) insert.run(k, v);
}

describe("the e-mail section", () => {
  it("opens on Gmail with the profile's name, its server fields locked", async () => {
    host.sqlite().prepare("UPDATE profil_am SET prenom = 'Maryse', nom = 'Dupont' WHERE id = 1").run();
    host.sqlite().prepare("INSERT OR IGNORE INTO profil_am (id, prenom, nom) VALUES (1, 'Maryse', 'Dupont')").run();
    afficher();
    expect((await champ("from-name")).value).toBe("Maryse Dupont");
    await avance();
    expect((await champ("host")).value).toBe("smtp.gmail.com");
    expect((await champ("host")).disabled).toBe(true);
    expect((await champ("port")).value).toBe("587");
    expect(screen.getByTestId("email-provider").textContent).toContain("Gmail");
    expect((await champ("password")).placeholder).toBe("collez le mot de passe d'application (16 lettres)");
    expect(screen.queryByTestId("email-remove")).toBeNull();
  });

  it("opens a stored server that no preset knows as a custom, editable one", async () => {
    stocker({ "email.smtp_host": "mail.creche.fr", "email.smtp_port": "2525", "email.from_email": "a@creche.fr" });
    motDePasse = "secret";
    afficher();
    await avance();
    expect((await champ("host")).value).toBe("mail.creche.fr");
    expect((await champ("host")).disabled).toBe(false);
    expect((await champ("port")).value).toBe("2525");
    expect(screen.getByTestId("email-provider").textContent).toContain("Autre / personnalisé");
    expect((await champ("password")).placeholder).toBe("•••••••• (déjà enregistré — laissez vide pour garder)");
    expect(screen.getByTestId("email-configured")).toBeTruthy();
  });

  it("names the custom provider in the interface's language", async () => {
    stocker({ "email.smtp_host": "mail.nursery.co.uk", "email.from_email": "a@nursery.co.uk" });
    await changeLanguage("en");
    try {
      afficher();
      await waitFor(() => expect(screen.getByTestId("email-provider").textContent).toContain("other / custom"));
    } finally {
      await changeLanguage("fr");
    }
  });

  it("saves the settings and sends an application password to the keychain without its blanks", async () => {
    afficher();
    await saisir("from-email", " maryse@gmail.com ");
    await saisir("password", "abcd efgh ijkl mnop");
    fireEvent.click(await champ("save"));
    expect(await screen.findByText("vos réglages d'envoi sont enregistrés.")).toBeTruthy();
    expect(motDePasse).toBe("abcdefghijklmnop");
    expect((await champ("password")).value).toBe("");
    expect(screen.getByTestId("email-configured")).toBeTruthy();
    expect(reglages()).toMatchObject({
      "email.smtp_host": "smtp.gmail.com",
      "email.smtp_port": "587",
      "email.security": "starttls",
      "email.username": "maryse@gmail.com",
      "email.from_email": "maryse@gmail.com",
    });
    expect(JSON.stringify(reglages())).not.toContain("abcd");

    // An empty field keeps the stored password.
    fireEvent.click(await champ("save"));
    await waitFor(() => expect(host.callsOf("keyring_set_smtp_password")).toHaveLength(1));
  });

  it.each([
    ["save", "il manque le serveur ou votre adresse email."],
    ["test", "renseignez le serveur et votre adresse avant de tester."],
  ])("%s without a sender address says what is missing and writes nothing", async (bouton, message) => {
    afficher();
    await saisir("password", "secret");
    fireEvent.click(await champ(bouton));
    expect(await screen.findByText(message)).toBeTruthy();
    expect(reglages()).toEqual({});
    expect(motDePasse).toBeNull();
  });

  it("refuses a port outside 1 to 65535 before anything is saved or tested", async () => {
    stocker({ "email.smtp_host": "mail.creche.fr", "email.from_email": "a@creche.fr" });
    afficher();
    await avance();
    await saisir("port", "70000");
    fireEvent.click(await champ("test"));
    expect(await screen.findByText("le port doit être un nombre de 1 à 65535.")).toBeTruthy();
    expect(reglages()["email.smtp_port"]).toBeUndefined();
    expect(host.callsOf("smtp_test")).toHaveLength(0);
  });

  it("tries a typed password before it replaces the stored one, and says nothing is configured after a failed test", async () => {
    stocker({ "email.smtp_host": "mail.creche.fr", "email.from_email": "a@creche.fr" });
    motDePasse = "celui qui marche";
    let accepte = false;
    host.handle("smtp_test", (args) => {
      const essai = (args.payload as { password?: string }).password ?? motDePasse;
      if (accepte && essai === " mot de passe ") return true;
      throw new Error("Login denied — réponse du serveur : 535 5.7.8 Authentication credentials invalid");
    });
    afficher();
    expect(await screen.findByTestId("email-configured")).toBeTruthy();
    await saisir("password", " mot de passe ");
    fireEvent.click(await champ("test"));
    expect(await screen.findByText(/^identifiants refusés par le serveur/)).toBeTruthy();
    expect(motDePasse).toBe("celui qui marche");
    expect(screen.queryByTestId("email-configured")).toBeNull();
    expect((await champ("password")).value).toBe(" mot de passe ");
    expect(host.callsOf("smtp_test")[0]?.args).toEqual({
      payload: { smtpHost: "mail.creche.fr", smtpPort: 587, security: "starttls", username: "a@creche.fr", password: " mot de passe " },
    });

    accepte = true;
    fireEvent.click(await champ("test"));
    expect(await screen.findByText(/^connexion réussie/)).toBeTruthy();
    expect(motDePasse).toBe(" mot de passe ");
    expect(await screen.findByTestId("email-configured")).toBeTruthy();
    expect((await champ("password")).value).toBe("");
  });

  it("leaves an emptied port field empty while a new port is typed", async () => {
    stocker({ "email.smtp_host": "mail.creche.fr", "email.smtp_port": "465", "email.from_email": "a@creche.fr" });
    afficher();
    await avance();
    await saisir("port", "");
    expect((await champ("port")).value).toBe("");
    await saisir("port", "587");
    expect((await champ("port")).value).toBe("587");
  });

  it("offers to save only a change: a successful test has already saved the fields", async () => {
    stocker({ "email.smtp_host": "mail.creche.fr", "email.from_email": "a@creche.fr" });
    host.handle("smtp_test", () => true);
    afficher();
    const enregistrer = await champ("save");
    expect(enregistrer.disabled).toBe(true);
    await saisir("from-name", "Maryse");
    expect(enregistrer.disabled).toBe(false);
    fireEvent.click(await champ("test"));
    expect(await screen.findByText(/^connexion réussie/)).toBeTruthy();
    expect(reglages()["email.from_name"]).toBe("Maryse");
    await waitFor(() => expect(enregistrer.disabled).toBe(true));
    await saisir("password", "nouveau");
    expect(enregistrer.disabled).toBe(false);
  });

  it("removes the configuration and the password after a confirmation", async () => {
    stocker({ "email.smtp_host": "smtp.orange.fr", "email.smtp_port": "465", "email.security": "ssl", "email.from_email": "a@orange.fr" });
    motDePasse = "secret";
    afficher();
    fireEvent.click(await screen.findByTestId("email-remove"));
    fireEvent.click(await screen.findByText("oui, retirer"));
    expect(await screen.findByText("la configuration d'envoi a été retirée.")).toBeTruthy();
    expect(reglages()).toEqual({});
    expect(motDePasse).toBeNull();
    expect(screen.queryByTestId("email-remove")).toBeNull();
    expect((await champ("from-email")).value).toBe("a@orange.fr");
  });
});

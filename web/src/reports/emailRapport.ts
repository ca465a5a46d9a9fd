import { invoke } from "../app/bridge";
import { getDb } from "../data/db";

// What the report dialog needs of the SMTP settings and of the host's sending command.

export interface EmailConfig {
  host: string;
  port: number;
  security: "ssl" | "starttls";
  username: string;
  fromEmail: string;
  fromName: string;
}

export interface ReportEmail {
  to: string[];
  subject: string;
  body: string;
  attachmentPath: string;
  attachmentName: string;
}

const CLES = [
  "email.smtp_host",
  "email.smtp_port",
  "email.security",
  "email.username",
  "email.from_email",
  "email.from_name",
] as const;

export async function loadEmailConfig(): Promise<EmailConfig | null> {
  const db = await getDb();
  const rows = await db.select<{ key: string; value: string | null }>(
    `SELECT key, value FROM settings WHERE key IN (${CLES.map((_, i) => `$${i + 1}`).join(", ")})`,
    [...CLES],
  );
  const v = new Map(rows.map((r) => [r.key, r.value ?? ""]));
  const host = v.get("email.smtp_host")?.trim() ?? "";
  const fromEmail = v.get("email.from_email")?.trim() ?? "";
  if (!host || !fromEmail) return null;
  const port = Number.parseInt(v.get("email.smtp_port") ?? "", 10);
  return {
    host,
    port: Number.isFinite(port) ? port : 587,
    security: v.get("email.security") === "ssl" ? "ssl" : "starttls",
    username: v.get("email.username") || fromEmail,
    fromEmail,
    fromName: v.get("email.from_name") ?? "",
  };
}

export async function isEmailReady(): Promise<boolean> {
  if (!(await loadEmailConfig())) return false;
  return invoke<boolean>("keyring_has_smtp_password");
}

export async function sendReportEmail(config: EmailConfig, email: ReportEmail): Promise<void> {
  await invoke("send_report_email", {
    payload: {
      smtpHost: config.host,
      smtpPort: config.port,
      security: config.security,
      username: config.username || config.fromEmail,
      fromEmail: config.fromEmail,
      fromName: config.fromName,
      ...email,
    },
  });
}

const GMAIL_MOTS_DE_PASSE = "https://myaccount.google.com/apppasswords";

/** Advice for the usual SMTP failures; any other text is shown as the host gave it. */
export function humanizeSmtpError(texte: string): string {
  const t = texte.toLowerCase();
  const contient = (...mots: string[]) => mots.some((m) => t.includes(m));
  if (contient("application-specific password", "5.7.9", "invalidsecondfactor")) {
    return (
      "Gmail demande un «\u00a0mot de passe d'application\u00a0» (et non votre mot de passe habituel), car votre compte a " +
      `la validation en 2 étapes. Créez-en un sur ${GMAIL_MOTS_DE_PASSE}, puis collez ce code à 16 lettres ici.`
    );
  }
  if (contient("535", "badcredentials", "authentication failed", "username and password not accepted", "invalid login", "auth")) {
    return "identifiants refusés par le serveur. vérifiez votre adresse et votre mot de passe. si votre messagerie a la double authentification, utilisez un «\u00a0mot de passe d'application\u00a0».";
  }
  if (contient("timed out", "timeout", "dns", "connect")) {
    return "impossible de joindre le serveur. vérifiez le serveur SMTP, le port et votre connexion internet.";
  }
  return texte;
}

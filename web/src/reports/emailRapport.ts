import { invoke } from "../app/bridge";
import { getDb, UPSERT_SETTING } from "../data/db";
import { translateKey } from "../i18n";

// The page's SMTP client: the settings of the account that sends the reports, the provider
// presets, and the host's commands (the password goes straight to the system keychain and is
// never stored or read back by the page).

export type SecuriteSmtp = "ssl" | "starttls";

export interface EmailConfig {
  host: string;
  port: number;
  security: SecuriteSmtp;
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

export interface SmtpPreset {
  id: string;
  label: string;
  host: string;
  port: number;
  security: SecuriteSmtp;
  needsAppPassword?: boolean;
  appPasswordUrl?: string;
  /** The provider shows its application passwords in groups of four letters. */
  groupedAppPassword?: boolean;
}

const GMAIL_MOTS_DE_PASSE = "https://myaccount.google.com/apppasswords";

export const PRESET_PERSONNALISE: SmtpPreset = { id: "custom", label: "Autre / personnalisé", host: "", port: 587, security: "starttls" };

export const SMTP_PRESETS: readonly SmtpPreset[] = [
  { id: "gmail", label: "Gmail", host: "smtp.gmail.com", port: 587, security: "starttls", needsAppPassword: true,
    appPasswordUrl: GMAIL_MOTS_DE_PASSE, groupedAppPassword: true },
  { id: "outlook", label: "Outlook / Hotmail", host: "smtp-mail.outlook.com", port: 587, security: "starttls",
    needsAppPassword: true, appPasswordUrl: "https://account.microsoft.com/security" },
  { id: "orange", label: "Orange", host: "smtp.orange.fr", port: 465, security: "ssl" },
  { id: "free", label: "Free", host: "smtp.free.fr", port: 465, security: "ssl" },
  { id: "sfr", label: "SFR", host: "smtp.sfr.fr", port: 465, security: "ssl" },
  { id: "laposte", label: "La Poste", host: "smtp.laposte.net", port: 465, security: "ssl" },
  { id: "yahoo", label: "Yahoo", host: "smtp.mail.yahoo.com", port: 465, security: "ssl", needsAppPassword: true,
    appPasswordUrl: "https://login.yahoo.com/account/security/app-passwords", groupedAppPassword: true },
  PRESET_PERSONNALISE,
];

/** The preset of a stored host, or the custom one when no preset has it. */
export function presetPourHote(host: string): SmtpPreset {
  return SMTP_PRESETS.find((p) => p.id !== "custom" && p.host === host) ?? PRESET_PERSONNALISE;
}

export function portValide(port: number): boolean {
  return Number.isInteger(port) && port >= 1 && port <= 65535;
}

/**
 * The password as it goes to the keychain: application passwords shown in groups of four
 * letters lose their blanks; any other password is kept exactly as typed.
 */
export function motDePassePourTrousseau(preset: SmtpPreset, saisi: string): string {
  return preset.groupedAppPassword ? saisi.replace(/\s+/g, "") : saisi;
}

export async function saveEmailConfig(config: EmailConfig): Promise<void> {
  if (!portValide(config.port)) throw new Error(`[email] port invalide : ${config.port}`);
  const valeurs: [string, string][] = [
    ["email.smtp_host", config.host.trim()],
    ["email.smtp_port", String(config.port)],
    ["email.security", config.security],
    ["email.username", config.username.trim()],
    ["email.from_email", config.fromEmail.trim()],
    ["email.from_name", config.fromName.trim()],
  ];
  const db = await getDb();
  await db.batch(valeurs.map(([key, value]) => ({ query: UPSERT_SETTING, values: [key, value] })));
}

export async function removeEmailConfig(): Promise<void> {
  const db = await getDb();
  await db.batch(CLES.map((key) => ({ query: "DELETE FROM settings WHERE key = $1", values: [key] })));
  await clearSmtpPassword();
}

export async function setSmtpPassword(value: string): Promise<void> {
  await invoke("keyring_set_smtp_password", { value });
}

export function hasSmtpPassword(): Promise<boolean> {
  return invoke<boolean>("keyring_has_smtp_password");
}

export async function clearSmtpPassword(): Promise<void> {
  await invoke("keyring_clear_smtp_password");
}

function serveur(config: EmailConfig) {
  return {
    smtpHost: config.host,
    smtpPort: config.port,
    security: config.security,
    username: config.username || config.fromEmail,
  };
}

/** Tests the stored password, or `password` without storing it. */
export function testSmtp(config: EmailConfig, password?: string): Promise<boolean> {
  return invoke<boolean>("smtp_test", { payload: password === undefined ? serveur(config) : { ...serveur(config), password } });
}

export async function isEmailReady(): Promise<boolean> {
  if (!(await loadEmailConfig())) return false;
  return hasSmtpPassword();
}

export async function sendReportEmail(config: EmailConfig, email: ReportEmail): Promise<void> {
  await invoke("send_report_email", {
    payload: {
      ...serveur(config),
      fromEmail: config.fromEmail,
      fromName: config.fromName,
      ...email,
    },
  });
}

// The host's own texts, which say exactly what is wrong: shown as they are, even when an
// address or a server name they quote happens to hold "auth", "connect" or "dns".
const TEXTES_DE_L_HOTE = [
  "aucun destinataire",
  "trop de destinataires",
  "pièce jointe invalide",
  "aucun mot de passe email enregistré",
  "lecture du pdf impossible",
  "adresse expéditeur invalide",
  "adresse destinataire invalide",
  "construction du message",
  "serveur smtp invalide",
  "port invalide",
  "trousseau du système",
  "mot de passe vide",
];

/**
 * Advice for the usual SMTP failures, in the interface's language; any other text is shown as
 * the host gave it.
 */
export function humanizeSmtpError(
  texte: string,
  traduire: (cle: string, valeurs?: Record<string, string>) => string = translateKey,
): string {
  const t = texte.toLowerCase();
  if (TEXTES_DE_L_HOTE.some((debut) => t.startsWith(debut))) return texte;
  const contient = (...mots: string[]) => mots.some((m) => t.includes(m));
  if (contient("application-specific password", "5.7.9", "invalidsecondfactor")) {
    return traduire("reglages.email.conseil.gmail", { url: GMAIL_MOTS_DE_PASSE });
  }
  if (contient("535", "badcredentials", "authentication failed", "username and password not accepted", "invalid login", "auth")) {
    return traduire("reglages.email.conseil.identifiants");
  }
  if (contient("timed out", "timeout", "dns", "connect")) {
    return traduire("reglages.email.conseil.injoignable");
  }
  return texte;
}

import { invoke } from "../app/bridge";
import { toIntlLocale, translateKey } from "../i18n";
import { toast } from "../ui/toast";
import type { Enfant } from "./enfant";

// A child's parents as contacts, and the links that reach them.

export interface ContactParent {
  slot: "parent1" | "parent2";
  label: string;
  nom: string | null;
  tel: string | null;
  email: string | null;
}

const EMAIL = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;

export function isValidEmail(text: string | null | undefined): boolean {
  return !!text && EMAIL.test(text.trim());
}

const chiffres = (text: string) => text.replace(/\D/g, "");

export function isValidPhone(text: string | null | undefined): boolean {
  return !!text && chiffres(text).length >= 6;
}

export function buildTelUrl(text: string | null | undefined): string | null {
  if (!text || !isValidPhone(text)) return null;
  return `tel:${text.trim().startsWith("+") ? "+" : ""}${chiffres(text)}`;
}

export interface MailtoInput {
  to: readonly string[];
  subject?: string;
  body?: string;
}

/**
 * A "mailto:" address. Each address is percent-encoded too, so an address holding "?" or "&"
 * cannot add headers or recipients of its own.
 */
export function buildMailtoUrl({ to, subject, body }: MailtoInput): string | null {
  const valides = to.filter((a) => isValidEmail(a)).map((a) => encodeURIComponent(a.trim()));
  if (valides.length === 0) return null;
  const champs: string[] = [];
  if (subject) champs.push(`subject=${encodeURIComponent(subject)}`);
  if (body) champs.push(`body=${encodeURIComponent(body)}`);
  return `mailto:${valides.join(",")}${champs.length > 0 ? `?${champs.join("&")}` : ""}`;
}

type ChampsParents = Pick<
  Enfant,
  "parent1_nom" | "parent1_tel" | "parent1_email" | "parent2_nom" | "parent2_tel" | "parent2_email"
>;

const nettoye = (text: string | null | undefined) => text?.trim() || null;

export function parentsDeLEnfant(enfant: ChampsParents): ContactParent[] {
  const contacts: ContactParent[] = [];
  for (const [slot, numero] of [
    ["parent1", "1"],
    ["parent2", "2"],
  ] as const) {
    const nom = nettoye(enfant[`${slot}_nom`]);
    const tel = nettoye(enfant[`${slot}_tel`]);
    const email = nettoye(enfant[`${slot}_email`]);
    if (!nom && !tel && !email) continue;
    contacts.push({ slot, label: nom ?? `parent ${numero}`, nom, tel, email });
  }
  return contacts;
}

export function parentEmails(enfant: ChampsParents): string[] {
  const adresses = parentsDeLEnfant(enfant).flatMap((c) => (c.email && isValidEmail(c.email) ? [c.email] : []));
  return [...new Set(adresses)];
}

/** "14 mars 2026" in the interface's language; the text unchanged when it is not a date. */
export function formatDateLongue(dateIso: string): string {
  const parts = dateIso.split("-");
  if (parts.length !== 3) return dateIso;
  const [a, m, j] = parts.map(Number) as [number, number, number];
  const date = new Date(a, m - 1, j);
  if (Number.isNaN(date.getTime()) || date.getFullYear() !== a || date.getMonth() !== m - 1 || date.getDate() !== j) {
    return dateIso;
  }
  return date.toLocaleDateString(toIntlLocale(), { day: "numeric", month: "long", year: "numeric" });
}

export async function openContactUrl(url: string): Promise<void> {
  try {
    await invoke("plugin:opener|open_url", { url });
  } catch (error) {
    console.error("[EnfantDetailPage] openUrl failed:", error);
    toast.error(translateKey("enfants.detail.open_url_erreur"));
  }
}

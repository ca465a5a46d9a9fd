import {
  Baby,
  BookOpen,
  Calendar,
  CalendarDays,
  CircleQuestionMark,
  Package,
  Settings,
  type LucideIcon,
} from "lucide-react";
import type { ReglagesSectionId } from "./registry";

export interface NavItem {
  to: string;
  labelKey: string;
  icon: LucideIcon;
  /** Shows the "new" badge while the catalogue novelty window is open. */
  nouveaute: boolean;
}

export const NAV_ITEMS: readonly NavItem[] = [
  { to: "/", labelKey: "nav.menu.today", icon: Calendar, nouveaute: false },
  { to: "/planning", labelKey: "nav.menu.planning", icon: CalendarDays, nouveaute: false },
  { to: "/enfants", labelKey: "nav.menu.children", icon: Baby, nouveaute: false },
  { to: "/materiel", labelKey: "nav.menu.materiel", icon: Package, nouveaute: false },
  { to: "/fiches", labelKey: "nav.menu.fiches", icon: BookOpen, nouveaute: true },
  { to: "/reglages", labelKey: "nav.menu.settings", icon: Settings, nouveaute: false },
  { to: "/aide", labelKey: "nav.menu.help", icon: CircleQuestionMark, nouveaute: false },
];

export interface ReglagesNavItem {
  to: ReglagesSectionId;
  labelKey: string;
}

export const REGLAGES_NAV: readonly ReglagesNavItem[] = [
  { to: "profil", labelKey: "reglages.nav.profil" },
  { to: "horaires", labelKey: "reglages.nav.horaires" },
  { to: "rituels", labelKey: "reglages.nav.rituels" },
  { to: "themes-materiel", labelKey: "reglages.nav.themes-materiel" },
  { to: "regles", labelKey: "reglages.nav.regles" },
  { to: "mon-annee", labelKey: "reglages.nav.mon-annee" },
  { to: "dossier-export", labelKey: "reglages.nav.dossier-export" },
  { to: "email", labelKey: "reglages.nav.email" },
  { to: "sauvegarde", labelKey: "reglages.nav.sauvegarde" },
  { to: "pwa-mobile", labelKey: "reglages.nav.pwa-mobile" },
  { to: "synchronisation", labelKey: "reglages.nav.synchronisation" },
  { to: "reinitialiser", labelKey: "reglages.nav.reinitialiser" },
  { to: "a-propos", labelKey: "reglages.nav.a-propos" },
];

/** "/" is active only on itself; every other entry on its path and below it. */
export function isNavActive(pathname: string, to: string): boolean {
  if (to === "/") return pathname === "/";
  return pathname === to || pathname.startsWith(`${to}/`);
}

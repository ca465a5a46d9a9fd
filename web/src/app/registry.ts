import type { ComponentType } from "react";

// Where the screens of later subsystems plug into the shell: the routed pages, the settings
// sections, the first-run wizard and what shows above the routed application (such as the
// update dialog). A screen not registered yet shows a calm placeholder.

export type ScreenId =
  | "aujourdhui"
  | "planning"
  | "enfants"
  | "enfant-detail"
  | "materiel"
  | "fiches"
  | "aide"
  | "aide-article";

export type ReglagesSectionId =
  | "profil"
  | "horaires"
  | "rituels"
  | "themes-materiel"
  | "regles"
  | "mon-annee"
  | "dossier-export"
  | "email"
  | "sauvegarde"
  | "pwa-mobile"
  | "synchronisation"
  | "reinitialiser"
  | "a-propos";

export interface WizardProps {
  startStep: number;
}

const screens = new Map<ScreenId, ComponentType>();
const sections = new Map<ReglagesSectionId, ComponentType>();
const overlays: ComponentType[] = [];
let wizard: ComponentType<WizardProps> | null = null;

export function registerScreen(id: ScreenId, component: ComponentType): void {
  screens.set(id, component);
}

export function registerReglagesSection(id: ReglagesSectionId, component: ComponentType): void {
  sections.set(id, component);
}

export function registerWizard(component: ComponentType<WizardProps>): void {
  wizard = component;
}

/** Shown above the routed application (never above the wizard). */
export function registerOverlay(component: ComponentType): void {
  overlays.push(component);
}

export const screenFor = (id: ScreenId) => screens.get(id);
export const sectionFor = (id: ReglagesSectionId) => sections.get(id);
export const registeredWizard = () => wizard;
export const registeredOverlays = (): readonly ComponentType[] => overlays;

/** For tests: forget every registration. */
export function resetRegistry(): void {
  screens.clear();
  sections.clear();
  overlays.length = 0;
  wizard = null;
}

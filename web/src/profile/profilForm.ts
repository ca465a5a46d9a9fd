import type { ProfilComplet } from "./profilAm";

// What every card of the profile section receives: the working copy and a way to change it.
export interface ProfilCardProps {
  profil: ProfilComplet;
  onChange: (patch: Partial<ProfilComplet>) => void;
}

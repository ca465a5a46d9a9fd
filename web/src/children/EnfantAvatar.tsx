import { Baby, Smile } from "lucide-react";
import { useTranslation } from "../i18n";
import { usePhotoSrc } from "../materials/ImageMateriel";
import { ageEnMois } from "./ages";

// A child's picture, or its initial on a colour of its own, or an icon for its age.

/** Background shade 100 and text shade 700, in a fixed order: a name keeps its colour. */
export const AVATAR_COULEURS = [
  { fond: "bg-rose-100", texte: "text-rose-700" },
  { fond: "bg-amber-100", texte: "text-amber-700" },
  { fond: "bg-emerald-100", texte: "text-emerald-700" },
  { fond: "bg-sky-100", texte: "text-sky-700" },
  { fond: "bg-violet-100", texte: "text-violet-700" },
  { fond: "bg-teal-100", texte: "text-teal-700" },
  { fond: "bg-orange-100", texte: "text-orange-700" },
  { fond: "bg-fuchsia-100", texte: "text-fuchsia-700" },
] as const;

export type AvatarCouleur = (typeof AVATAR_COULEURS)[number];

export function avatarCouleur(nom: string): AvatarCouleur {
  let h = 0;
  for (let i = 0; i < nom.length; i += 1) h = (Math.imul(h, 31) + nom.charCodeAt(i)) >>> 0;
  return AVATAR_COULEURS[h % AVATAR_COULEURS.length]!;
}

export interface EnfantAvatarProps {
  photoPath: string | null | undefined;
  dateNaissance: string | null | undefined;
  prenom: string | null | undefined;
  size?: number;
}

export function EnfantAvatar({ photoPath, dateNaissance, prenom, size = 64 }: EnfantAvatarProps) {
  const { t } = useTranslation();
  const src = usePhotoSrc(photoPath);
  const nom = prenom?.trim() ?? "";
  const carre = { width: size, height: size };
  if (src) {
    return (
      <img
        src={src}
        alt={t("enfants.avatar.photo_alt", { prenom: nom })}
        className="shrink-0 rounded-xl object-cover"
        style={carre}
      />
    );
  }
  if (nom) {
    const couleur = avatarCouleur(nom.toLowerCase());
    return (
      <span
        role="img"
        aria-label={t("enfants.avatar.avatar_label", { prenom: nom })}
        className={`flex shrink-0 items-center justify-center rounded-xl font-bold ${couleur.fond} ${couleur.texte}`}
        style={{ ...carre, fontSize: size / 2 }}
      >
        {Array.from(nom)[0]!.toUpperCase()}
      </span>
    );
  }
  const mois = ageEnMois(dateNaissance);
  const Icone = mois !== null && mois < 24 ? Baby : Smile;
  return (
    <span
      className="flex shrink-0 items-center justify-center rounded-xl bg-secondary text-secondary-foreground"
      style={carre}
    >
      <Icone aria-hidden="true" style={{ width: size / 2, height: size / 2 }} />
    </span>
  );
}

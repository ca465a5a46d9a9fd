import { useId } from "react";
import { useTranslation } from "react-i18next";
import { changeLanguage, SUPPORTED_LANGUAGES, type Langue } from "../i18n";
import { baseLanguage, NOMS_LANGUES } from "../i18n/languages";
import { Card, CardContent, CardHeader, CardTitle } from "../ui/Card";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "../ui/Select";
import type { DemarrerPar } from "./profilAm";
import type { ProfilCardProps } from "./profilForm";


const DEMARRER_PAR: readonly { value: DemarrerPar; texte: string }[] = [
  { value: "aujourdhui", texte: "reglages.profil.preferences.demarrer_par.aujourdhui" },
  { value: "mon_planning", texte: "reglages.profil.preferences.demarrer_par.planning" },
  { value: "accueil_perso", texte: "reglages.profil.preferences.demarrer_par.accueil" },
];

function Libelle({ id, children, hint }: { id: string; children: string; hint?: string }) {
  return (
    <div className="flex flex-col gap-0.5">
      <label id={id} className="text-sm font-semibold text-foreground">
        {children}
      </label>
      {hint && <p className="text-sm text-muted-foreground">{hint}</p>}
    </div>
  );
}

export function ProfilPreferencesCard({ profil, onChange }: ProfilCardProps) {
  const { t, i18n } = useTranslation();
  const langueId = useId();
  const demarrerId = useId();
  const notifierId = useId();
  const langue = baseLanguage(i18n.language || "fr");

  return (
    <Card>
      <CardHeader>
        <CardTitle>{t("reglages.profil.preferences.title")}</CardTitle>
      </CardHeader>
      <CardContent className="gap-5">
        {/* The interface language switches at once and is not part of the saved profile. */}
        <div className="flex flex-col gap-1.5">
          <Libelle id={langueId} hint={t("reglages.language.hint")}>
            {t("reglages.language.label")}
          </Libelle>
          <Select
            value={langue}
            onValueChange={(value) =>
              void changeLanguage(value as Langue).catch((error: unknown) => console.error("[ProfilSection] language:", error))
            }
          >
            <SelectTrigger aria-labelledby={langueId} data-testid="profil-langue">
              <SelectValue />
            </SelectTrigger>
            <SelectContent>
              {SUPPORTED_LANGUAGES.map((code) => (
                <SelectItem key={code} value={code} data-testid={`profil-langue-option-${code}`}>
                  {NOMS_LANGUES[code]}
                </SelectItem>
              ))}
            </SelectContent>
          </Select>
        </div>
        <div className="flex flex-col gap-1.5">
          <Libelle id={demarrerId}>{t("reglages.profil.preferences.demarrer_par.label")}</Libelle>
          <Select value={profil.demarrer_par} onValueChange={(value) => onChange({ demarrer_par: value as DemarrerPar })}>
            <SelectTrigger aria-labelledby={demarrerId} aria-describedby={`${demarrerId}-hint`} data-testid="profil-demarrer-par">
              <SelectValue />
            </SelectTrigger>
            <SelectContent>
              {DEMARRER_PAR.map(({ value, texte }) => (
                <SelectItem key={value} value={value} data-testid={`profil-demarrer-par-option-${value}`}>
                  {t(texte)}
                </SelectItem>
              ))}
            </SelectContent>
          </Select>
          <p id={`${demarrerId}-hint`} className="text-sm text-muted-foreground">
            {t("reglages.profil.preferences.demarrer_par.hint")}
          </p>
        </div>
        <div className="flex items-start gap-3">
          <input
            id={notifierId}
            type="checkbox"
            className="mt-1 size-5 accent-primary"
            checked={profil.notifier_changements}
            onChange={(e) => onChange({ notifier_changements: e.target.checked })}
            aria-describedby={`${notifierId}-hint`}
            data-testid="profil-notifier"
          />
          <div className="flex flex-col gap-0.5">
            <label htmlFor={notifierId} className="text-sm font-semibold text-foreground">
              {t("reglages.profil.preferences.notifier.label")}
            </label>
            <p id={`${notifierId}-hint`} className="text-sm text-muted-foreground">
              {t("reglages.profil.preferences.notifier.hint")}
            </p>
          </div>
        </div>
      </CardContent>
    </Card>
  );
}

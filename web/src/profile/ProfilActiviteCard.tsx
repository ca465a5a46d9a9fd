import { useId } from "react";
import { useTranslation } from "react-i18next";
import { Card, CardContent, CardHeader, CardTitle } from "../ui/Card";
import { DateField } from "../ui/DateField";
import { Input, Textarea } from "../ui/Input";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "../ui/Select";
import type { ProfilCardProps } from "./profilForm";

const CAPACITES = [1, 2, 3, 4] as const;

export function ProfilActiviteCard({ profil, onChange }: ProfilCardProps) {
  const { t } = useTranslation();
  const capaciteId = useId();
  const optional = <span className="font-normal text-muted-foreground"> {t("reglages.profil.optional")}</span>;
  const capaciteTexte = (n: number) =>
    t(n === 1 ? "reglages.profil.activite.capacite.option.singular" : "reglages.profil.activite.capacite.option.plural", { n });

  return (
    <Card>
      <CardHeader>
        <CardTitle>{t("reglages.profil.activite.title")}</CardTitle>
      </CardHeader>
      <CardContent>
        <Input
          label={
            <>
              {t("reglages.profil.activite.agrement.label")}
              {optional}
            </>
          }
          value={profil.numero_agrement}
          onChange={(e) => onChange({ numero_agrement: e.target.value })}
          data-testid="profil-agrement"
        />
        <DateField
          label={
            <>
              {t("reglages.profil.activite.premier_agrement.label")}
              {optional}
            </>
          }
          value={profil.date_premier_agrement ?? ""}
          onChange={(date) => onChange({ date_premier_agrement: date === "" ? null : date })}
          data-testid="profil-premier-agrement"
        />
        <div className="flex flex-col gap-1.5">
          <label id={capaciteId} className="text-sm font-semibold text-foreground">
            {t("reglages.profil.activite.capacite.label")}
          </label>
          <Select
            value={String(profil.capacite_accueil)}
            onValueChange={(value) => onChange({ capacite_accueil: Number(value) })}
          >
            <SelectTrigger aria-labelledby={capaciteId} data-testid="profil-capacite">
              <SelectValue />
            </SelectTrigger>
            <SelectContent>
              {CAPACITES.map((n) => (
                <SelectItem key={n} value={String(n)} data-testid={`profil-capacite-option-${n}`}>
                  {capaciteTexte(n)}
                </SelectItem>
              ))}
            </SelectContent>
          </Select>
        </div>
        <Textarea
          label={
            <>
              {t("reglages.profil.activite.adresse.label")}
              {optional}
            </>
          }
          placeholder={t("reglages.profil.activite.adresse.placeholder")}
          value={profil.adresse}
          onChange={(e) => onChange({ adresse: e.target.value })}
          data-testid="profil-adresse"
        />
      </CardContent>
    </Card>
  );
}

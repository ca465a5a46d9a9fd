import { ImagePlus, UserRound } from "lucide-react";
import { useId, useRef, type ChangeEvent } from "react";
import { useTranslation } from "react-i18next";
import { Button } from "../ui/Button";
import { Card, CardContent, CardHeader, CardTitle } from "../ui/Card";
import { Input } from "../ui/Input";
import { toast } from "../ui/toast";
import { lireCommeDataUrl, photoProfilTropLourde } from "./photoProfil";
import type { ProfilCardProps } from "./profilForm";

export function ProfilIdentiteCard({ profil, onChange }: ProfilCardProps) {
  const { t } = useTranslation();
  const fileInput = useRef<HTMLInputElement>(null);
  const photoLabelId = useId();

  async function choisir(event: ChangeEvent<HTMLInputElement>) {
    const file = event.target.files?.[0];
    // Emptied at once, so choosing the same file again fires a change.
    event.target.value = "";
    if (!file) return;
    if (photoProfilTropLourde(file)) {
      toast.error(t("reglages.profil.toast.photo.too_large"));
      return;
    }
    try {
      onChange({ photo: await lireCommeDataUrl(file) });
    } catch {
      toast.error(t("reglages.profil.toast.photo.read_error"));
    }
  }

  const optional = <span className="font-normal text-muted-foreground"> {t("reglages.profil.optional")}</span>;

  return (
    <Card>
      <CardHeader>
        <CardTitle>{t("reglages.profil.identite.title")}</CardTitle>
      </CardHeader>
      <CardContent>
        <Input
          label={t("reglages.profil.identite.prenom.label")}
          placeholder={t("reglages.profil.identite.prenom.placeholder")}
          value={profil.prenom}
          onChange={(e) => onChange({ prenom: e.target.value })}
          data-testid="profil-prenom"
        />
        <Input
          label={
            <>
              {t("reglages.profil.identite.nom.label")}
              {optional}
            </>
          }
          placeholder={t("reglages.profil.identite.nom.placeholder")}
          value={profil.nom}
          onChange={(e) => onChange({ nom: e.target.value })}
          data-testid="profil-nom"
        />
        <div className="flex flex-col gap-1.5" role="group" aria-labelledby={photoLabelId}>
          <span id={photoLabelId} className="text-sm font-semibold text-foreground">
            {t("reglages.profil.identite.photo.label")}
            {optional}
          </span>
          <div className="flex flex-wrap items-center gap-4">
            {profil.photo ? (
              <img
                src={profil.photo}
                alt={t("reglages.profil.identite.photo.alt")}
                className="size-24 rounded-full border border-border object-cover"
                data-testid="profil-photo-preview"
              />
            ) : (
              <span className="flex size-24 items-center justify-center rounded-full bg-muted text-muted-foreground">
                <UserRound aria-hidden="true" className="size-10" />
              </span>
            )}
            <input
              ref={fileInput}
              type="file"
              accept="image/*"
              className="sr-only"
              tabIndex={-1}
              aria-label={t("reglages.profil.identite.photo.pick")}
              onChange={(e) => void choisir(e)}
              data-testid="profil-photo-input"
            />
            <Button
              variant="secondary"
              size="sm"
              icon={<ImagePlus aria-hidden="true" className="size-4" />}
              onClick={() => fileInput.current?.click()}
              data-testid="profil-photo-pick"
            >
              {t("reglages.profil.identite.photo.pick")}
            </Button>
            {profil.photo && (
              <Button variant="ghost" size="sm" onClick={() => onChange({ photo: null })} data-testid="profil-photo-remove">
                {t("reglages.profil.identite.photo.remove")}
              </Button>
            )}
          </div>
        </div>
      </CardContent>
    </Card>
  );
}

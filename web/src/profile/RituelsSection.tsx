import { Music, Plus } from "lucide-react";
import { useCallback, useEffect, useState } from "react";
import { useTranslation } from "react-i18next";
import { Button } from "../ui/Button";
import { Card } from "../ui/Card";
import { ConfirmDialog } from "../ui/ConfirmDialog";
import { toast } from "../ui/toast";
import { deleteRituel, libelleMoment, listRituels, type Rituel } from "./rituels";
import { RituelFormModal } from "./RituelFormModal";

/** The card's second line: the moment, then the duration when there is one. */
export function ligneRituel(rituel: Pick<Rituel, "moment" | "duree_min">, minAbbr: string, t?: (cle: string) => string): string {
  const moment = libelleMoment(rituel.moment, t);
  return rituel.duree_min ? `${moment} · ${rituel.duree_min} ${minAbbr}` : moment;
}

export function RituelsSection() {
  const { t } = useTranslation();
  const [rituels, setRituels] = useState<Rituel[] | null>(null);
  const [form, setForm] = useState<{ initial: Rituel | null } | null>(null);
  const [aSupprimer, setASupprimer] = useState<Rituel | null>(null);

  const charger = useCallback(async () => {
    try {
      setRituels(await listRituels());
    } catch (error) {
      console.error("[RituelsSection] load failed:", error);
      toast.error(t("reglages.rituels.load_error"));
    }
  }, [t]);

  useEffect(() => {
    void charger();
  }, [charger]);

  async function supprimer(rituel: Rituel) {
    try {
      await deleteRituel(rituel.id);
      toast.success(t("reglages.rituels.delete.success"));
      await charger();
    } catch {
      toast.error(t("reglages.rituels.delete.error"));
    } finally {
      setASupprimer(null);
    }
  }

  return (
    <div className="flex flex-col gap-6" data-testid="rituels-section">
      <div className="flex flex-wrap items-start justify-between gap-4">
        <div className="flex max-w-2xl flex-col gap-1">
          <h2 className="text-2xl font-bold text-foreground">{t("reglages.rituels.title")}</h2>
          <p className="text-sm text-muted-foreground">{t("reglages.rituels.description")}</p>
        </div>
        <Button icon={<Plus aria-hidden="true" className="size-5" />} onClick={() => setForm({ initial: null })} data-testid="rituel-add">
          {t("reglages.rituels.add_btn")}
        </Button>
      </div>
      {rituels === null ? (
        <p className="text-muted-foreground">{t("reglages.rituels.loading")}</p>
      ) : rituels.length === 0 ? (
        <div className="flex flex-col items-center gap-3 rounded-block border-2 border-dashed border-border p-10 text-center text-muted-foreground">
          <Music aria-hidden="true" className="size-8" />
          <p className="max-w-md">{t("reglages.rituels.empty")}</p>
        </div>
      ) : (
        <ul className="flex flex-col gap-3">
          {rituels.map((rituel) => (
            <li key={rituel.id}>
              <Card className="flex items-start gap-4 p-5" data-testid="rituel-card">
                <span className="inline-flex size-11 shrink-0 items-center justify-center rounded-full bg-primary/10 text-primary">
                  <Music aria-hidden="true" className="size-5" />
                </span>
                <div className="min-w-0 flex-1">
                  <p className="font-semibold text-foreground">{rituel.nom}</p>
                  <p className="text-sm text-muted-foreground" data-testid="rituel-ligne">
                    {ligneRituel(rituel, t("reglages.rituels.min_abbr"), t)}
                  </p>
                  {rituel.contenu && <p className="mt-2 text-sm whitespace-pre-line italic">{rituel.contenu}</p>}
                </div>
                <div className="flex shrink-0 gap-1">
                  <Button variant="ghost" size="sm" onClick={() => setForm({ initial: rituel })}>
                    {t("reglages.common.edit")}
                  </Button>
                  <Button variant="ghost" size="sm" className="text-destructive" onClick={() => setASupprimer(rituel)}>
                    {t("reglages.common.delete")}
                  </Button>
                </div>
              </Card>
            </li>
          ))}
        </ul>
      )}
      <RituelFormModal
        open={form !== null}
        initial={form?.initial ?? null}
        onOpenChange={(o) => !o && setForm(null)}
        onSaved={charger}
      />
      <ConfirmDialog
        open={aSupprimer !== null}
        onOpenChange={(o) => !o && setASupprimer(null)}
        tone="danger"
        title={t("reglages.rituels.confirm_delete_title", { nom: aSupprimer?.nom ?? "" })}
        description={t("reglages.rituels.confirm_delete_description")}
        confirmLabel={t("reglages.rituels.confirm_delete_confirm")}
        cancelLabel={t("reglages.common.cancel")}
        onConfirm={() => (aSupprimer ? supprimer(aSupprimer) : undefined)}
      />
    </div>
  );
}

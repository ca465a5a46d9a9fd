import { Check, PackageOpen, Sparkles } from "lucide-react";
import { useEffect, useMemo, useState } from "react";
import { listMaterielDuJour } from "../catalogue/materielActivite";
import type { MappingMateriel } from "../catalogue/types";
import { toDateKey } from "../data/dates";
import { useTranslation } from "../i18n";
import { dateJourMois, nomDuJour } from "../i18n/dates";
import type { Materiel } from "../materials/types";
import type { PlagePlanifiee } from "../planning/modele";
import { getPlanningDay } from "../planning/planningStore";
import { Button } from "../ui/Button";
import { Card } from "../ui/Card";
import { cn } from "../ui/cn";
import { toast } from "../ui/toast";
import { ecrireChecklist, lireChecklist, purgerChecklistsAvant } from "./checklistPreparation";
import { ImageMateriel } from "../materials/ImageMateriel";
import type { EnfantDuJour, ProchainJour } from "./types";

export interface PreparerDemainProps {
  next: ProchainJour | null;
  enfants: readonly EnfantDuJour[];
  profilId: number | null;
  materielDispo: readonly Materiel[];
  mappingMateriel: MappingMateriel;
  onGenerate: (date: Date, enfants: EnfantDuJour[], profilId: number) => Promise<PlagePlanifiee[]>;
}

type Etat = "loading" | "ready" | "absent" | "generating";

const majuscule = (texte: string) => texte.charAt(0).toLocaleUpperCase() + texte.slice(1);

export function PreparerDemain({ next, enfants, profilId, materielDispo, mappingMateriel, onGenerate }: PreparerDemainProps) {
  const { t, i18n } = useTranslation();
  const cle = next ? toDateKey(next.date) : null;
  const [etat, setEtat] = useState<Etat>("loading");
  const [plages, setPlages] = useState<PlagePlanifiee[]>([]);
  const [coches, setCoches] = useState<Set<number>>(new Set());

  useEffect(() => {
    if (!cle) return;
    let actif = true;
    setEtat("loading");
    setCoches(lireChecklist(cle));
    purgerChecklistsAvant(cle);
    getPlanningDay(cle).then(
      (plan) => {
        if (!actif) return;
        const lues = plan?.jour.plages ?? [];
        setPlages(lues);
        setEtat(lues.length > 0 ? "ready" : "absent");
      },
      (erreur: unknown) => {
        console.warn("[PreparerDemain] lecture du planning impossible :", erreur);
        if (actif) setEtat("absent");
      },
    );
    return () => {
      actif = false;
    };
  }, [cle]);

  const materiels = useMemo(
    () => listMaterielDuJour(plages, materielDispo, mappingMateriel),
    [plages, materielDispo, mappingMateriel],
  );

  if (!next || !cle) return null;

  const langue = i18n.language || "fr";
  const titre =
    next.offset === 1
      ? t("aujourdhui.demain.titre_demain")
      : t("aujourdhui.demain.titre_jour", { jour: majuscule(nomDuJour(next.date, langue)) });
  const sousTitre = t("aujourdhui.demain.enfants", {
    date: dateJourMois(next.date, langue),
    count: next.enfantIds.length,
  });

  const composer = async () => {
    if (profilId === null) return;
    setEtat("generating");
    try {
      const attendus = enfants.filter((e) => next.enfantIds.includes(e.id));
      setPlages(await onGenerate(next.date, attendus, profilId));
      setEtat("ready");
      toast.success(t("aujourdhui.demain.toast_compose"));
    } catch (erreur) {
      console.error("[PreparerDemain] compose failed:", erreur);
      setEtat("absent");
      toast.error(t("aujourdhui.demain.toast_erreur"));
    }
  };

  const basculer = (id: number) => {
    const suivantes = new Set(coches);
    if (suivantes.has(id)) suivantes.delete(id);
    else suivantes.add(id);
    setCoches(suivantes);
    ecrireChecklist(cle, suivantes);
  };

  const faits = materiels.filter((m) => coches.has(m.id)).length;

  return (
    <Card className="no-print flex flex-col gap-4" data-testid="preparer-demain">
      <div className="flex items-start gap-3">
        <PackageOpen aria-hidden="true" className="mt-1 size-6 shrink-0 text-accent" />
        <div>
          <h2 className="text-xl">{titre}</h2>
          <p className="text-sm text-muted-foreground">{sousTitre}</p>
        </div>
      </div>
      {etat === "loading" && <p className="text-muted-foreground">{t("aujourdhui.demain.chargement")}</p>}
      {(etat === "absent" || etat === "generating") && (
        <div className="flex flex-col items-start gap-3">
          <p>{t("aujourdhui.demain.absent_desc")}</p>
          <Button
            variant="secondary"
            data-testid="composer-jour"
            loading={etat === "generating"}
            disabled={profilId === null}
            icon={<Sparkles aria-hidden="true" className="size-4" />}
            onClick={() => void composer()}
          >
            {etat === "generating" ? t("aujourdhui.demain.composer_loading") : t("aujourdhui.demain.composer_btn")}
          </Button>
        </div>
      )}
      {etat === "ready" && materiels.length === 0 && <p>{t("aujourdhui.demain.rien")}</p>}
      {etat === "ready" && materiels.length > 0 && (
        <div className="flex flex-col gap-3">
          <div className="flex items-center justify-between gap-3">
            <h3 className="font-bold">{t("aujourdhui.demain.checklist_titre")}</h3>
            {faits === materiels.length ? (
              <span className="font-semibold text-primary">{t("aujourdhui.demain.tout_pret")}</span>
            ) : (
              <span className="text-sm text-muted-foreground" data-testid="preparation-progres">
                {t("aujourdhui.demain.progress", { done: faits, total: materiels.length })}
              </span>
            )}
          </div>
          <div className="grid grid-cols-2 gap-2 sm:grid-cols-3 lg:grid-cols-4">
            {materiels.map((m) => {
              const coche = coches.has(m.id);
              return (
                <button
                  key={m.id}
                  type="button"
                  aria-pressed={coche}
                  aria-label={t(coche ? "aujourdhui.demain.decoche_aria" : "aujourdhui.demain.coche_aria", { nom: m.nom })}
                  onClick={() => basculer(m.id)}
                  className={cn(
                    "flex items-center gap-3 rounded-block border-2 p-2 text-left transition",
                    coche ? "border-primary bg-primary/10" : "border-border bg-card hover:bg-muted",
                  )}
                >
                  <span className="relative shrink-0">
                    <span className={cn("block", coche && "opacity-60")}>
                      <ImageMateriel materiel={m} size={48} />
                    </span>
                    {coche && (
                      <Check aria-hidden="true" className="absolute inset-0 m-auto size-6 text-white drop-shadow" />
                    )}
                  </span>
                  <span className={cn("line-clamp-2 text-sm", coche && "text-muted-foreground line-through")} title={m.nom}>
                    {m.nom}
                  </span>
                </button>
              );
            })}
          </div>
        </div>
      )}
    </Card>
  );
}

import { AlertTriangle, Ban, Lightbulb, Sparkles, ThumbsDown, ThumbsUp, type LucideIcon } from "lucide-react";
import { useEffect, useState, type ReactNode } from "react";
import { EnfantAvatar } from "../children/EnfantAvatar";
import { useTranslation } from "../i18n";
import type { Materiel } from "../materials/types";
import type { ActiviteChoisie } from "../planning/modele";
import { Button } from "../ui/Button";
import { cn } from "../ui/cn";
import { Modal, ModalBody, ModalFooter, ModalHeader, ModalTitle } from "../ui/Modal";
import { toast } from "../ui/toast";
import { addEvaluation, getEvaluation, type ValeurEvaluation } from "./evaluations";
import { activityImageUrl } from "./images";
import { besoinsMateriel } from "./materielActivite";
import { splitDeroule, splitVariations } from "./textes";
import type { Activite } from "./types";

// An activity's full sheet in a dialog: from the today screen with its children, how it went
// and another idea; from the planning and catalogue screens to read only.

interface CorpsProps {
  choix: ActiviteChoisie;
  activiteCatalogue: Activite | null | undefined;
  materielDispo: readonly Materiel[];
  /** Placed between the picture and the materials. */
  enfants?: ReactNode;
}

function libelleTheme(t: (k: string) => string, exists: (k: string) => boolean, id: string): string {
  const cle = `themes.${id}`;
  return exists(cle) ? t(cle) : id.toLowerCase();
}

function Section({ titre, children, testId }: { titre: string; children: ReactNode; testId?: string }) {
  return (
    <section className="flex flex-col gap-2" data-testid={testId}>
      <h3 className="text-lg font-bold">{titre}</h3>
      {children}
    </section>
  );
}

/**
 * The title and its facts, above the scrolling sheet: the dialog's × stays beside the title and
 * never over the text scrolling beneath.
 */
function EnteteDetailActivite({ choix, activiteCatalogue: fiche }: Pick<CorpsProps, "choix" | "activiteCatalogue">) {
  const { t, i18n } = useTranslation();
  const exists = (cle: string) => i18n.exists(cle);
  return (
    <ModalHeader data-testid="detail-titre">
      <ModalTitle>{choix.titre}</ModalTitle>
      <div className="flex flex-wrap items-center gap-1.5 text-sm text-muted-foreground" data-testid="detail-entete">
        {choix.themes.slice(0, 4).map((theme) => (
          <span key={theme} data-testid="detail-theme" className="rounded-full bg-secondary px-2.5 py-0.5 text-xs font-semibold text-secondary-foreground">
            {libelleTheme(t, exists, theme)}
          </span>
        ))}
        <span>· {choix.duree} min</span>
        {fiche && <span>· {t(`common.lieu.${fiche.lieu}`)}</span>}
        {fiche && (
          <span>· {t("aujourdhui.detail.energie", { val: t(`aujourdhui.detail.energie_niveau.${fiche.energie_enfant}`) })}</span>
        )}
      </div>
    </ModalHeader>
  );
}

function CorpsDetailActivite({ choix, activiteCatalogue: fiche, materielDispo, enfants }: CorpsProps) {
  const { t } = useTranslation();
  const image = activityImageUrl(choix.activiteId);
  // A planned activity shows what its plan matched; a catalogue sheet looks in all her inventory.
  const besoins = fiche ? besoinsMateriel(fiche, materielDispo, choix.materielIds) : [];
  const etapes = fiche ? splitDeroule(fiche.deroule) : [];
  const variations = fiche ? splitVariations(fiche.variations) : [];

  return (
    <div className="flex flex-col gap-5">
      {image && (
        <img
          src={image}
          alt=""
          width={800}
          height={537}
          loading="lazy"
          className="mx-auto h-auto max-h-[45vh] w-auto max-w-full rounded-block object-contain"
        />
      )}

      {enfants}

      {besoins.length > 0 && (
        <Section titre={t("aujourdhui.detail.materiel_necessaire")} testId="detail-materiel">
          <div className="flex flex-wrap gap-1.5">
            {besoins.map(({ libelle, materiel }, i) =>
              materiel ? (
                <span key={i} title={t("aujourdhui.detail.materiel.trouve", { nom: materiel.nom })} className="rounded-full bg-success/15 px-2.5 py-1 text-sm">
                  {"✓ "}
                  {materiel.nom}
                </span>
              ) : (
                <span key={i} title={t("aujourdhui.detail.materiel.absent")} className="rounded-full bg-warning/20 px-2.5 py-1 text-sm">
                  {libelle}
                </span>
              ),
            )}
          </div>
          <p className="text-sm italic text-muted-foreground">{fiche?.materiel_texte}</p>
        </Section>
      )}

      {etapes.length > 0 && (
        <Section titre={t("aujourdhui.detail.comment_faire")} testId="detail-etapes">
          <ol className="list-decimal space-y-1 pl-6">
            {etapes.map((etape, i) => (
              <li key={i}>{etape}</li>
            ))}
          </ol>
        </Section>
      )}

      {variations.length > 0 && (
        <Section titre={t("aujourdhui.detail.variations_possibles")}>
          <ul className="list-disc space-y-1 pl-6">
            {variations.map((variation, i) => (
              <li key={i}>{variation}</li>
            ))}
          </ul>
        </Section>
      )}

      {fiche?.benefices && (
        <Section titre={t("aujourdhui.detail.benefices")}>
          <p>{fiche.benefices}</p>
        </Section>
      )}

      {fiche?.conseils_securite && (
        <div role="note" data-testid="detail-vigilance" className="flex gap-3 rounded-block border border-warning bg-warning/10 p-4">
          <AlertTriangle aria-hidden="true" className="mt-0.5 size-5 shrink-0 text-warning" />
          <p>
            <strong>{t("aujourdhui.detail.vigilance_deux_points")}</strong> {fiche.conseils_securite}
          </p>
        </div>
      )}
    </div>
  );
}

export interface PlanningActiviteDetailModalProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  choix: ActiviteChoisie | null | undefined;
  activiteCatalogue: Activite | null | undefined;
  materielDispo: readonly Materiel[];
}

/** The sheet of a planned or catalogue activity, to read. */
export function PlanningActiviteDetailModal({ open, onOpenChange, choix, activiteCatalogue, materielDispo }: PlanningActiviteDetailModalProps) {
  const { t } = useTranslation();
  if (!choix) return null;
  return (
    <Modal open={open} onOpenChange={onOpenChange} size="lg">
      <EnteteDetailActivite choix={choix} activiteCatalogue={activiteCatalogue} />
      <ModalBody>
        <CorpsDetailActivite choix={choix} activiteCatalogue={activiteCatalogue} materielDispo={materielDispo} />
      </ModalBody>
      <ModalFooter>
        <Button variant="ghost" onClick={() => onOpenChange(false)}>
          {t("aujourdhui.detail.fermer")}
        </Button>
      </ModalFooter>
    </Modal>
  );
}

export interface EnfantDuDetail {
  id: number;
  prenom: string;
  date_naissance: string | null;
  photo_path: string | null;
}

export interface ActiviteDetailModalProps extends PlanningActiviteDetailModalProps {
  dateIso: string;
  enfants: readonly EnfantDuDetail[];
  onAutreIdee: () => void;
}

const EVALUATIONS: readonly { valeur: ValeurEvaluation; cle: string; Icone: LucideIcon; couleur: string }[] = [
  { valeur: "super", cle: "aujourdhui.eval.super", Icone: Sparkles, couleur: "border-success bg-success/15 text-success" },
  { valeur: "bien", cle: "aujourdhui.eval.bien", Icone: ThumbsUp, couleur: "border-primary bg-primary/10 text-primary" },
  { valeur: "pas_adapte", cle: "aujourdhui.eval.pas_adapte", Icone: ThumbsDown, couleur: "border-destructive bg-destructive/10 text-destructive" },
  { valeur: "non_fait", cle: "aujourdhui.eval.non_fait", Icone: Ban, couleur: "border-muted-foreground bg-muted text-muted-foreground" },
];

/** The sheet of one of today's activities, with its children, how it went and another idea. */
export function ActiviteDetailModal(props: ActiviteDetailModalProps) {
  const { open, onOpenChange, choix, activiteCatalogue, materielDispo, dateIso, enfants, onAutreIdee } = props;
  const { t } = useTranslation();
  const [enForce, setEnForce] = useState<ValeurEvaluation | null>(null);
  const [occupe, setOccupe] = useState(false);
  const activiteId = choix?.activiteId;

  useEffect(() => {
    setEnForce(null);
    if (!open || !activiteId) return;
    let actuel = true;
    getEvaluation(activiteId, dateIso)
      .then((evaluation) => {
        if (actuel) setEnForce(evaluation?.evaluation ?? null);
      })
      .catch(() => undefined);
    return () => {
      actuel = false;
    };
  }, [open, activiteId, dateIso]);

  if (!choix) return null;
  const concernes = enfants.filter((e) => choix.enfantsConcernes.includes(e.id));

  const evaluer = async (valeur: ValeurEvaluation) => {
    setOccupe(true);
    try {
      await addEvaluation({ activite_id: choix.activiteId, date: dateIso, evaluation: valeur, enfants_concernes: choix.enfantsConcernes });
      setEnForce(valeur);
      toast.success(t("aujourdhui.eval.toast.success"));
    } catch (erreur) {
      console.error("[ActiviteDetailModal] eval save failed:", erreur);
      toast.error(t("aujourdhui.eval.toast.error"));
    } finally {
      setOccupe(false);
    }
  };

  const sectionEnfants =
    concernes.length > 0 ? (
      <Section titre={t("aujourdhui.detail.avec")} testId="detail-enfants">
        <ul className="flex flex-wrap gap-3">
          {concernes.map((enfant) => (
            <li key={enfant.id} className="flex items-center gap-2">
              <EnfantAvatar photoPath={enfant.photo_path} dateNaissance={enfant.date_naissance} prenom={enfant.prenom} size={36} />
              <span className="font-semibold">{enfant.prenom}</span>
            </li>
          ))}
        </ul>
      </Section>
    ) : null;

  return (
    <Modal open={open} onOpenChange={onOpenChange} size="lg">
      <EnteteDetailActivite choix={choix} activiteCatalogue={activiteCatalogue} />
      <ModalBody className="flex flex-col gap-5" data-testid="detail-corps">
        <CorpsDetailActivite choix={choix} activiteCatalogue={activiteCatalogue} materielDispo={materielDispo} enfants={sectionEnfants} />
        <Section titre={t("aujourdhui.detail.comment_passe")} testId="detail-evaluation">
          <div className="grid grid-cols-2 gap-2 md:grid-cols-4">
            {EVALUATIONS.map(({ valeur, cle, Icone, couleur }) => (
              <button
                key={valeur}
                type="button"
                data-value={valeur}
                aria-pressed={enForce === valeur}
                disabled={occupe}
                onClick={() => void evaluer(valeur)}
                className={cn(
                  "flex cursor-pointer items-center justify-center gap-2 rounded-button border-2 border-border px-3 py-3 text-sm font-semibold transition hover:bg-muted",
                  "focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring disabled:opacity-60",
                  enForce === valeur && couleur,
                )}
              >
                <Icone aria-hidden="true" className="size-4" />
                {t(cle)}
              </button>
            ))}
          </div>
        </Section>
      </ModalBody>
      <ModalFooter className="justify-between">
        <Button
          variant="secondary"
          icon={<Lightbulb aria-hidden="true" className="size-4" />}
          onClick={() => {
            onAutreIdee();
            onOpenChange(false);
          }}
        >
          {t("aujourdhui.detail.une_autre_idee")}
        </Button>
        <Button variant="ghost" onClick={() => onOpenChange(false)}>
          {t("aujourdhui.detail.fermer")}
        </Button>
      </ModalFooter>
    </Modal>
  );
}

import { Printer, RefreshCw } from "lucide-react";
import { lazy, Suspense, useMemo, useState } from "react";
import { Link } from "react-router";
import { useCalendrier } from "../calendar/useCalendrier";
import { RatingRow } from "../children/RatingRow";
import { cleNotation, useTodayRatings } from "../children/useTodayRatings";
import type { PlagePlanifiee } from "../planning/modele";
import { useTranslation } from "../i18n";
import { Button } from "../ui/Button";
import { ConfirmDialog } from "../ui/ConfirmDialog";
import { toast } from "../ui/toast";
import { AujourdhuiHeader } from "./AujourdhuiHeader";
import { CarteAucunEnfant, CarteChargement, CarteErreur, CartePremiereFois } from "./CartesEtat";
import { nomDuJour, prochainJourPresent } from "./journee";
import { MaterielDuJourPrint } from "./MaterielDuJourPrint";
import { MoodSelector } from "./MoodSelector";
import { PlageCard } from "./PlageCard";
import { PreparerDemain } from "./PreparerDemain";
import { useAujourdhui, type EtatPret } from "./useAujourdhui";
import { SectionCompteRendu } from "../reports/SectionCompteRendu";
import { toDateKey } from "../data/dates";


/** The screen of "/": the childminder's day. */
export function AujourdhuiPage() {
  const { t } = useTranslation();
  const calendrier = useCalendrier();
  const jour = useAujourdhui(calendrier);
  const { etat, donnees, presents, aujourdhui } = jour;
  const [confirmerRegen, setConfirmerRegen] = useState(false);

  const prochain = useMemo(
    () => (donnees ? prochainJourPresent(aujourdhui, donnees.enfants) : null),
    [aujourdhui, donnees],
  );

  if (etat.kind === "error") return <CarteErreur message={etat.message} onRetry={() => void jour.bootstrap()} />;
  if (etat.kind === "loading" || etat.kind === "generating" || !donnees) return <CarteChargement />;

  const header = (
    <AujourdhuiHeader
      prenom={donnees.prenom}
      date={aujourdhui}
      nbEnfants={presents.length}
      meteo={jour.meteo}
      meteoTooltip={jour.bulletin?.resolvedLabel}
      meteoRaison={jour.raisonSansMeteo}
      bandeau={
        calendrier.titreBandeau
          ? { nom: calendrier.titreBandeau, finLe: calendrier.finBandeau, mention: calendrier.mentionBandeau }
          : null
      }
    />
  );
  const panneauDemain = (
    <PreparerDemain
      next={prochain}
      enfants={donnees.enfants}
      profilId={donnees.profilId}
      materielDispo={donnees.materiel}
      mappingMateriel={donnees.mapping}
      onGenerate={jour.composeDay}
    />
  );

  if (etat.kind === "no-children") {
    return (
      <div className="flex flex-col gap-6">
        {header}
        <CarteAucunEnfant />
        {panneauDemain}
      </div>
    );
  }
  if (etat.kind === "no-planning") {
    return (
      <div className="flex flex-col gap-6">
        {header}
        <CartePremiereFois generating={false} onGenerate={() => void jour.generate("normal", etat.profilId)} />
      </div>
    );
  }

  return (
    <div className="flex flex-col gap-6" data-testid="aujourdhui-pret">
      {header}
      <MoodSelector current={etat.mood} onChange={(mood) => jour.generate(mood, etat.profilId)} />
      <JourneePlanifiee etat={etat} jour={jour} feteActive={calendrier.theme?.id ?? null} />
      <MaterielDuJourPrint plages={etat.plages} materielDispo={donnees.materiel} mappingMateriel={donnees.mapping} />
      <SectionCompteRendu
        enfants={presents}
        amPrenom={donnees.prenom}
        dateIso={toDateKey(aujourdhui)}
        plages={etat.plages}
        couleurSaison={calendrier.palette?.couleurs[0] ?? null}
      />
      {panneauDemain}
      <footer className="no-print flex flex-wrap items-center justify-between gap-3">
        <Link to="/planning" className="font-semibold text-primary hover:underline">
          {t("aujourdhui.page.voir_semaine")}
        </Link>
        <div className="flex flex-wrap gap-2">
          <Button
            variant="ghost"
            data-testid="regenerer"
            icon={<RefreshCw aria-hidden="true" className="size-4" />}
            onClick={() => setConfirmerRegen(true)}
          >
            {t("aujourdhui.page.regenerer_btn")}
          </Button>
          <Button icon={<Printer aria-hidden="true" className="size-4" />} onClick={() => window.print()}>
            {t("aujourdhui.page.imprimer_btn")}
          </Button>
        </div>
      </footer>
      <ConfirmDialog
        open={confirmerRegen}
        onOpenChange={setConfirmerRegen}
        tone="danger"
        title={t("aujourdhui.page.confirm_regen.title")}
        description={t("aujourdhui.page.confirm_regen.description")}
        confirmLabel={t("aujourdhui.page.confirm_regen.confirm")}
        cancelLabel={t("aujourdhui.page.confirm_regen.cancel")}
        onConfirm={() => {
          setConfirmerRegen(false);
          return jour.regenerate();
        }}
      />
    </div>
  );
}

type Jour = ReturnType<typeof useAujourdhui>;

// The activity's sheet is fetched at its first opening, not with the today screen.
const ActiviteDetailModal = lazy(() =>
  import("../catalogue/ActiviteDetailModal").then((m) => ({ default: m.ActiviteDetailModal })),
);

function JourneePlanifiee({ etat, jour, feteActive }: { etat: EtatPret; jour: Jour; feteActive: string | null }) {
  const { t } = useTranslation();
  const donnees = jour.donnees!;
  const enfantsParId = useMemo(() => new Map(jour.presents.map((e) => [e.id, e])), [jour.presents]);
  const jourSemaine = nomDuJour(jour.aujourdhui);
  const notes = useTodayRatings(jour.cle, () => toast.error(t("aujourdhui.page.toast.note_error")));
  // The slot stays chosen while its dialog closes, so the dialog can hand the focus back.
  const [detailId, setDetailId] = useState<number | null>(null);
  const [detailOuvert, setDetailOuvert] = useState(false);
  // Mounted from its first opening on, so that it closes with its own transition.
  const [detailVu, setDetailVu] = useState(false);
  const detail = etat.plages.find((p) => p.plageHoraireId === detailId)?.activite;

  const ligneDeNotes = (plage: PlagePlanifiee) => {
    const activite = plage.activite;
    if (!activite) return undefined;
    const enfants = activite.enfantsConcernes.flatMap((id) => {
      const enfant = enfantsParId.get(id);
      return enfant ? [{ id, prenom: enfant.prenom, joursPresence: enfant.jours_presence }] : [];
    });
    if (enfants.length === 0) return undefined;
    const id = plage.plageHoraireId;
    return (
      <RatingRow
        enfants={enfants}
        jourSemaineFr={jourSemaine}
        ratingsByEnfantId={
          new Map(
            enfants
              .flatMap((e) => notes.ratingsByPlageEnfant.get(cleNotation(id, e.id)) ?? [])
              // A rating of the activity the slot held before a swap is not this activity's.
              .filter((n) => n.activiteId === activite.activiteId)
              .map((n) => [n.enfantId, n]),
          )
        }
        onRatingChange={(change) => void notes.handleRatingChange(id, activite.activiteId, change)}
        onNoteChange={(change) => void notes.handleNoteChange(id, activite.activiteId, change)}
      />
    );
  };

  return (
    <div className="flex flex-col gap-3" data-testid="plages-du-jour">
      {etat.plages.map((plage) => (
        <PlageCard
          key={plage.plageHoraireId}
          plage={plage}
          enfantsParId={enfantsParId}
          canUndo={jour.canUndo(plage.plageHoraireId)}
          materielDispo={donnees.materiel}
          mappingMateriel={donnees.mapping}
          onMaterielChanged={jour.relireMateriel}
          onOpenDetails={() => {
            setDetailId(plage.plageHoraireId);
            setDetailOuvert(true);
            setDetailVu(true);
          }}
          onAutreIdee={() => void jour.swap(plage.plageHoraireId)}
          onUndo={() => void jour.undo(plage.plageHoraireId).then(notes.reload)}
          feteActive={feteActive}
          ratingSlot={ligneDeNotes(plage)}
        />
      ))}
      {/* The catalogue is read once the day is painted: a sheet asked for before waits for it. */}
      {(detailOuvert || detailVu) && jour.catalogue && (
        <Suspense fallback={null}>
      <ActiviteDetailModal
        open={detailOuvert && detail !== undefined}
        onOpenChange={setDetailOuvert}
        choix={detail}
        activiteCatalogue={detail ? jour.catalogue.find((a) => a.id === detail.activiteId) : null}
        dateIso={jour.cle}
        enfants={jour.presents}
        materielDispo={donnees.materiel}
        onAutreIdee={() => detailId !== null && void jour.swap(detailId)}
      />
        </Suspense>
      )}
    </div>
  );
}

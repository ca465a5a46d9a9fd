import { ChevronDown, Plus } from "lucide-react";
import { useCallback, useEffect, useState } from "react";
import { useTranslation } from "react-i18next";
import { useNavigate } from "react-router";
import { Button } from "../ui/Button";
import { Card } from "../ui/Card";
import { cn } from "../ui/cn";
import { ConfirmDialog } from "../ui/ConfirmDialog";
import { toast } from "../ui/toast";
import { ageLibelle } from "./ages";
import { dateAffichee } from "./datesAffichees";
import { EnfantAvatar } from "./EnfantAvatar";
import { EnfantFormModal } from "./EnfantFormModal";
import { deleteEnfant, listEnfants, listEnfantsArchives, unarchiveEnfant, type Enfant } from "./enfants";
import { PresenceDots } from "./Presence";

function EnfantCard({ enfant }: { enfant: Enfant }) {
  const { t } = useTranslation();
  const navigate = useNavigate();
  const ouvrir = () => void navigate(`/enfants/${enfant.id}`);
  return (
    <Card
      variant="interactive"
      role="link"
      tabIndex={0}
      aria-label={t("enfants.card.voir_fiche_aria", { prenom: enfant.prenom })}
      onClick={ouvrir}
      onKeyDown={(e) => {
        if (e.key === "Enter" || e.key === " ") {
          e.preventDefault();
          ouvrir();
        }
      }}
      className="flex flex-col items-center gap-3 text-center focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring"
      data-testid="enfant-card"
    >
      <EnfantAvatar photoPath={enfant.photo_path} dateNaissance={enfant.date_naissance} prenom={enfant.prenom} size={96} />
      <div>
        <p className="text-lg font-bold text-foreground">{enfant.prenom}</p>
        <p className="text-sm text-muted-foreground">{ageLibelle(t, enfant.date_naissance)}</p>
      </div>
      <PresenceDots jours={enfant.jours_presence} demiJournees={enfant.demi_journees} />
      <Button
        variant="secondary"
        size="sm"
        onClick={(e) => {
          e.stopPropagation();
          ouvrir();
        }}
      >
        {t("enfants.card.voir_fiche")}
      </Button>
    </Card>
  );
}

interface ArchivesProps {
  archives: Enfant[];
  onReactiver: (e: Enfant) => void;
  onSupprimer: (e: Enfant) => void;
}

function ArchivesEnfants({ archives, onReactiver, onSupprimer }: ArchivesProps) {
  const { t, i18n } = useTranslation();
  const [ouvert, setOuvert] = useState(false);
  return (
    <section className="rounded-block border border-border bg-card shadow-soft">
      <button
        type="button"
        aria-expanded={ouvert}
        onClick={() => setOuvert((o) => !o)}
        className="flex w-full cursor-pointer items-center justify-between gap-3 px-6 py-4 text-left text-lg font-semibold text-primary"
        data-testid="archives-toggle"
      >
        {t("enfants.archives.titre", { n: archives.length })}
        <ChevronDown aria-hidden="true" className={cn("size-5 transition-transform", ouvert && "rotate-180")} />
      </button>
      {ouvert && (
        <ul className="flex flex-col gap-2 px-6 pb-6">
          {archives.map((enfant) => (
            <li key={enfant.id} className="flex items-center gap-3 rounded-block border border-border p-3" data-testid="archive-row">
              <EnfantAvatar photoPath={enfant.photo_path} dateNaissance={enfant.date_naissance} prenom={enfant.prenom} size={48} />
              <div className="min-w-0 flex-1">
                <p className="break-words font-semibold">{enfant.prenom}</p>
                <p className="text-sm text-muted-foreground">
                  {ageLibelle(t, enfant.date_naissance)}
                  {enfant.date_archivage && t("enfants.archives.depart", { date: dateAffichee(enfant.date_archivage, i18n.language) })}
                </p>
              </div>
              <Button variant="ghost" size="sm" onClick={() => onReactiver(enfant)} data-testid="archive-reactiver">
                {t("enfants.archives.reactiver")}
              </Button>
              <Button variant="ghost" size="sm" className="text-destructive" onClick={() => onSupprimer(enfant)} data-testid="archive-supprimer">
                {t("enfants.archives.supprimer")}
              </Button>
            </li>
          ))}
        </ul>
      )}
    </section>
  );
}

export function EnfantsListPage() {
  const { t } = useTranslation();
  const [liste, setListe] = useState<{ actifs: Enfant[]; archives: Enfant[] } | null>(null);
  const [formOuvert, setFormOuvert] = useState(false);
  const [aReactiver, setAReactiver] = useState<Enfant | null>(null);
  const [aSupprimer, setASupprimer] = useState<Enfant | null>(null);

  const charger = useCallback(async () => {
    try {
      const [actifs, archives] = await Promise.all([listEnfants(), listEnfantsArchives()]);
      setListe({ actifs, archives });
    } catch (error) {
      console.error("[EnfantsListPage] load failed:", error);
      toast.error(t("enfants.liste.chargement_erreur"));
    }
  }, [t]);

  useEffect(() => {
    void charger();
  }, [charger]);

  async function reactiver(enfant: Enfant) {
    try {
      await unarchiveEnfant(enfant.id);
      toast.success(t("enfants.liste.reactivation_succes", { prenom: enfant.prenom }));
      await charger();
    } catch (error) {
      console.error("[EnfantsListPage] reactivate failed:", error);
      toast.error(t("enfants.liste.reactivation_erreur"));
    } finally {
      setAReactiver(null);
    }
  }

  async function supprimer(enfant: Enfant) {
    try {
      await deleteEnfant(enfant.id);
      toast.success(t("enfants.liste.suppression_succes", { prenom: enfant.prenom }));
      await charger();
    } catch (error) {
      console.error("[EnfantsListPage] delete failed:", error);
      toast.error(t("enfants.liste.suppression_erreur"));
    } finally {
      setASupprimer(null);
    }
  }

  const sousTitre =
    liste === null
      ? t("enfants.detail.chargement")
      : liste.actifs.length === 0
        ? t("enfants.liste.aucun_enfant")
        : t("enfants.liste.n_enfants", { count: liste.actifs.length });

  return (
    <div className="flex flex-col gap-6" data-testid="enfants-page">
      <header className="flex flex-wrap items-start justify-between gap-4">
        <div>
          <h1 className="text-3xl font-bold text-primary">{t("enfants.liste.titre")}</h1>
          <p className="text-muted-foreground" data-testid="enfants-compte">
            {sousTitre}
          </p>
        </div>
        <Button icon={<Plus aria-hidden="true" className="size-5" />} onClick={() => setFormOuvert(true)} data-testid="enfant-ajouter">
          {t("enfants.liste.ajouter_enfant")}
        </Button>
      </header>
      {liste !== null &&
        (liste.actifs.length === 0 ? (
          <div className="rounded-block border-2 border-dashed border-border p-10 text-center text-muted-foreground">
            {t("enfants.liste.vide_description")}
          </div>
        ) : (
          <div className="grid gap-4 sm:grid-cols-2 xl:grid-cols-3">
            {liste.actifs.map((enfant) => (
              <EnfantCard key={enfant.id} enfant={enfant} />
            ))}
          </div>
        ))}
      {liste !== null && liste.archives.length > 0 && (
        <ArchivesEnfants archives={liste.archives} onReactiver={setAReactiver} onSupprimer={setASupprimer} />
      )}
      <EnfantFormModal open={formOuvert} onOpenChange={setFormOuvert} enfant={null} onSaved={charger} />
      <ConfirmDialog
        open={aReactiver !== null}
        onOpenChange={(o) => !o && setAReactiver(null)}
        title={t("enfants.liste.reactivation_titre", { prenom: aReactiver?.prenom ?? "" })}
        description={t("enfants.liste.reactivation_description")}
        confirmLabel={t("enfants.liste.reactivation_confirmer")}
        cancelLabel={t("enfants.commun.annuler")}
        onConfirm={() => (aReactiver ? reactiver(aReactiver) : undefined)}
      />
      <ConfirmDialog
        open={aSupprimer !== null}
        onOpenChange={(o) => !o && setASupprimer(null)}
        tone="danger"
        title={t("enfants.liste.suppression_titre", { prenom: aSupprimer?.prenom ?? "" })}
        description={t("enfants.liste.suppression_description", { prenom: aSupprimer?.prenom ?? "" })}
        confirmLabel={t("enfants.liste.suppression_confirmer")}
        cancelLabel={t("enfants.commun.annuler")}
        onConfirm={() => (aSupprimer ? supprimer(aSupprimer) : undefined)}
      />
    </div>
  );
}

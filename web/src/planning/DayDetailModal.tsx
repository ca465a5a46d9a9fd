import { Lightbulb, Palmtree, Sparkles } from "lucide-react";
import { useEffect, useMemo, useState } from "react";
import { PlanningActiviteDetailModal } from "../catalogue/ActiviteDetailModal";
import type { Activite, MappingMateriel } from "../catalogue/types";
import { dateDeCle } from "../calendar/resolution";
import { toIntlLocale, useTranslation } from "../i18n";
import type { Materiel } from "../materials/types";
import { nomAffiche } from "../profile/nomsSemes";
import { formatHeure } from "../profile/plages";
import { MaterielThumbnails } from "../materials/MaterielThumbnails";
import { Button } from "../ui/Button";
import { cn } from "../ui/cn";
import { DateField } from "../ui/DateField";
import { Input } from "../ui/Input";
import { Modal, ModalBody, ModalDescription, ModalFooter, ModalHeader, ModalTitle } from "../ui/Modal";
import { PLAGE_TYPE_STYLES, type PlageTypeStyle } from "../ui/plageTypes";
import { getThemeVisuel } from "../ui/themes";
import { toast } from "../ui/toast";
import { choixManuel, filtrerPourChoix } from "./grille";
import { TYPES_PLAGE_ACTIVITE, type PlagePlanifiee } from "./modele";

// The dialogs of the planning page: one day to read, edit and personalise; the activity picker;
// the copy of a day onto another date.

const stylePlage = (type: string) => (PLAGE_TYPE_STYLES as Record<string, PlageTypeStyle | undefined>)[type];

export interface DayDetailModalProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  dateIso: string | null;
  /** The stored slots; none when the day is not planned. */
  plages: readonly PlagePlanifiee[] | undefined;
  catalogue: readonly Activite[];
  materielDispo: readonly Materiel[];
  mappingMateriel: MappingMateriel;
  onMaterielChanged?: () => void;
  onSave: (plages: PlagePlanifiee[]) => Promise<boolean>;
  aiAvailable: boolean;
  onPersonalize: (plages: PlagePlanifiee[]) => Promise<PlagePlanifiee[]>;
}

const copie = (plages: readonly PlagePlanifiee[] | undefined) =>
  plages ? (JSON.parse(JSON.stringify(plages)) as PlagePlanifiee[]) : undefined;

export function DayDetailModal(props: DayDetailModalProps) {
  const { open, onOpenChange, dateIso, plages, catalogue } = props;
  const { t, i18n } = useTranslation();
  const [edite, setEdite] = useState<PlagePlanifiee[] | undefined>(undefined);
  const [cible, setCible] = useState<number | null>(null);
  const [detail, setDetail] = useState<PlagePlanifiee | null>(null);
  const [occupe, setOccupe] = useState(false);

  useEffect(() => {
    if (open) setEdite(copie(plages));
    else {
      setEdite(undefined);
      setCible(null);
    }
  }, [open, plages]);

  const modifie = useMemo(() => JSON.stringify(edite ?? null) !== JSON.stringify(plages ?? null), [edite, plages]);
  const parId = useMemo(() => new Map(catalogue.map((a) => [a.id, a])), [catalogue]);
  const editable = catalogue.length > 0;
  const liste = edite ?? [];
  const avecActivite = liste.some((p) => p.activite);
  const date = dateIso ? dateDeCle(dateIso) : null;
  const titre = date
    ? date.toLocaleDateString(toIntlLocale(i18n.language), { weekday: "long", day: "numeric", month: "long", year: "numeric" })
    : "";

  const remplacer = (plageId: number, changer: (p: PlagePlanifiee) => PlagePlanifiee) =>
    setEdite((actuel) => actuel?.map((p) => (p.plageHoraireId === plageId ? changer(p) : p)));

  const personnaliser = async () => {
    setOccupe(true);
    try {
      const resultat = await props.onPersonalize(edite ?? copie(plages) ?? []);
      setEdite(resultat);
      if (resultat.some((p) => p.activite?.consignePersonnalisee)) toast.success(t("planning.detail.personalize_success"));
    } catch (erreur) {
      console.error("[DayDetailModal] personalize failed:", erreur);
      toast.error(t("planning.detail.personalize_error"));
    } finally {
      setOccupe(false);
    }
  };

  const enregistrer = async () => {
    if (!edite) return;
    setOccupe(true);
    try {
      if (await props.onSave(edite)) onOpenChange(false);
    } finally {
      setOccupe(false);
    }
  };

  const plageCible = liste.find((p) => p.plageHoraireId === cible);

  return (
    <>
      <Modal open={open} onOpenChange={onOpenChange} size="lg">
        <ModalHeader>
          <ModalTitle>{titre}</ModalTitle>
        </ModalHeader>
        <ModalBody className="flex flex-col gap-2" data-testid="jour-detail">
          {plages === undefined && <p className="text-muted-foreground">{t("planning.detail.no_planning")}</p>}
          {plages !== undefined && liste.length === 0 && (
            <p className="flex items-center gap-2 text-muted-foreground">
              <Palmtree aria-hidden="true" className="size-5" />
              {t("planning.detail.day_is_holiday")}
            </p>
          )}
          {liste.map((plage) => {
            const style = stylePlage(plage.type);
            const Icone = style?.icone ?? Lightbulb;
            const activite = plage.activite;
            const estActivite = TYPES_PLAGE_ACTIVITE.has(plage.type);
            const ouvrir = () => activite && estActivite && setDetail(plage);
            return (
              <div
                key={plage.plageHoraireId}
                data-testid="jour-plage"
                className="flex flex-wrap items-start gap-3 rounded-block border border-border p-3"
                style={{ borderLeftWidth: 4, borderLeftColor: style?.bord }}
              >
                <span className="w-14 font-semibold">{formatHeure(plage.heureDebut, i18n.language)}</span>
                <Icone aria-hidden="true" className="mt-0.5 size-4 shrink-0" />
                <div
                  className={cn("flex min-w-0 flex-1 flex-col gap-1", activite && estActivite && "cursor-pointer")}
                  {...(activite && estActivite
                    ? {
                        role: "button",
                        tabIndex: 0,
                        "aria-label": t("aujourdhui.plage.aria_details", { titre: activite.titre, heure: formatHeure(plage.heureDebut, i18n.language) }),
                        onClick: ouvrir,
                        onKeyDown: (e: React.KeyboardEvent) => {
                          if (e.key !== "Enter" && e.key !== " ") return;
                          e.preventDefault();
                          ouvrir();
                        },
                      }
                    : {})}
                >
                  {activite ? (
                    <>
                      <span className="flex flex-wrap items-center gap-2">
                        <span className="font-semibold" data-testid="jour-plage-titre">
                          {activite.titre}
                        </span>
                        {props.materielDispo.length > 0 && (
                          <MaterielThumbnails
                            activite={activite}
                            materielDispo={props.materielDispo}
                            mappingMateriel={props.mappingMateriel}
                            size={32}
                            onMaterielChanged={props.onMaterielChanged}
                          />
                        )}
                      </span>
                      <span className="flex flex-wrap gap-1">
                        {activite.themes.slice(0, 3).map((theme) => {
                          const visuel = getThemeVisuel(theme);
                          return (
                            <span key={theme} className="rounded-full px-2 py-0.5 text-xs font-semibold" style={{ backgroundColor: visuel.fond, color: visuel.texte }}>
                              {visuel.key ? t(visuel.key) : visuel.label}
                            </span>
                          );
                        })}
                      </span>
                      {activite.consignePersonnalisee && (
                        <p className="flex gap-1.5 text-sm" data-testid="jour-consigne" aria-label={t("planning.detail.consigne_aria")}>
                          <Sparkles aria-hidden="true" className="mt-0.5 size-4 shrink-0 text-accent" />
                          {activite.consignePersonnalisee}
                        </p>
                      )}
                    </>
                  ) : (
                    <span className="text-muted-foreground">
                      {estActivite
                        ? t("planning.detail.no_activity")
                        : nomAffiche(plage.nom?.trim() ?? "", t) || (style ? t(`reglages.plage_type.${plage.type}`) : plage.type)}
                    </span>
                  )}
                </div>
                {editable && estActivite && (
                  <div className="flex flex-wrap gap-1">
                    <Button size="sm" variant="secondary" data-testid="jour-changer" onClick={() => setCible(plage.plageHoraireId)}>
                      {activite ? t("planning.detail.change_activity") : t("planning.detail.add_activity")}
                    </Button>
                    {activite && (
                      <Button
                        size="sm"
                        variant="ghost"
                        data-testid="jour-retirer"
                        onClick={() => remplacer(plage.plageHoraireId, ({ activite: _retiree, ...reste }) => reste)}
                      >
                        {t("planning.detail.remove_activity")}
                      </Button>
                    )}
                  </div>
                )}
              </div>
            );
          })}
        </ModalBody>
        <ModalFooter className="justify-between">
          <div className="flex items-center gap-3">
            {editable && avecActivite && props.aiAvailable && (
              <Button
                variant="secondary"
                data-testid="jour-personnaliser"
                loading={occupe}
                icon={<Sparkles aria-hidden="true" className="size-4" />}
                onClick={() => void personnaliser()}
              >
                {t("planning.detail.personalize_ai")}
              </Button>
            )}
            {modifie && <span className="text-sm text-warning" data-testid="jour-non-enregistre">{t("planning.detail.unsaved_changes")}</span>}
          </div>
          <div className="flex gap-2">
            <Button variant="ghost" onClick={() => onOpenChange(false)}>
              {modifie ? t("planning.cancel") : t("planning.close")}
            </Button>
            <Button data-testid="jour-enregistrer" disabled={!modifie || occupe} onClick={() => void enregistrer()}>
              {t("planning.save")}
            </Button>
          </div>
        </ModalFooter>
      </Modal>
      <ActivityPicker
        open={cible !== null}
        onOpenChange={(ouvert) => !ouvert && setCible(null)}
        catalogue={catalogue}
        currentActiviteId={plageCible?.activite?.activiteId ?? null}
        onPick={(activite) => {
          if (cible !== null) remplacer(cible, (p) => ({ ...p, activite: choixManuel(activite, p.activite) }));
          setCible(null);
        }}
      />
      <PlanningActiviteDetailModal
        open={detail !== null}
        onOpenChange={(ouvert) => !ouvert && setDetail(null)}
        choix={detail?.activite}
        activiteCatalogue={detail?.activite ? parId.get(detail.activite.activiteId) : null}
        materielDispo={props.materielDispo}
      />
    </>
  );
}

export interface ActivityPickerProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  catalogue: readonly Activite[];
  currentActiviteId: string | null;
  onPick: (activite: Activite) => void;
}

export function ActivityPicker({ open, onOpenChange, catalogue, currentActiviteId, onPick }: ActivityPickerProps) {
  const { t } = useTranslation();
  const [recherche, setRecherche] = useState("");
  const [choisie, setChoisie] = useState<string | null>(null);
  useEffect(() => {
    if (!open) return;
    setRecherche("");
    setChoisie(currentActiviteId);
  }, [open, currentActiviteId]);
  const resultats = useMemo(() => filtrerPourChoix(catalogue, recherche), [catalogue, recherche]);
  const activite = catalogue.find((a) => a.id === choisie);

  return (
    <Modal open={open} onOpenChange={onOpenChange} size="md">
      <ModalHeader>
        <ModalTitle>{t("planning.activity_picker.title")}</ModalTitle>
      </ModalHeader>
      <label className="mb-3 flex flex-col gap-1 text-sm font-semibold">
        {t("planning.activity_picker.search_label")}
        <Input
          value={recherche}
          data-testid="picker-recherche"
          placeholder={t("planning.activity_picker.search_placeholder")}
          onChange={(e) => setRecherche(e.target.value)}
        />
      </label>
      <ModalBody>
        {resultats.length === 0 ? (
          <p className="text-muted-foreground">{t("planning.activity_picker.empty")}</p>
        ) : (
          <ul className="flex flex-col gap-1" role="listbox" aria-label={t("planning.activity_picker.title")}>
            {resultats.map((a) => {
              const visuel = getThemeVisuel(a.theme_principal);
              return (
                <li
                  key={a.id}
                  role="option"
                  tabIndex={0}
                  aria-selected={a.id === choisie}
                  data-testid="picker-option"
                  data-id={a.id}
                  onClick={() => setChoisie(a.id)}
                  onKeyDown={(e) => {
                    if (e.key === "Enter" || e.key === " ") {
                      e.preventDefault();
                      setChoisie(a.id);
                    }
                  }}
                  className={cn(
                    "flex cursor-pointer flex-col gap-1 rounded-lg border px-3 py-2 focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring",
                    a.id === choisie ? "border-primary bg-primary/10" : "border-transparent hover:bg-muted",
                  )}
                >
                  <span className="font-semibold">{a.titre}</span>
                  <span className="flex flex-wrap items-center gap-2 text-xs text-muted-foreground">
                    <span className="rounded-full px-2 py-0.5 font-semibold" style={{ backgroundColor: visuel.fond, color: visuel.texte }}>
                      {visuel.key ? t(visuel.key) : visuel.label}
                    </span>
                    {a.duree_min_min}–{a.duree_max_min} min · {t(`common.lieu.${a.lieu}`)}
                  </span>
                </li>
              );
            })}
          </ul>
        )}
      </ModalBody>
      <ModalFooter>
        <Button variant="ghost" onClick={() => onOpenChange(false)}>
          {t("planning.cancel")}
        </Button>
        <Button data-testid="picker-confirmer" disabled={!activite} onClick={() => activite && onPick(activite)}>
          {t("planning.activity_picker.confirm")}
        </Button>
      </ModalFooter>
    </Modal>
  );
}

export interface DuplicateDayDialogProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  sourceDateIso: string | null;
  onConfirm: (cible: string) => void;
}

export function DuplicateDayDialog({ open, onOpenChange, sourceDateIso, onConfirm }: DuplicateDayDialogProps) {
  const { t } = useTranslation();
  const [cible, setCible] = useState("");
  useEffect(() => {
    if (open) setCible("");
  }, [open]);
  // The field hands back what she typed while it reads as no date yet.
  const valide = /^\d{4}-\d{2}-\d{2}$/.test(cible) && cible !== sourceDateIso && (!sourceDateIso || cible > sourceDateIso);
  return (
    <Modal open={open} onOpenChange={onOpenChange} size="sm">
      <ModalHeader>
        <ModalTitle>{t("planning.duplicate.title")}</ModalTitle>
        <ModalDescription>{t("planning.duplicate.description", { date: sourceDateIso ?? "" })}</ModalDescription>
      </ModalHeader>
      <DateField label={t("planning.duplicate.target_date")} data-testid="dupliquer-cible" value={cible} onChange={setCible} />
      <ModalFooter>
        <Button variant="ghost" onClick={() => onOpenChange(false)}>
          {t("planning.cancel")}
        </Button>
        <Button
          data-testid="dupliquer-confirmer"
          disabled={!valide}
          onClick={() => {
            onConfirm(cible);
            onOpenChange(false);
          }}
        >
          {t("planning.duplicate.confirm")}
        </Button>
      </ModalFooter>
    </Modal>
  );
}

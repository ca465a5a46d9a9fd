import { useEffect, useRef, useState, type ChangeEvent } from "react";
import type { NomJour } from "../data/dates";
import { useTranslation } from "../i18n";
import { cn } from "../ui/cn";
import { NOTE_MAX_CARACTERES, noteAuMaximum, VALEURS_NOTATION, type Notation, type ValeurNotation } from "./ratings";

// The rating widgets of one activity slot: a round pastille per child that opens a three-value
// picker, and below, a short word per child saved while typing.

const LIBELLES: Record<ValeurNotation, string> = {
  LOVED: "rating.value.loved",
  OK: "rating.value.ok",
  PASSED: "rating.value.passed",
};

const SYMBOLES: Record<ValeurNotation, string> = { LOVED: "♥", OK: "☺", PASSED: "➖" };

const NOTE_DELAI_MS = 500;
const NOTE_SEUIL_ALERTE = 150;

export interface EnfantNote {
  id: number;
  prenom: string;
  joursPresence: readonly string[];
}

export interface RatingRowProps {
  enfants: readonly EnfantNote[];
  jourSemaineFr: NomJour;
  ratingsByEnfantId: ReadonlyMap<number, Notation>;
  onRatingChange: (change: { enfantId: number; value: ValeurNotation | null }) => void;
  onNoteChange: (change: { enfantId: number; note: string | null }) => void;
}

export function RatingRow({ enfants, jourSemaineFr, ratingsByEnfantId, onRatingChange, onNoteChange }: RatingRowProps) {
  const { t } = useTranslation();
  const [ouvert, setOuvert] = useState<number | null>(null);
  if (enfants.length === 0) return null;
  const plusieurs = enfants.length > 1;

  return (
    <div className="flex flex-col gap-2" data-testid="rating-row">
      <div className="flex flex-wrap items-center gap-2">
        {enfants.map((enfant) => {
          const notation = ratingsByEnfantId.get(enfant.id);
          const valeur = notation?.value ?? null;
          return (
            <div key={enfant.id} className="relative">
              <RatingPastille
                enfantId={enfant.id}
                prenom={enfant.prenom}
                value={valeur}
                disabled={!enfant.joursPresence.includes(jourSemaineFr)}
                isPickerOpen={ouvert === enfant.id}
                onClick={() => setOuvert((id) => (id === enfant.id ? null : enfant.id))}
              />
              {ouvert === enfant.id && (
                <RatingPicker
                  currentValue={valeur}
                  onChoose={(value) => {
                    setOuvert(null);
                    onRatingChange({ enfantId: enfant.id, value });
                  }}
                  onClear={() => {
                    setOuvert(null);
                    onRatingChange({ enfantId: enfant.id, value: null });
                  }}
                  onClose={() => setOuvert(null)}
                />
              )}
            </div>
          );
        })}
      </div>
      {enfants.map((enfant) => (
        <RatingNoteEditor
          key={enfant.id}
          initialNote={ratingsByEnfantId.get(enfant.id)?.note ?? null}
          onCommit={(note) => onNoteChange({ enfantId: enfant.id, note })}
          addLabel={
            plusieurs ? t("aujourdhui.rating.ajouter_mot_pour", { prenom: enfant.prenom }) : t("aujourdhui.rating.ajouter_mot")
          }
          prenom={plusieurs ? enfant.prenom : undefined}
        />
      ))}
    </div>
  );
}

export interface RatingPastilleProps {
  enfantId: number;
  prenom: string;
  value: ValeurNotation | null;
  disabled: boolean;
  isPickerOpen: boolean;
  onClick: () => void;
}

const NOMS_PASTILLE: Record<ValeurNotation | "none", string> = {
  LOVED: "rating.pastille.rate-loved",
  OK: "rating.pastille.rate-ok",
  PASSED: "rating.pastille.rate-passed",
  none: "rating.pastille.rate-none",
};

export function RatingPastille({ enfantId, prenom, value, disabled, isPickerOpen, onClick }: RatingPastilleProps) {
  const { t } = useTranslation();
  const nom = disabled ? t("rating.pastille.absent", { prenom }) : t(NOMS_PASTILLE[value ?? "none"], { prenom });
  return (
    <button
      type="button"
      data-testid="rating-pastille"
      data-enfant-id={enfantId}
      data-value={value ?? "none"}
      aria-label={nom}
      aria-pressed={isPickerOpen}
      title={disabled ? nom : undefined}
      disabled={disabled}
      onClick={onClick}
      className={cn(
        "inline-flex size-8 items-center justify-center rounded-full text-sm font-bold transition",
        "focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring focus-visible:ring-offset-1",
        disabled && "cursor-not-allowed bg-secondary text-secondary-foreground opacity-40",
        !disabled && value === "LOVED" && "cursor-pointer bg-emerald-500 text-white",
        !disabled && value === "PASSED" && "cursor-pointer bg-slate-500 text-white",
        !disabled && (value === "OK" || value === null) && "cursor-pointer bg-secondary text-secondary-foreground",
        isPickerOpen && "ring-2 ring-ring",
      )}
    >
      {prenom.charAt(0).toUpperCase()}
    </button>
  );
}

export interface RatingPickerProps {
  currentValue: ValeurNotation | null;
  onChoose: (value: ValeurNotation) => void;
  onClear: () => void;
  onClose: () => void;
}

export function RatingPicker({ currentValue, onChoose, onClear, onClose }: RatingPickerProps) {
  const { t } = useTranslation();
  const boite = useRef<HTMLDivElement>(null);
  const premier = useRef<HTMLButtonElement>(null);
  const fermer = useRef(onClose);
  fermer.current = onClose;

  useEffect(() => {
    premier.current?.focus();
    const dehors = (e: MouseEvent) => {
      if (boite.current && !boite.current.contains(e.target as Node)) fermer.current();
    };
    // Attached after the click that opened the picker has finished.
    const minuteur = window.setTimeout(() => document.addEventListener("mousedown", dehors), 0);
    return () => {
      window.clearTimeout(minuteur);
      document.removeEventListener("mousedown", dehors);
    };
  }, []);

  return (
    <div
      ref={boite}
      role="dialog"
      aria-label={t("rating.picker.choose")}
      data-testid="rating-picker"
      onKeyDown={(e) => {
        if (e.key !== "Escape") return;
        e.stopPropagation();
        onClose();
      }}
      className="absolute bottom-full left-0 z-20 mb-2 flex items-center gap-1.5 rounded-block border border-border bg-popover p-2 shadow-lift"
    >
      {VALEURS_NOTATION.map((valeur, i) => (
        <button
          key={valeur}
          ref={i === 0 ? premier : undefined}
          type="button"
          data-value={valeur}
          aria-label={t(LIBELLES[valeur])}
          title={t(LIBELLES[valeur])}
          aria-pressed={currentValue === valeur}
          onClick={() => onChoose(valeur)}
          className={cn(
            "inline-flex size-10 cursor-pointer items-center justify-center rounded-lg border border-border text-lg transition hover:bg-muted",
            "focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring",
            currentValue === valeur && "border-primary bg-primary/10",
          )}
        >
          <span aria-hidden="true">{SYMBOLES[valeur]}</span>
        </button>
      ))}
      {currentValue !== null && (
        <button
          type="button"
          data-testid="rating-clear"
          onClick={onClear}
          className="ml-1 cursor-pointer whitespace-nowrap rounded-lg px-2 py-1 text-xs text-muted-foreground hover:bg-muted focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring"
        >
          {"↻ "}
          {t("rating.clear")}
        </button>
      )}
    </div>
  );
}

export interface RatingNoteEditorProps {
  initialNote: string | null;
  onCommit: (note: string | null) => void;
  addLabel?: string;
  prenom?: string;
}

export function RatingNoteEditor({ initialNote, onCommit, addLabel, prenom }: RatingNoteEditorProps) {
  const { t } = useTranslation();
  const [texte, setTexte] = useState(initialNote ?? "");
  const [ouvert, setOuvert] = useState(!!initialNote);
  const [focaliser, setFocaliser] = useState(false);
  const champ = useRef<HTMLTextAreaElement>(null);
  const minuteur = useRef<number | null>(null);
  const valider = useRef(onCommit);
  valider.current = onCommit;

  // A reload brings the stored word back, but never under the user's fingers: a reload that
  // answers while she types would otherwise drop what she typed since the last save.
  useEffect(() => {
    if (champ.current && document.activeElement === champ.current) return;
    setTexte(initialNote ?? "");
    setOuvert(!!initialNote);
  }, [initialNote]);

  useEffect(() => {
    if (ouvert && focaliser) champ.current?.focus();
  }, [ouvert, focaliser]);

  useEffect(() => {
    const el = champ.current;
    if (!el) return;
    el.style.height = "auto";
    el.style.height = `${el.scrollHeight}px`;
  }, [texte, ouvert]);

  const arreter = () => {
    if (minuteur.current !== null) window.clearTimeout(minuteur.current);
    minuteur.current = null;
  };
  useEffect(() => arreter, []);

  if (!ouvert) {
    return (
      <button
        type="button"
        data-testid="rating-note-add"
        onClick={() => {
          setFocaliser(true);
          setOuvert(true);
        }}
        className="self-start cursor-pointer text-sm text-primary underline-offset-2 hover:underline focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring"
      >
        {addLabel ?? t("rating.add-note")}
      </button>
    );
  }

  const changer = (e: ChangeEvent<HTMLTextAreaElement>) => {
    const suivant = noteAuMaximum(e.target.value);
    setTexte(suivant);
    arreter();
    minuteur.current = window.setTimeout(() => {
      minuteur.current = null;
      valider.current(suivant.trim() === "" ? null : suivant);
    }, NOTE_DELAI_MS);
  };

  const quitter = () => {
    arreter();
    const propre = texte.trim();
    if (propre === "") {
      setOuvert(false);
      valider.current(null);
    } else {
      valider.current(propre);
    }
  };

  const avecPrenom = !!prenom && prenom !== "";
  return (
    <div className="flex flex-col gap-1" data-testid="rating-note">
      {avecPrenom && <span className="text-xs font-semibold text-muted-foreground">{t("rating.note.label_pour", { prenom })}</span>}
      <textarea
        ref={champ}
        rows={2}
        value={texte}
        maxLength={NOTE_MAX_CARACTERES}
        placeholder={t("rating.note.placeholder")}
        aria-label={avecPrenom ? t("rating.note.aria-label-pour", { prenom }) : t("rating.note.aria-label")}
        onChange={changer}
        onBlur={quitter}
        className="w-full resize-none overflow-hidden rounded-input border border-input bg-background px-3 py-2 text-sm focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring"
      />
      <span
        aria-live="polite"
        data-testid="rating-note-compteur"
        className={cn("self-end text-xs", texte.length >= NOTE_SEUIL_ALERTE ? "text-warning" : "text-muted-foreground")}
      >
        {texte.length} / {NOTE_MAX_CARACTERES}
      </span>
    </div>
  );
}

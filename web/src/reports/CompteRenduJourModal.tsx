import { CircleCheck, FileText, FolderOpen, Send } from "lucide-react";
import { useEffect, useState, type ReactNode } from "react";
import { Link } from "react-router";
import { invoke } from "../app/bridge";
import { buildMailtoUrl, formatDateLongue, parentEmails } from "../children/contacts";
import { getEnfant } from "../children/enfants";
import { useTranslation } from "../i18n";
import { photosMomentRepo } from "../today/photosMoment";
import { Button } from "../ui/Button";
import { cn } from "../ui/cn";
import { Input, Textarea } from "../ui/Input";
import { Modal, ModalBody, ModalDescription, ModalFooter, ModalHeader, ModalTitle } from "../ui/Modal";
import { heureSaisieValide } from "../ui/heure";
import { TimeField } from "../ui/TimeField";
import { toast } from "../ui/toast";
import { saisieModifiee, useFermetureGardee } from "../ui/useFermetureGardee";
import {
  APPETITS,
  CHAMPS_TEXTE,
  getCompteRenduJour,
  saveCompteRenduJour,
  setCompteRenduPdfPath,
  type Appetit,
  type CompteRenduJour,
  type Selles,
  type ValeursCompteRendu,
} from "./comptesRendus";
import type { ActiviteDuRapport } from "./documentTypes";
import { AvertissementImpression } from "./AvertissementImpression";
import { photosPourCompteRendu, writeDailyReportPdf } from "./dossierExport";
import { humanizeSmtpError, isEmailReady, loadEmailConfig, sendReportEmail } from "./emailRapport";

// The daily report of one child: fill in the day, generate the PDF into the child's folder,
// then send it to the parents (through the host, or the mail client).

export interface CompteRenduJourModalProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  enfantId: number;
  enfantPrenom: string;
  amPrenom: string;
  dateIso: string;
  activites: ActiviteDuRapport[];
  /** The accent of the document: the first colour of the day's palette, or null. */
  couleurSaison: string | null;
}

/** The form's values: every text as typed ("" when empty). */
type Formulaire = Record<(typeof CHAMPS_TEXTE)[number], string> & {
  inclureActivites: boolean;
  repasAppetit: Appetit | null;
  gouterAppetit: Appetit | null;
  selles: Selles | null;
};

const FORMULAIRE_VIDE = {
  ...(Object.fromEntries(CHAMPS_TEXTE.map((c) => [c, ""])) as Record<(typeof CHAMPS_TEXTE)[number], string>),
  inclureActivites: true,
  repasAppetit: null,
  gouterAppetit: null,
  selles: null,
} satisfies Formulaire;

const HUMEURS = ["pleine_forme", "bonne_humeur", "calme", "peu_fatigue", "grognon", "patraque"] as const;

function depuisStocke(cr: CompteRenduJour | null): Formulaire {
  if (!cr) return FORMULAIRE_VIDE;
  const textes = Object.fromEntries(CHAMPS_TEXTE.map((c) => [c, cr[c] ?? ""]));
  return {
    ...(textes as Record<(typeof CHAMPS_TEXTE)[number], string>),
    inclureActivites: cr.inclureActivites,
    repasAppetit: cr.repasAppetit,
    gouterAppetit: cr.gouterAppetit,
    selles: cr.selles,
  };
}

function versValeurs(f: Formulaire): ValeursCompteRendu {
  const textes = Object.fromEntries(CHAMPS_TEXTE.map((c) => [c, f[c] === "" ? null : f[c]]));
  return { ...f, ...(textes as Record<(typeof CHAMPS_TEXTE)[number], string | null>) };
}

type Etape = "form" | "generating" | "done";

/** The stored report is read before anything may be saved over it. */
type Lecture = "en-cours" | "lue" | "echec";

function Choix({ presse, onClick, children }: { presse: boolean; onClick: () => void; children: ReactNode }) {
  return (
    <button
      type="button"
      aria-pressed={presse}
      onClick={onClick}
      className={cn(
        "rounded-full border-2 px-3 py-1.5 text-sm font-semibold transition-colors",
        presse ? "border-primary bg-primary text-primary-foreground" : "border-border bg-card hover:bg-muted",
      )}
    >
      {children}
    </button>
  );
}

function Groupe({ titre, children }: { titre: string; children: ReactNode }) {
  return (
    <fieldset className="flex flex-col gap-2">
      <legend className="mb-1 font-semibold">{titre}</legend>
      {children}
    </fieldset>
  );
}

export function CompteRenduJourModal(props: CompteRenduJourModalProps) {
  const { open, onOpenChange, enfantId, enfantPrenom, amPrenom, dateIso, activites } = props;
  const { t } = useTranslation();
  const [etape, setEtape] = useState<Etape>("form");
  const [form, setForm] = useState<Formulaire>(FORMULAIRE_VIDE);
  // The form as read or last saved: closing asks first once it differs.
  const [initial, setInitial] = useState<Formulaire>(FORMULAIRE_VIDE);
  const [lecture, setLecture] = useState<Lecture>("en-cours");
  const [essai, setEssai] = useState(0);
  const [echecEnvoi, setEchecEnvoi] = useState<string | null>(null);
  const [adresses, setAdresses] = useState<string[]>([]);
  const [chemin, setChemin] = useState<string | null>(null);
  const [ouvert, setOuvert] = useState(false);
  const [emailReady, setEmailReady] = useState(false);
  const [sending, setSending] = useState(false);
  const [sent, setSent] = useState(false);

  useEffect(() => {
    if (!open) return;
    let actif = true;
    setEtape("form");
    setChemin(null);
    setSent(false);
    setEchecEnvoi(null);
    setForm(FORMULAIRE_VIDE);
    setInitial(FORMULAIRE_VIDE);
    setLecture("en-cours");
    Promise.all([getCompteRenduJour(enfantId, dateIso), getEnfant(enfantId), isEmailReady().catch(() => false)]).then(
      ([cr, enfant, pret]) => {
        if (!actif) return;
        setAdresses(enfant ? parentEmails(enfant) : []);
        setEmailReady(pret);
        setForm(depuisStocke(cr));
        setInitial(depuisStocke(cr));
        setLecture("lue");
      },
      (error: unknown) => {
        // A blank form here would be saved over the stored report: nothing is offered but a retry.
        console.error("[CompteRenduJourModal] load failed:", error);
        if (actif) setLecture("echec");
      },
    );
    return () => {
      actif = false;
    };
  }, [open, enfantId, dateIso, essai]);

  const { demanderFermeture, confirmation } = useFermetureGardee(
    etape !== "done" && lecture === "lue" && saisieModifiee(initial, form),
    () => onOpenChange(false),
  );

  const maj = <K extends keyof Formulaire>(cle: K, valeur: Formulaire[K]) => setForm((f) => ({ ...f, [cle]: valeur }));
  const basculer = <K extends "repasAppetit" | "gouterAppetit" | "selles">(cle: K, valeur: Formulaire[K]) =>
    setForm((f) => ({ ...f, [cle]: f[cle] === valeur ? null : valeur }));

  const sujet = t("aujourdhui.crj.email.subject", { prenom: enfantPrenom, date: formatDateLongue(dateIso) });
  // Signed with her first name under the closing words, as a letter to the family ends.
  const corps = [t("aujourdhui.crj.email.body", { prenom: enfantPrenom }), amPrenom.trim()].filter(Boolean).join("\n");

  async function generer() {
    if (!heureSaisieValide(form.arrivee) || !heureSaisieValide(form.depart)) {
      toast.error(t("common.heure.invalide"));
      return;
    }
    setEtape("generating");
    try {
      const valeurs = versValeurs(form);
      await saveCompteRenduJour({ enfantId, date: dateIso, ...valeurs });
      setInitial(form);
      const photos = photosPourCompteRendu(await photosMomentRepo.listPourEnfantEtJour(enfantId, dateIso));
      const resultat = await writeDailyReportPdf({
        enfantId,
        enfantPrenom,
        amPrenom,
        dateIso,
        activites,
        photos,
        ...valeurs,
        couleurSaison: props.couleurSaison,
      });
      if (resultat.kind === "saved") {
        setChemin(resultat.filePath);
        setOuvert(resultat.opened);
        await setCompteRenduPdfPath(enfantId, dateIso, resultat.filePath);
      } else {
        setChemin(null);
        toast.error(t("aujourdhui.crj.toast.dossier_refuse"), { duration: 14_000 });
      }
      setEtape("done");
    } catch (error) {
      console.error("[CompteRenduJourModal] generate failed:", error);
      toast.error(t("aujourdhui.crj.toast.gen_error"));
      setEtape("form");
    }
  }

  async function envoyer() {
    if (!chemin || adresses.length === 0) return;
    setSending(true);
    setEchecEnvoi(null);
    try {
      const config = await loadEmailConfig();
      if (!config) throw new Error("configuration email introuvable");
      await sendReportEmail(config, {
        to: adresses,
        subject: sujet,
        body: corps,
        attachmentPath: chemin,
        attachmentName: `${t("aujourdhui.crj.fichier.piece_jointe")}-${enfantPrenom}-${dateIso}.pdf`,
      });
      setSent(true);
      toast.success(t("aujourdhui.crj.toast.envoye"));
    } catch (error) {
      console.error("[CompteRenduJourModal] send failed:", error);
      const message = typeof error === "string" ? error : error instanceof Error ? error.message : String(error);
      const conseil = humanizeSmtpError(message);
      // The failure stays in the dialog, next to the way to the settings; the toast only signals it.
      setEchecEnvoi(conseil);
      toast.error(conseil, { duration: 12_000 });
    } finally {
      setSending(false);
    }
  }

  async function reveler() {
    if (!chemin) return;
    try {
      await invoke("plugin:opener|reveal_item_in_dir", { path: chemin });
    } catch (error) {
      console.error("[CompteRenduJourModal] reveal failed:", error);
    }
  }

  async function ecrire() {
    const url = buildMailtoUrl({ to: adresses, subject: sujet, body: corps });
    if (url) {
      try {
        await invoke("plugin:opener|open_url", { url });
      } catch (error) {
        console.error("[CompteRenduJourModal] openUrl failed:", error);
        toast.error(t("aujourdhui.crj.toast.messagerie_error"));
      }
    }
    await reveler();
  }

  const humeurs = HUMEURS.map((h) => t(`aujourdhui.crj.humeur.${h}`));
  const avecNotes = activites.filter((a) => a.note?.trim());

  return (
    <>
      <Modal open={open} onOpenChange={(o) => (o ? onOpenChange(true) : demanderFermeture())} size="md">
        <ModalHeader>
          <ModalTitle>{t("aujourdhui.crj.titre", { prenom: enfantPrenom })}</ModalTitle>
          <ModalDescription>{t("aujourdhui.crj.description")}</ModalDescription>
        </ModalHeader>
        {etape === "done" ? (
          <PanneauTermine
            enfantId={enfantId}
            prenom={enfantPrenom}
            sent={sent}
            chemin={chemin}
            ouvert={ouvert}
            adresses={adresses}
            emailReady={emailReady}
            sending={sending}
            echecEnvoi={echecEnvoi}
            onEnvoyer={() => void envoyer()}
            onEcrire={() => void ecrire()}
            onReveler={() => void reveler()}
            onFermer={() => onOpenChange(false)}
          />
        ) : (
          <>
            {lecture === "echec" ? (
              <ModalBody className="flex flex-col items-start gap-3">
                <p role="alert" className="rounded-block bg-destructive/10 p-4 font-semibold text-destructive">
                  {t("aujourdhui.crj.lecture_erreur")}
                </p>
                <Button variant="secondary" onClick={() => setEssai((n) => n + 1)} data-testid="crj-reessayer">
                  {t("aujourdhui.crj.reessayer")}
                </Button>
              </ModalBody>
            ) : (
              <ModalBody className="flex flex-col gap-5" data-testid="crj-formulaire">
                <div className="rounded-block border border-border p-3">
                  <label htmlFor="crj-inclure-activites" className="flex items-start gap-3">
                    <input
                      id="crj-inclure-activites"
                      type="checkbox"
                      className="mt-1 size-4 accent-primary"
                      aria-label={t("aujourdhui.crj.inclure_activites.aria_label")}
                      checked={form.inclureActivites}
                      onChange={(e) => maj("inclureActivites", e.target.checked)}
                    />
                    <span className="flex flex-col">
                      <span className="font-semibold">{t("aujourdhui.crj.inclure_activites.label")}</span>
                      <span className="text-sm text-muted-foreground">
                        {activites.length > 0
                          ? t("aujourdhui.crj.inclure_activites.avec_n", { count: activites.length })
                          : t("aujourdhui.crj.inclure_activites.aucune")}
                      </span>
                    </span>
                  </label>
                  {form.inclureActivites && avecNotes.length > 0 && (
                    <ul className="mt-2 flex flex-col gap-1 pl-7 text-sm">
                      {avecNotes.map((a, i) => (
                        <li key={i}>
                          <strong>{a.titre}</strong> — « {a.note!.trim()} »
                        </li>
                      ))}
                    </ul>
                )}
              </div>
              <div className="grid gap-3 sm:grid-cols-2">
                <TimeField label={t("aujourdhui.crj.arrivee")} value={form.arrivee} onChange={(v) => maj("arrivee", v)} data-testid="crj-arrivee" />
                <TimeField label={t("aujourdhui.crj.depart")} value={form.depart} onChange={(v) => maj("depart", v)} data-testid="crj-depart" />
              </div>
              {(
                [
                  ["repasAppetit", "repasNote", "aujourdhui.crj.repas_midi", "aujourdhui.crj.repas_note_placeholder"],
                  ["gouterAppetit", "gouterNote", "aujourdhui.crj.gouter", "aujourdhui.crj.gouter_note_placeholder"],
                ] as const
              ).map(([choix, note, titre, placeholder]) => (
                <Groupe key={choix} titre={t(titre)}>
                  <div className="flex flex-wrap gap-2">
                    {APPETITS.map((a) => (
                      <Choix key={a} presse={form[choix] === a} onClick={() => basculer(choix, a)}>
                        {t(`aujourdhui.crj.appetit.${a}`)}
                      </Choix>
                    ))}
                  </div>
                  <Input label={t("aujourdhui.crj.precision_facultatif")} placeholder={t(placeholder)} value={form[note]} onChange={(e) => maj(note, e.target.value)} />
                </Groupe>
              ))}
              <Input label={t("aujourdhui.crj.biberons")} placeholder={t("aujourdhui.crj.biberons_placeholder")} value={form.biberons} onChange={(e) => maj("biberons", e.target.value)} />
              <Input label={t("aujourdhui.crj.siestes")} placeholder={t("aujourdhui.crj.siestes_placeholder")} value={form.sieste} onChange={(e) => maj("sieste", e.target.value)} />
              <Groupe titre={t("aujourdhui.crj.hygiene")}>
                <Input label={t("aujourdhui.crj.changes")} placeholder={t("aujourdhui.crj.changes_placeholder")} value={form.change} onChange={(e) => maj("change", e.target.value)} />
                <div className="flex flex-wrap items-center gap-2">
                  <span>{t("aujourdhui.crj.selles_deux_points")}</span>
                  {(["oui", "non"] as const).map((v) => (
                    <Choix key={v} presse={form.selles === v} onClick={() => basculer("selles", v)}>
                      {t(`aujourdhui.crj.${v}`)}
                    </Choix>
                  ))}
                </div>
              </Groupe>
              <Groupe titre={t("aujourdhui.crj.humeur_label")}>
                <div className="flex flex-wrap gap-2">
                  {humeurs.map((h) => (
                    <Choix key={h} presse={form.humeur === h} onClick={() => maj("humeur", form.humeur === h ? "" : h)}>
                      {h}
                    </Choix>
                  ))}
                </div>
              </Groupe>
              <div className="grid gap-3 sm:grid-cols-2">
                <Input label={t("aujourdhui.crj.temperature")} placeholder={t("aujourdhui.crj.temperature_placeholder")} value={form.temperature} onChange={(e) => maj("temperature", e.target.value)} />
                <Input label={t("aujourdhui.crj.sante")} placeholder={t("aujourdhui.crj.sante_placeholder")} value={form.sante} onChange={(e) => maj("sante", e.target.value)} />
              </div>
              <Textarea label={t("aujourdhui.crj.mot_am")} placeholder={t("aujourdhui.crj.mot_am_placeholder")} value={form.motLibre} onChange={(e) => maj("motLibre", e.target.value)} data-testid="crj-mot" />
              <Input label={t("aujourdhui.crj.affaires")} placeholder={t("aujourdhui.crj.affaires_placeholder")} value={form.affaires} onChange={(e) => maj("affaires", e.target.value)} />
            </ModalBody>
            )}
            <AvertissementImpression
              enfantId={enfantId}
              dateIso={dateIso}
              textes={[
                enfantPrenom,
                amPrenom,
                ...CHAMPS_TEXTE.map((c) => form[c]),
                ...(form.inclureActivites ? activites.flatMap((a) => [a.titre, a.note]) : []),
              ]}
            />
            <ModalFooter>
              {etape === "generating" ? (
                <p role="status" className="mr-auto self-center text-sm text-muted-foreground">
                  {t("aujourdhui.crj.mise_en_page")}
                </p>
              ) : null}
              <Button variant="ghost" onClick={demanderFermeture}>
                {t("aujourdhui.crj.annuler")}
              </Button>
              <Button
                data-testid="crj-generer"
                icon={<FileText aria-hidden="true" className="size-4" />}
                loading={etape === "generating"}
                disabled={etape === "generating" || lecture !== "lue"}
                onClick={() => void generer()}
              >
                {t("aujourdhui.crj.generer")}
              </Button>
            </ModalFooter>
          </>
        )}
      </Modal>
      {confirmation}
    </>
  );
}

interface PanneauTermineProps {
  enfantId: number;
  prenom: string;
  sent: boolean;
  chemin: string | null;
  /** Whether a viewer took the saved file. */
  ouvert: boolean;
  adresses: string[];
  emailReady: boolean;
  sending: boolean;
  /** Why the last sending failed, in her words; null when none failed. */
  echecEnvoi: string | null;
  onEnvoyer: () => void;
  onEcrire: () => void;
  onReveler: () => void;
  onFermer: () => void;
}

export function PanneauTermine(p: PanneauTermineProps) {
  const { t } = useTranslation();
  const avecAdresses = p.adresses.length > 0;
  // A file that could not be written went to the downloads: nothing here can send it.
  const envoyable = avecAdresses && p.chemin !== null;
  const indice = p.sent
    ? t("aujourdhui.crj.done.hint.envoye", { prenom: p.prenom })
    : !p.chemin
      ? t("aujourdhui.crj.done.hint.telecharge")
      : !avecAdresses
        ? t("aujourdhui.crj.done.hint.pas_email", { prenom: p.prenom })
        : p.emailReady
          ? t("aujourdhui.crj.done.hint.email_ready")
          : t("aujourdhui.crj.done.hint.email_non_configure");
  const termine = (
    <Button variant={p.sent ? "primary" : "secondary"} onClick={p.onFermer} data-testid="crj-termine">
      {t("aujourdhui.crj.done.termine")}
    </Button>
  );
  return (
    <>
      <ModalBody className="flex flex-col gap-3" data-testid="crj-termine-panneau">
        <div className="flex items-center gap-3 rounded-block bg-success/10 p-4 font-semibold [overflow-wrap:anywhere]" role="status">
          <CircleCheck aria-hidden="true" className="size-6 shrink-0 text-success" />
          {p.sent
            ? t("aujourdhui.crj.done.status.envoye", { prenom: p.prenom })
            : p.chemin
              ? p.ouvert
                ? t("aujourdhui.crj.done.status.pret", { prenom: p.prenom })
                : t("aujourdhui.crj.done.status.non_ouvert", { prenom: p.prenom })
              : t("aujourdhui.crj.done.status.telecharge", { prenom: p.prenom })}
        </div>
        {p.echecEnvoi && !p.sent ? (
          <p role="alert" className="rounded-block bg-destructive/10 p-3 text-sm font-semibold text-destructive" data-testid="crj-echec-envoi">
            {t("aujourdhui.crj.done.echec_envoi", { raison: p.echecEnvoi })}
          </p>
        ) : (
          indice && <p className="text-sm text-muted-foreground">{indice}</p>
        )}
        {/* The screen that lifts what stops the sending, one click away. */}
        {!p.sent && p.chemin && (!avecAdresses || !p.emailReady || p.echecEnvoi) && (
          <Link
            to={avecAdresses ? "/reglages/email" : `/enfants/${p.enfantId}`}
            onClick={p.onFermer}
            className="self-start text-sm font-semibold text-primary hover:underline"
            data-testid="crj-lien-reglage"
          >
            {avecAdresses ? t("aujourdhui.crj.done.lien_email") : t("aujourdhui.crj.done.lien_fiche", { prenom: p.prenom })}
          </Link>
        )}
      </ModalBody>
      <ModalFooter>
        {p.sent ? (
          termine
        ) : (
          <>
            {p.chemin && (
              <Button variant="ghost" icon={<FolderOpen aria-hidden="true" className="size-4" />} onClick={p.onReveler}>
                {t("aujourdhui.crj.done.ouvrir_dossier")}
              </Button>
            )}
            {envoyable && p.emailReady && (
              <Button
                data-testid="crj-envoyer"
                icon={<Send aria-hidden="true" className="size-4" />}
                loading={p.sending}
                disabled={p.sending}
                onClick={p.onEnvoyer}
              >
                {t("aujourdhui.crj.done.envoyer_parents")}
              </Button>
            )}
            {envoyable && !p.emailReady && (
              <Button data-testid="crj-ecrire" icon={<Send aria-hidden="true" className="size-4" />} onClick={p.onEcrire}>
                {t("aujourdhui.crj.done.ecrire_parents")}
              </Button>
            )}
            {!envoyable && termine}
          </>
        )}
      </ModalFooter>
    </>
  );
}

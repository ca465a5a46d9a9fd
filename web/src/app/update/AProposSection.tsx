import { CircleCheck, Download, ExternalLink, Heart, RefreshCw, ShieldCheck } from "lucide-react";
import { Fragment, useState } from "react";
import { useTranslation } from "react-i18next";
import { BrandMark } from "../../ui/BrandMark";
import { Button } from "../../ui/Button";
import { Card, CardTitle } from "../../ui/Card";
import { toast } from "../../ui/toast";
import { APP_VERSION } from "../../ui/version";
import type { Update } from "./updateCheck";

type Etat =
  | { kind: "idle" }
  | { kind: "checking" }
  | { kind: "uptodate" }
  | { kind: "unreachable" }
  | { kind: "available"; update: Update };

const DONNEES = ["local", "nocloud", "keys", "rgpd"] as const;

// What serves for each part of the program: the same names in every language.
const PILE = [
  ["interface", "React · Radix UI · Tailwind CSS"],
  ["desktop", "GTK · WebKitGTK"],
  ["db", "sqlite local"],
  ["ia", "Gemini · Google AI Studio"],
  ["meteo", "Open-Meteo · API Adresse (data.gouv.fr)"],
  ["pdf", "@react-pdf/renderer, jsPDF"],
] as const;

const CREDITS = [
  ["google ai studio", "https://aistudio.google.com"],
  ["open-meteo", "https://open-meteo.com"],
  ["base adresse nationale", "https://adresse.data.gouv.fr"],
] as const;

const chargerModule = () => import("./updateCheck");

function VerificationMiseAJour() {
  const { t } = useTranslation();
  const [etat, setEtat] = useState<Etat>({ kind: "idle" });

  const verifier = async () => {
    setEtat({ kind: "checking" });
    try {
      const { checkForUpdate } = await chargerModule();
      const resultat = await checkForUpdate();
      if (!resultat.ok) throw resultat.error;
      setEtat(resultat.update ? { kind: "available", update: resultat.update } : { kind: "uptodate" });
    } catch (error) {
      console.warn("[apropos] vérification de version KO :", error);
      setEtat({ kind: "unreachable" });
    }
  };

  const telecharger = async (update: Update) => {
    const { openDownloadPage } = await chargerModule();
    if (!(await openDownloadPage(update.downloadUrl))) toast.error(t("common.update.open_error"));
  };

  return (
    <div className="flex flex-col gap-2 border-t border-border pt-4">
      <div className="flex flex-wrap items-center gap-3">
        <Button
          variant="secondary"
          size="sm"
          loading={etat.kind === "checking"}
          icon={<RefreshCw aria-hidden="true" className="size-4" />}
          onClick={() => void verifier()}
          data-testid="apropos-verifier"
        >
          {t("reglages.apropos.maj.verifier")}
        </Button>
        <div aria-live="polite" data-testid="apropos-etat" data-etat={etat.kind} className="flex items-center gap-2 text-sm">
          {etat.kind === "uptodate" && (
            <>
              <CircleCheck aria-hidden="true" className="size-5 text-success" />
              {t("reglages.apropos.maj.a_jour", { version: APP_VERSION })}
            </>
          )}
          {etat.kind === "unreachable" && <span className="text-muted-foreground">{t("reglages.apropos.maj.injoignable")}</span>}
          {etat.kind === "available" && (
            <>
              <span className="font-semibold text-foreground">
                {t("reglages.apropos.maj.disponible", { version: etat.update.version })}
              </span>
              <Button
                size="sm"
                icon={<Download aria-hidden="true" className="size-4" />}
                onClick={() => void telecharger(etat.update)}
                data-testid="apropos-telecharger"
              >
                {t("reglages.apropos.maj.telecharger")}
              </Button>
            </>
          )}
        </div>
      </div>
      {etat.kind === "available" && etat.update.notes && (
        <p className="whitespace-pre-line text-sm text-muted-foreground">{etat.update.notes}</p>
      )}
    </div>
  );
}

/** The about section: the program, its version and update check, and how it treats data. */
export function AProposSection() {
  const { t } = useTranslation();
  return (
    <div className="flex flex-col gap-6" data-testid="apropos">
      <Card className="flex flex-col gap-4">
        <div className="flex items-center gap-4">
          <BrandMark size={64} />
          <div className="flex flex-col gap-1">
            <h2 className="text-[1.5rem] font-bold text-primary">grelune</h2>
            <p className="text-muted-foreground">{t("reglages.apropos.tagline")}</p>
            <p className="text-sm text-muted-foreground" data-testid="apropos-version">
              {t("reglages.apropos.version", { version: APP_VERSION })}
            </p>
          </div>
        </div>
        <VerificationMiseAJour />
      </Card>

      <Card className="flex flex-col gap-2">
        <CardTitle>{t("reglages.apropos.what.title")}</CardTitle>
        <p className="leading-relaxed text-foreground">{t("reglages.apropos.what.body")}</p>
      </Card>

      <Card className="flex flex-col gap-3">
        <CardTitle className="flex items-center gap-2">
          <ShieldCheck aria-hidden="true" className="size-5 text-primary" />
          {t("reglages.apropos.data.title")}
        </CardTitle>
        <ul className="flex flex-col gap-2">
          {DONNEES.map((cle) => (
            <li key={cle} className="leading-relaxed">
              <strong>{t(`reglages.apropos.data.${cle}.label`)}</strong> {t(`reglages.apropos.data.${cle}.body`)}
            </li>
          ))}
        </ul>
      </Card>

      <Card className="flex flex-col gap-3">
        <CardTitle>{t("reglages.apropos.stack.title")}</CardTitle>
        <ul className="grid grid-cols-1 gap-2 text-sm sm:grid-cols-2">
          {PILE.map(([cle, texte]) => (
            <li key={cle}>
              <strong>{t(`reglages.apropos.stack.${cle}.label`)}</strong> {texte}
            </li>
          ))}
        </ul>
      </Card>

      <Card className="flex flex-col gap-3">
        <CardTitle className="flex items-center gap-2">
          <Heart aria-hidden="true" className="size-5 text-accent" />
          {t("reglages.apropos.credits.title")}
        </CardTitle>
        <p className="leading-relaxed text-foreground">{t("reglages.apropos.credits.body")}</p>
        <p className="text-sm">
          {CREDITS.map(([label, href], i) => (
            <Fragment key={href}>
              {i > 0 && " · "}
              <a
                href={href}
                target="_blank"
                rel="noopener noreferrer"
                className="inline-flex items-center gap-1 font-semibold text-primary hover:underline"
              >
                {label}
                <ExternalLink aria-hidden="true" className="size-3.5" />
              </a>
            </Fragment>
          ))}
        </p>
      </Card>
    </div>
  );
}

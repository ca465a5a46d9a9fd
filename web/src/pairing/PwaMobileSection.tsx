import { QrCode, RefreshCw, TriangleAlert } from "lucide-react";
import { useCallback, useEffect, useRef, useState } from "react";
import { useTranslation } from "react-i18next";
import { deviceKeySource } from "../cloud/deviceKey";
import { getOrCreateJournalKeyBase64 } from "../sync/journalKey";
import { Button } from "../ui/Button";
import { Card, CardDescription, CardHeader, CardTitle } from "../ui/Card";
import { QrCodeView } from "../ui/QrCodeView";
import { APP_NAME } from "../ui/version";
import {
  buildPairingPayload,
  createPairingChallenge,
  formatCountdown,
  pairingLink,
  PAIRING_VALIDITY_MINUTES,
  PAIRING_VALIDITY_MS,
  readOrCreatePairingIdentity,
  secondsLeft,
  type PairingChallenge,
} from "./pairing";

// The "appli mobile" section: a QR code of the pairing link beside its PIN, valid ten minutes.
// Nothing of a code outlives the section: the PIN lives only in this state.

type Etat =
  | { kind: "idle" }
  | { kind: "generating" }
  | { kind: "displayed"; challenge: PairingChallenge; deadline: number; left: number }
  | { kind: "expired" }
  | { kind: "error"; message: string };

export function PwaMobileSection() {
  const { t } = useTranslation();
  const [etat, setEtat] = useState<Etat>({ kind: "idle" });
  const vivant = useRef(true);

  useEffect(() => {
    vivant.current = true;
    return () => {
      vivant.current = false;
    };
  }, []);

  const generer = useCallback(async () => {
    setEtat({ kind: "generating" });
    try {
      const identite = readOrCreatePairingIdentity();
      const journalKey = await getOrCreateJournalKeyBase64(deviceKeySource);
      const challenge = await createPairingChallenge(buildPairingPayload(identite, { journalKey }));
      const deadline = Date.now() + PAIRING_VALIDITY_MS;
      if (vivant.current) setEtat({ kind: "displayed", challenge, deadline, left: secondsLeft(new Date(deadline).toISOString()) });
    } catch (error) {
      if (vivant.current) setEtat({ kind: "error", message: error instanceof Error ? error.message : String(error) });
    }
  }, []);

  const deadline = etat.kind === "displayed" ? etat.deadline : null;
  useEffect(() => {
    if (deadline === null) return;
    // Counted from the clock, so a window left in the background still expires on time.
    const timer = window.setInterval(() => {
      const left = secondsLeft(new Date(deadline).toISOString());
      setEtat((e) => (e.kind !== "displayed" || e.deadline !== deadline ? e : left === 0 ? { kind: "expired" } : { ...e, left }));
    }, 1000);
    return () => window.clearInterval(timer);
  }, [deadline]);

  return (
    <div className="space-y-6" data-testid="pwa-mobile-section">
      <div className="space-y-2">
        <h2 className="text-2xl font-bold text-foreground">{t("reglages.sync.pwa_title", { product: APP_NAME })}</h2>
        <p className="text-muted-foreground">{t("reglages.sync.pwa_description")}</p>
      </div>
      <Card>
        <CardHeader>
          <CardTitle>{t("reglages.sync.pwa_connect_device_title")}</CardTitle>
          <CardDescription>{t("reglages.sync.pwa_connect_device_description")}</CardDescription>
        </CardHeader>
        {etat.kind === "idle" && (
          <Button icon={<QrCode className="size-5" aria-hidden="true" />} onClick={generer} data-testid="pwa-generer">
            {t("reglages.sync.pwa_generate_qr_btn")}
          </Button>
        )}
        {etat.kind === "generating" && (
          <p className="text-muted-foreground" role="status" data-testid="pwa-generation">
            {t("reglages.sync.pwa_generating")}
          </p>
        )}
        {etat.kind === "error" && (
          <div role="alert" className="rounded-block bg-destructive/10 p-4 text-sm text-destructive" data-testid="pwa-erreur">
            <p className="font-semibold">{t("reglages.sync.pwa_error_title")}</p>
            <p>{etat.message}</p>
          </div>
        )}
        {etat.kind === "expired" && (
          <div
            role="alert"
            className="space-y-3 rounded-block border border-warning/50 bg-warning/10 p-4 text-sm text-foreground"
            data-testid="pwa-expire"
          >
            <p className="flex items-center gap-2 font-semibold">
              <TriangleAlert className="size-5 shrink-0 text-warning" aria-hidden="true" />
              {t("reglages.sync.pwa_qr_expired_title")}
            </p>
            <p>{t("reglages.sync.pwa_qr_expired_description", { n: PAIRING_VALIDITY_MINUTES })}</p>
            <Button onClick={generer} data-testid="pwa-nouveau-code">
              {t("reglages.sync.pwa_generate_new_code_btn")}
            </Button>
          </div>
        )}
        {etat.kind === "displayed" && <CodeAffiche etat={etat} onRefresh={generer} />}
      </Card>
    </div>
  );
}

function CodeAffiche({ etat, onRefresh }: { etat: Extract<Etat, { kind: "displayed" }>; onRefresh: () => void }) {
  const { t } = useTranslation();
  const lien = pairingLink(etat.challenge.qrData);
  const pin = etat.challenge.pin;
  return (
    <div className="space-y-4" data-testid="pwa-code">
      <div className="flex flex-wrap items-start gap-6">
        <div className="shrink-0 rounded-block bg-[#f5e6d3] p-2">
          <QrCodeView value={lien} size={224} />
        </div>
        <ol className="min-w-0 flex-1 list-decimal space-y-4 pl-5 text-sm text-foreground">
          <li>
            <p>{t("reglages.sync.pwa_step1")}</p>
            <p className="mt-1 break-all font-mono text-xs text-muted-foreground" data-testid="pwa-lien">
              {lien}
            </p>
          </li>
          <li>
            <p>{t("reglages.sync.pwa_step2")}</p>
            <p
              className="mt-2 font-mono text-4xl font-bold tracking-[0.4em] text-foreground"
              aria-label={t("reglages.sync.pwa_pin_aria", { pin: pin.split("").join(" ") })}
              data-testid="pwa-pin"
            >
              {pin}
            </p>
          </li>
          <li>
            <p>{t("reglages.sync.pwa_step3")}</p>
          </li>
        </ol>
      </div>
      <div className="flex flex-wrap items-center justify-between gap-3">
        <p className="text-sm text-muted-foreground" data-testid="pwa-compte-a-rebours">
          {t("reglages.sync.pwa_expires_prefix")}{" "}
          <span className="font-semibold tabular-nums text-foreground">{formatCountdown(etat.left)}</span>{" "}
          {t("reglages.sync.pwa_expires_suffix")}
        </p>
        <Button variant="secondary" size="sm" icon={<RefreshCw className="size-4" aria-hidden="true" />} onClick={onRefresh} data-testid="pwa-autre-code">
          {t("reglages.sync.pwa_refresh_btn")}
        </Button>
      </div>
    </div>
  );
}

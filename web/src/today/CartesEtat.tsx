import { CalendarDays, Coffee, HeartPulse } from "lucide-react";
import { useTranslation } from "../i18n";
import { BigButton, Button } from "../ui/Button";
import { Card } from "../ui/Card";
import { Spinner } from "../ui/Spinner";

// The cards of the screen's waiting and empty states.

export function CartePremiereFois({ onGenerate, generating }: { onGenerate: () => void; generating: boolean }) {
  const { t } = useTranslation();
  return (
    <Card data-testid="carte-premiere-fois" className="flex flex-col items-center gap-6 border-2 border-dashed text-center">
      <CalendarDays aria-hidden="true" className="size-10 text-accent" />
      <p className="max-w-xl text-lg">{t("aujourdhui.empty.first-run.body")}</p>
      <BigButton data-testid="generer-jour" loading={generating} onClick={onGenerate}>
        {t("aujourdhui.empty.first-run.cta")}
      </BigButton>
    </Card>
  );
}

export function CarteAucunEnfant() {
  const { t } = useTranslation();
  return (
    <Card data-testid="carte-aucun-enfant" className="flex items-center gap-4 border-2 border-dashed">
      <Coffee aria-hidden="true" className="size-8 shrink-0 text-accent" />
      <p>{t("aujourdhui.empty.no-child.body")}</p>
    </Card>
  );
}

export function CarteChargement() {
  const { t } = useTranslation();
  return (
    <Card data-testid="carte-chargement" className="flex flex-col items-center gap-4 py-12 text-center">
      <Spinner size="lg" className="text-primary" />
      <p className="text-muted-foreground">{t("aujourdhui.empty.loading")}</p>
    </Card>
  );
}

export function CarteErreur({ onRetry, message }: { onRetry: () => void; message?: string | null }) {
  const { t } = useTranslation();
  return (
    <Card
      data-testid="carte-erreur"
      role="alert"
      className="flex flex-col items-start gap-4 border-destructive bg-destructive/10"
    >
      <div className="flex items-start gap-3">
        <HeartPulse aria-hidden="true" className="mt-0.5 size-6 shrink-0 text-destructive" />
        <div className="flex flex-col gap-1">
          <p>{t("aujourdhui.empty.error.body")}</p>
          {message && <p className="text-xs text-muted-foreground">({message})</p>}
        </div>
      </div>
      <Button variant="secondary" onClick={onRetry}>
        {t("aujourdhui.empty.error.retry")}
      </Button>
    </Card>
  );
}

import { Sparkles } from "lucide-react";
import { useTranslation } from "react-i18next";
import { Card, CardDescription, CardTitle } from "../ui/Card";

/** What a page or a settings section shows until its subsystem joins. */
export function PlaceholderPage({ titleKey, heading = false }: { titleKey: string; heading?: boolean }) {
  const { t } = useTranslation();
  return (
    <div className="flex flex-col gap-6">
      {heading && <h1 className="text-3xl text-primary">{t(titleKey)}</h1>}
      <Card className="flex items-start gap-4">
        <Sparkles aria-hidden="true" className="mt-1 size-6 shrink-0 text-accent" />
        <div className="flex flex-col gap-1.5">
          <CardTitle>{heading ? t("reglages.placeholder.title") : t(titleKey)}</CardTitle>
          <CardDescription>{t("reglages.placeholder.body")}</CardDescription>
        </div>
      </Card>
    </div>
  );
}

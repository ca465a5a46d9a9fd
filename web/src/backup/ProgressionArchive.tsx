import { useTranslation } from "react-i18next";
import { toIntlLocale } from "../i18n";

/** How far an export or a restore has gone, as a percentage in the interface language. */
export function ProgressionArchive({ share, label, testId }: { share: number | null; label: string; testId: string }) {
  const { i18n } = useTranslation();
  if (share === null) return null;
  const percent = new Intl.NumberFormat(toIntlLocale(i18n.language), { style: "percent", maximumFractionDigits: 0 }).format(share);
  return (
    <p className="text-sm text-muted-foreground" role="status" aria-live="polite" data-testid={testId}>
      {label} {percent}
    </p>
  );
}

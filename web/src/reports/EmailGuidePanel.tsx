import { KeyRound, Mail } from "lucide-react";
import { useTranslation } from "react-i18next";
import type { SmtpPreset } from "./emailRapport";

// How to set up the chosen provider: where the server fields are for a custom account, the
// application password's steps for providers that require one, reassurance for the others.

export function EmailGuidePanel({ preset }: { preset: SmtpPreset }) {
  const { t, i18n } = useTranslation();
  const provider = preset.label;

  if (preset.id === "custom") {
    return <p className="text-sm text-muted-foreground" data-testid="email-guide">{t("reglages.email.guide_custom")}</p>;
  }

  if (preset.needsAppPassword) {
    const url = preset.appPasswordUrl ?? "";
    return (
      <div className="flex flex-col gap-2 rounded-block border-2 border-accent/50 bg-accent/10 p-4 text-sm" data-testid="email-guide">
        <p className="flex items-center gap-2 font-semibold text-foreground">
          <KeyRound className="size-4 text-primary" aria-hidden="true" />
          {t("reglages.email.guide_app_password_title", { provider })}
        </p>
        <p>{t("reglages.email.guide_app_password_intro", { provider })}</p>
        <ol className="ml-5 flex list-decimal flex-col gap-1">
          <li>{t("reglages.email.guide_app_password_step1", { provider })}</li>
          <li>
            {t("reglages.email.guide_app_password_step2")}{" "}
            <a href={url} target="_blank" rel="noreferrer" className="font-semibold text-primary underline">
              {url.replace(/^https?:\/\//, "")}
            </a>
            {i18n.language.startsWith("fr") ? "\u00a0;" : ";"}
          </li>
          <li>{t("reglages.email.guide_app_password_step3", { provider })}</li>
          <li>{t("reglages.email.guide_app_password_step4")}</li>
        </ol>
      </div>
    );
  }

  return (
    <div className="flex flex-col gap-1 rounded-block border border-border bg-muted/40 p-4 text-sm" data-testid="email-guide">
      <p className="flex items-center gap-2 font-semibold text-foreground">
        <Mail className="size-4 text-primary" aria-hidden="true" />
        {t("reglages.email.guide_simple_title", { provider })}
      </p>
      <p>
        {t("reglages.email.guide_simple_intro", { provider })} <strong>{t("reglages.email.guide_simple_strong")}</strong>{" "}
        {t("reglages.email.guide_simple_suffix")}
      </p>
    </div>
  );
}

import { useId } from "react";
import { useTranslation } from "../i18n";
import { Button } from "../ui/Button";
import { useFeteQuestion } from "./useFeteQuestion";

/** The question about a coming optional festive day; nothing when there is none. */
export function FeteQuestionCard() {
  const { t } = useTranslation();
  const { repere, nom, repondre, reporter } = useFeteQuestion();
  const titreId = useId();
  if (!repere || !nom) return null;
  return (
    <section
      aria-labelledby={titreId}
      data-testid="fete-question"
      data-repere={repere.id}
      className="no-print flex flex-wrap items-center justify-between gap-4 rounded-block border border-border bg-card p-4 shadow-soft"
    >
      <div className="flex flex-col gap-1">
        <h2 id={titreId} className="text-lg font-bold">
          {t("calendrier.question.titre", { fete: nom })}
        </h2>
        <p className="text-sm text-muted-foreground">{t("calendrier.question.explication")}</p>
      </div>
      <div className="flex flex-wrap gap-2">
        <Button size="sm" onClick={() => void repondre("oui")}>
          {t("calendrier.question.oui")}
        </Button>
        <Button size="sm" variant="secondary" onClick={() => void repondre("non")}>
          {t("calendrier.question.non")}
        </Button>
        <Button size="sm" variant="ghost" onClick={() => void reporter()}>
          {t("calendrier.question.plus_tard")}
        </Button>
      </div>
    </section>
  );
}

import { ArrowLeft, ArrowRight, CircleCheck, Info, TriangleAlert } from "lucide-react";
import { useTranslation } from "react-i18next";
import { Link, useNavigate, useParams } from "react-router";
import { Button } from "../ui/Button";
import { cn } from "../ui/cn";
import { articlesAide, categoriesAide } from "./contenu";
import type { BlocAide } from "./types";

const TONS = {
  warn: { boite: "border-warning/40 bg-warning/15", icone: "text-warning", Icone: TriangleAlert },
  ok: { boite: "border-success/40 bg-success/10", icone: "text-success", Icone: CircleCheck },
  info: { boite: "border-primary/40 bg-primary/10", icone: "text-primary", Icone: Info },
};

function Bloc({ bloc }: { bloc: BlocAide }) {
  switch (bloc.type) {
    case "p":
      return <p className="text-base leading-relaxed text-foreground">{bloc.text}</p>;
    case "ul":
    case "ol": {
      const Liste = bloc.type;
      return (
        <Liste className={cn("flex flex-col gap-1.5 pl-6 leading-relaxed", bloc.type === "ul" ? "list-disc" : "list-decimal")}>
          {bloc.items.map((item, i) => (
            <li key={i}>{item}</li>
          ))}
        </Liste>
      );
    }
    case "callout": {
      const ton = TONS[bloc.tone] ?? TONS.info;
      return (
        <div className={cn("flex items-start gap-3 rounded-2xl border p-4 text-sm", ton.boite)} data-tone={bloc.tone}>
          <ton.Icone aria-hidden="true" className={cn("mt-0.5 size-5 shrink-0", ton.icone)} />
          <p className="leading-relaxed text-foreground">{bloc.text}</p>
        </div>
      );
    }
  }
}

/** One article; an unknown id shows a short message and the way back. */
export function AideArticlePage() {
  const { t, i18n } = useTranslation();
  const navigate = useNavigate();
  const { articleId } = useParams();
  const article = articlesAide(i18n.language).find((a) => a.id === articleId);

  if (!article) {
    return (
      <div className="flex flex-col items-start gap-4" data-testid="aide-introuvable">
        <p className="text-foreground">{t("aide.article.not-found")}</p>
        <Button variant="ghost" onClick={() => navigate("/aide")}>
          {t("aide.article.back")}
        </Button>
      </div>
    );
  }
  const categorie = categoriesAide(i18n.language).find((c) => c.id === article.categorie);

  return (
    <article className="mx-auto flex w-full max-w-[48rem] flex-col gap-5" data-testid={`aide-article-${article.id}`}>
      <Link to="/aide" className="inline-flex items-center gap-1.5 self-start text-sm font-semibold text-primary hover:underline">
        <ArrowLeft aria-hidden="true" className="size-4" />
        {t("aide.page.title")}
      </Link>
      {categorie && (
        <p className="text-xs uppercase tracking-widest text-muted-foreground">
          {categorie.emoji} {categorie.label}
        </p>
      )}
      <h1 className="text-[1.875rem] font-bold leading-tight text-primary">{article.title}</h1>
      {article.blocs.map((bloc, i) => (
        <Bloc key={i} bloc={bloc} />
      ))}
      {article.related.length > 0 && (
        <nav className="mt-2 flex flex-col gap-3 border-t border-border pt-5" data-testid="aide-liens">
          <h2 className="text-xs uppercase tracking-widest text-muted-foreground">{t("aide.article.related")}</h2>
          <div className="flex flex-wrap gap-3">
            {article.related.map((lien) => (
              <Link
                key={lien.to + lien.label}
                to={lien.to}
                className="inline-flex items-center gap-2 rounded-2xl border-2 border-primary px-4 py-2 font-semibold text-primary hover:bg-primary/5 focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring"
              >
                {lien.label}
                <ArrowRight aria-hidden="true" className="size-4" />
              </Link>
            ))}
          </div>
        </nav>
      )}
    </article>
  );
}

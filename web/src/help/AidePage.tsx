import { Search } from "lucide-react";
import { useMemo, useState } from "react";
import { useTranslation } from "react-i18next";
import { Card } from "../ui/Card";
import { Input } from "../ui/Input";
import { GrilleArticles } from "./ArticleAideCard";
import { articlesAide, categoriesAide } from "./contenu";
import { searchAide } from "./recherche";

/** The help index: a search field, then the articles by category or the search's results. */
export function AidePage() {
  const { t, i18n } = useTranslation();
  const [query, setQuery] = useState("");
  const articles = articlesAide(i18n.language);
  const categories = categoriesAide(i18n.language);
  const active = query.trim() !== "";
  const resultats = useMemo(() => (active ? searchAide(query, articles) : []), [active, query, articles]);

  return (
    <div className="flex flex-col gap-8">
      <header className="flex flex-col gap-3">
        <h1 className="text-[1.875rem] font-bold text-primary">{t("aide.page.title")}</h1>
        <p className="text-muted-foreground">{t("aide.page.subtitle")}</p>
        <div className="max-w-[36rem]">
          <Input
            type="search"
            value={query}
            onChange={(e) => setQuery(e.target.value)}
            placeholder={t("aide.search.placeholder")}
            aria-label={t("aide.search.placeholder")}
            icon={<Search aria-hidden="true" className="size-5" />}
            data-testid="aide-recherche"
          />
        </div>
      </header>

      {active && resultats.length > 0 && (
        <section className="flex flex-col gap-4">
          <p className="text-sm text-muted-foreground" data-testid="aide-nombre">
            {t("aide.search.results-count", { count: resultats.length })}
          </p>
          <GrilleArticles articles={resultats} />
        </section>
      )}

      {active && resultats.length === 0 && (
        <Card className="flex flex-col items-center gap-2 text-center" data-testid="aide-aucun">
          <p className="font-semibold text-foreground">{t("aide.search.empty")}</p>
          <p className="text-sm text-muted-foreground">{t("aide.search.empty.hint")}</p>
        </Card>
      )}

      {!active &&
        categories.map((categorie) => {
          const siens = articles.filter((a) => a.categorie === categorie.id);
          if (siens.length === 0) return null;
          return (
            <section key={categorie.id} className="flex flex-col gap-4" data-testid={`aide-categorie-${categorie.id}`}>
              <h2 className="flex items-center gap-2 text-xl font-semibold text-foreground">
                <span aria-hidden="true">{categorie.emoji}</span>
                {categorie.label}
              </h2>
              <GrilleArticles articles={siens} />
            </section>
          );
        })}
    </div>
  );
}

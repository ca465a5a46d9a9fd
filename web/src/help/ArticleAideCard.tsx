import { ArrowRight } from "lucide-react";
import { useTranslation } from "react-i18next";
import { Link } from "react-router";
import type { ArticleAide } from "./types";

/** An article in a list: the whole card leads to the article. */
export function ArticleAideCard({ article }: { article: ArticleAide }) {
  const { t } = useTranslation();
  return (
    <Link
      to={`/aide/${article.id}`}
      data-testid={`aide-carte-${article.id}`}
      className="flex flex-col gap-2 rounded-2xl border border-border bg-card p-5 text-card-foreground transition-shadow hover:shadow-soft focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring focus-visible:ring-offset-2"
    >
      <h3 className="font-semibold text-foreground">{article.title}</h3>
      <p className="text-sm text-muted-foreground">{article.excerpt}</p>
      <span className="mt-auto inline-flex items-center gap-1 pt-1 text-sm font-semibold text-primary">
        {t("aide.article.read")}
        <ArrowRight aria-hidden="true" className="size-4" />
      </span>
    </Link>
  );
}

export function GrilleArticles({ articles }: { articles: readonly ArticleAide[] }) {
  return (
    <div className="grid grid-cols-1 gap-4 md:grid-cols-2">
      {articles.map((article) => (
        <ArticleAideCard key={article.id} article={article} />
      ))}
    </div>
  );
}

import { Link, useLocation } from "react-router";
import { useTranslation } from "react-i18next";
import { useNouveautes } from "../data/nouveautes";
import { cn } from "../ui/cn";
import { isNavActive, NAV_ITEMS } from "./nav";

export function MainNav({ onNavigate }: { onNavigate?: () => void }) {
  const { t } = useTranslation();
  const { pathname } = useLocation();
  const { enCours } = useNouveautes();
  return (
    <nav aria-label={t("nav.aria.mainNavigation")} className="flex flex-col gap-1">
      {NAV_ITEMS.map((item) => {
        const active = isNavActive(pathname, item.to);
        const Icon = item.icon;
        return (
          <Link
            key={item.to}
            to={item.to}
            onClick={onNavigate}
            aria-current={active ? "page" : undefined}
            className={cn(
              "relative flex h-14 items-center gap-3 rounded-button px-4 text-base transition-colors",
              "focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring",
              active
                ? "bg-primary font-semibold text-white before:absolute before:inset-y-2 before:left-0 before:w-1 before:rounded-full before:bg-accent"
                : "text-muted-foreground hover:bg-[#F0F4F8] hover:text-foreground",
            )}
          >
            <Icon aria-hidden="true" className="size-6 shrink-0" />
            <span className="flex-1 whitespace-nowrap">{t(item.labelKey)}</span>
            {item.nouveaute && enCours && !active && (
              <span className="rounded-full bg-accent px-2 py-0.5 text-xs font-semibold text-accent-foreground">
                {t("nav.menu.nouveau")}
              </span>
            )}
          </Link>
        );
      })}
    </nav>
  );
}

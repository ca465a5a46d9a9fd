import { NavLink, Outlet } from "react-router";
import { useTranslation } from "react-i18next";
import { cn } from "../ui/cn";
import { REGLAGES_NAV } from "./nav";

export function ReglagesLayout() {
  const { t } = useTranslation();
  return (
    <div className="flex flex-col gap-6">
      <h1 className="text-3xl font-bold text-primary">{t("reglages.layout.title")}</h1>
      <div className="flex flex-col gap-6 md:flex-row md:items-start md:gap-8">
        <nav aria-label={t("reglages.layout.nav.aria")} className="flex flex-col gap-1 md:sticky md:top-8 md:w-[220px] md:shrink-0">
          {REGLAGES_NAV.map((item) => (
            <NavLink
              key={item.to}
              to={item.to}
              className={({ isActive }) =>
                cn(
                  "relative flex h-12 items-center rounded-button px-4 text-sm transition-colors",
                  "focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring",
                  isActive
                    ? "bg-primary/10 font-semibold text-primary before:absolute before:inset-y-2 before:left-0 before:w-1 before:rounded-full before:bg-accent"
                    : "text-muted-foreground hover:bg-muted hover:text-foreground",
                )
              }
            >
              {t(item.labelKey)}
            </NavLink>
          ))}
        </nav>
        <section className="min-w-0 flex-1">
          <Outlet />
        </section>
      </div>
    </div>
  );
}

import { Suspense } from "react";
import { Outlet } from "react-router";
import { useTranslation } from "react-i18next";
import { BrandMark } from "../ui/BrandMark";
import { useDayPalette, useSaisonPalette } from "../ui/palette";
import { Spinner } from "../ui/Spinner";
import { APP_VERSION } from "../ui/version";
import { BrandBlock } from "./BrandBlock";
import { MainNav } from "./MainNav";
import { MobileNavDrawer } from "./MobileNavDrawer";

function Sidebar() {
  const { t } = useTranslation();
  return (
    <aside
      aria-label={t("nav.aria.mainMenu")}
      className="app-sidebar fixed inset-y-0 left-0 z-30 hidden w-60 flex-col gap-8 border-r border-border bg-card px-3 py-6 md:flex"
    >
      <BrandBlock />
      <MainNav />
      <p className="mt-auto px-2 text-xs text-muted-foreground">{t("nav.version", { version: APP_VERSION })}</p>
    </aside>
  );
}

function NarrowHeader() {
  return (
    <header className="no-print sticky top-0 z-30 flex h-16 items-center gap-3 border-b border-border bg-card px-3 md:hidden">
      <MobileNavDrawer />
      <BrandMark size={32} />
      <span className="heading text-xl font-extrabold text-accent">grelune</span>
    </header>
  );
}

export function AppLayout() {
  useSaisonPalette(useDayPalette());
  return (
    <div className="min-h-screen">
      <Sidebar />
      <NarrowHeader />
      <main className="app-main p-8 md:ml-60">
        <Suspense
          fallback={
            <div className="flex justify-center py-16">
              <Spinner size="lg" />
            </div>
          }
        >
          <Outlet />
        </Suspense>
      </main>
    </div>
  );
}

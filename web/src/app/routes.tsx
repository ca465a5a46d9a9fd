import type { ComponentType, ReactNode } from "react";
import { Navigate, type RouteObject } from "react-router";
import { AppLayout } from "./AppLayout";
import { afterFirstScreen } from "./boot";
import { quandInactif } from "./inactif";
import { NAV_ITEMS, REGLAGES_NAV } from "./nav";
import { PlaceholderPage } from "./PlaceholderPage";
import { lazyScreen, preloadScreens } from "./lazyScreen";
import { screenFor, sectionFor, type ScreenId } from "./registry";

const PAGES: readonly { path: string; id: ScreenId; titleKey: string }[] = [
  { path: "/", id: "aujourdhui", titleKey: "nav.menu.today" },
  { path: "/planning", id: "planning", titleKey: "nav.menu.planning" },
  { path: "/enfants", id: "enfants", titleKey: "nav.menu.children" },
  { path: "/enfants/:id", id: "enfant-detail", titleKey: "nav.menu.children" },
  { path: "/materiel", id: "materiel", titleKey: "nav.menu.materiel" },
  { path: "/fiches", id: "fiches", titleKey: "nav.menu.fiches" },
  { path: "/aide", id: "aide", titleKey: "nav.menu.help" },
  { path: "/aide/:articleId", id: "aide-article", titleKey: "nav.menu.help" },
];

// The settings' frame loads with the first section shown, like the sections themselves; the
// page of an unknown address when it is shown.
const ReglagesLayout = lazyScreen(() => import("./ReglagesLayout").then((m) => m.ReglagesLayout));
const NotFoundPage = lazyScreen(() => import("./NotFoundPage").then((m) => m.NotFoundPage));

/**
 * Once the first screen has drawn, loads the code of the menu's screens (and of the settings'
 * first section) while the page is idle, so that their first opening shows no spinner.
 */
export async function preloadMenuScreens(): Promise<void> {
  await afterFirstScreen();
  const pages = NAV_ITEMS.flatMap((item) => PAGES.filter((page) => page.path === item.to).map((page) => screenFor(page.id)));
  preloadScreens([...pages, ReglagesLayout, sectionFor(REGLAGES_NAV[0]!.to)], (work) => quandInactif(work));
}

function element(Screen: ComponentType | undefined, fallback: ReactNode) {
  return Screen ? <Screen /> : fallback;
}

/** Every route of the program, inside the layout; built once the subsystems have registered. */
export function buildRoutes(): RouteObject[] {
  return [
    {
      element: <AppLayout />,
      children: [
        ...PAGES.map((page) => ({
          path: page.path,
          element: element(screenFor(page.id), <PlaceholderPage titleKey={page.titleKey} heading />),
        })),
        {
          path: "/reglages",
          element: <ReglagesLayout />,
          children: [
            { index: true, element: <Navigate to="profil" replace /> },
            ...REGLAGES_NAV.map((section) => ({
              path: section.to,
              element: element(sectionFor(section.to), <PlaceholderPage titleKey={section.labelKey} />),
            })),
          ],
        },
        { path: "*", element: <NotFoundPage /> },
      ],
    },
  ];
}

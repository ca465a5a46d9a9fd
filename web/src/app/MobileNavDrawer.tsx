import { Menu } from "lucide-react";
import { lazy, Suspense, useRef, useState } from "react";
import { useTranslation } from "react-i18next";

export const ICON_BUTTON =
  "inline-flex size-11 cursor-pointer items-center justify-center rounded-button text-primary hover:bg-muted " +
  "focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring";

// The drawer and its dialog layer are fetched when the menu is first opened.
const MobileNavPanel = lazy(() => import("./MobileNavPanel").then((m) => ({ default: m.MobileNavPanel })));

/** The narrow window's menu: a button opening a drawer from the left holding the navigation. */
export function MobileNavDrawer() {
  const { t } = useTranslation();
  const [open, setOpen] = useState(false);
  const [ouvertUneFois, setOuvertUneFois] = useState(false);
  const bouton = useRef<HTMLButtonElement>(null);
  return (
    <>
      <button
        ref={bouton}
        type="button"
        className={ICON_BUTTON}
        aria-label={t("nav.aria.openMenu")}
        aria-haspopup="dialog"
        aria-expanded={open}
        onClick={() => {
          setOuvertUneFois(true);
          setOpen(true);
        }}
      >
        <Menu aria-hidden="true" className="size-6" />
      </button>
      {ouvertUneFois && (
        <Suspense fallback={null}>
          <MobileNavPanel open={open} onOpenChange={setOpen} retour={bouton} />
        </Suspense>
      )}
    </>
  );
}

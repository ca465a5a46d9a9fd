import * as Dialog from "@radix-ui/react-dialog";
import { X } from "lucide-react";
import type { RefObject } from "react";
import { useTranslation } from "react-i18next";
import { cn } from "../ui/cn";
import { BrandBlock } from "./BrandBlock";
import { MainNav } from "./MainNav";

import { ICON_BUTTON } from "./MobileNavDrawer";

/** The drawer from the left holding the navigation, fetched when the menu is first opened. */
export function MobileNavPanel({ open, onOpenChange, retour }: { open: boolean; onOpenChange: (open: boolean) => void; retour: RefObject<HTMLButtonElement | null> }) {
  const { t } = useTranslation();
  return (
    <Dialog.Root open={open} onOpenChange={onOpenChange}>
      <Dialog.Portal>
        <Dialog.Overlay
          className="fixed inset-0 z-40 bg-foreground/40 backdrop-blur-sm data-[state=closed]:animate-fade-out data-[state=open]:animate-fade-in"
        />
        <Dialog.Content
          aria-describedby={undefined}
          onCloseAutoFocus={(event) => {
            event.preventDefault();
            retour.current?.focus();
          }}
          className={cn(
            "fixed inset-y-0 left-0 z-50 flex w-72 flex-col gap-6 bg-card p-4 shadow-lift focus:outline-none",
            "data-[state=open]:animate-slide-in-left data-[state=closed]:animate-slide-out-left",
          )}
        >
          <Dialog.Title className="sr-only">{t("nav.aria.mainMenu")}</Dialog.Title>
          <div className="flex items-start justify-between">
            <BrandBlock />
            <Dialog.Close className={ICON_BUTTON} aria-label={t("nav.aria.closeMenu")}>
              <X aria-hidden="true" className="size-6" />
            </Dialog.Close>
          </div>
          <MainNav onNavigate={() => onOpenChange(false)} />
        </Dialog.Content>
      </Dialog.Portal>
    </Dialog.Root>
  );
}

import * as Dialog from "@radix-ui/react-dialog";
import { Menu, X } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { cn } from "../ui/cn";
import { BrandBlock } from "./BrandBlock";
import { MainNav } from "./MainNav";

const ICON_BUTTON =
  "inline-flex size-11 cursor-pointer items-center justify-center rounded-button text-primary hover:bg-muted " +
  "focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring";

/** The narrow window's menu: a drawer from the left holding the navigation. */
export function MobileNavDrawer() {
  const { t } = useTranslation();
  const [open, setOpen] = useState(false);
  return (
    <Dialog.Root open={open} onOpenChange={setOpen}>
      <Dialog.Trigger className={ICON_BUTTON} aria-label={t("nav.aria.openMenu")}>
        <Menu aria-hidden="true" className="size-6" />
      </Dialog.Trigger>
      <Dialog.Portal>
        <Dialog.Overlay
          className="fixed inset-0 z-40 bg-foreground/40 backdrop-blur-sm data-[state=closed]:animate-fade-out data-[state=open]:animate-fade-in"
        />
        <Dialog.Content
          aria-describedby={undefined}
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
          <MainNav onNavigate={() => setOpen(false)} />
        </Dialog.Content>
      </Dialog.Portal>
    </Dialog.Root>
  );
}

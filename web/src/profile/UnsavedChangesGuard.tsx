import { useEffect } from "react";
import { useTranslation } from "react-i18next";
import { useBlocker } from "react-router";
import { ConfirmDialog } from "../ui/ConfirmDialog";

// While a form holds unsaved changes: closing or reloading the window asks the web view's
// own confirmation, and a navigation to another path of the application waits for ours.

function useBeforeUnload(active: boolean) {
  useEffect(() => {
    if (!active) return;
    const ask = (event: BeforeUnloadEvent) => {
      event.preventDefault();
      event.returnValue = "";
    };
    window.addEventListener("beforeunload", ask);
    return () => window.removeEventListener("beforeunload", ask);
  }, [active]);
}

export function UnsavedChangesGuard({ active }: { active: boolean }) {
  const { t } = useTranslation();
  useBeforeUnload(active);
  const blocker = useBlocker(
    ({ currentLocation, nextLocation }) => active && currentLocation.pathname !== nextLocation.pathname,
  );
  return (
    <ConfirmDialog
      open={blocker.state === "blocked"}
      onOpenChange={(open) => {
        if (!open && blocker.state === "blocked") blocker.reset();
      }}
      tone="danger"
      title={t("reglages.profil.blocker.title")}
      description={t("reglages.profil.blocker.description")}
      confirmLabel={t("reglages.profil.blocker.confirm")}
      cancelLabel={t("reglages.profil.blocker.cancel")}
      onConfirm={() => {
        if (blocker.state === "blocked") blocker.proceed();
      }}
    />
  );
}

import { ArchiveRestore, HardDriveDownload } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import type { TFunction } from "i18next";
import { Button } from "../ui/Button";
import { Card, CardDescription, CardFooter, CardHeader, CardTitle } from "../ui/Card";
import { ConfirmDialog } from "../ui/ConfirmDialog";
import { toast } from "../ui/toast";
import { CarteExport } from "./CarteExport";
import { backupFileName, BackupError, pickBackupZip, restoreBackupZip } from "./archive";
import { ProgressionArchive } from "./ProgressionArchive";

export const RELOAD_DELAY_MS = 800;

/** A refusal in the user's words; any other failure with its own message. */
function restoreMessage(t: TFunction, error: unknown): string {
  if (error instanceof BackupError) return t(`reglages.sauvegarde.restore.refused.${error.code}`);
  return error instanceof Error ? error.message : String(error);
}

export function SauvegardeSection() {
  const { t } = useTranslation();
  const [restoring, setRestoring] = useState(false);
  const [confirmOpen, setConfirmOpen] = useState(false);
  const [archive, setArchive] = useState<string | null>(null);
  const [share, setShare] = useState<number | null>(null);

  async function choisir() {
    try {
      const path = await pickBackupZip();
      if (!path) return;
      setArchive(path);
      setConfirmOpen(true);
    } catch (error) {
      console.error("[SauvegardeSection] pick restore failed:", error);
      toast.error(t("reglages.sauvegarde.restore.read_error"));
    }
  }

  async function restaurer() {
    if (!archive) return;
    setRestoring(true);
    try {
      await restoreBackupZip(archive, setShare);
      toast.success(t("reglages.sauvegarde.restore.success"));
      setArchive(null);
      window.setTimeout(() => window.location.reload(), RELOAD_DELAY_MS);
    } catch (error) {
      console.error("[SauvegardeSection] restore failed:", error);
      toast.error(t("reglages.sauvegarde.restore.error", { msg: restoreMessage(t, error) }), {
        description: t("reglages.sauvegarde.restore.unchanged"),
      });
    } finally {
      setRestoring(false);
      setConfirmOpen(false);
      setShare(null);
    }
  }

  return (
    <div className="flex flex-col gap-6">
      <Card>
        <CardHeader>
          <CardTitle className="flex items-center gap-2">
            <HardDriveDownload aria-hidden className="size-6 text-primary" />
            {t("reglages.sauvegarde.title")}
          </CardTitle>
          <CardDescription>{t("reglages.sauvegarde.description")}</CardDescription>
        </CardHeader>
      </Card>
      <CarteExport
        title={t("reglages.sauvegarde.export_title")}
        description={t("reglages.sauvegarde.export_description", { filename: backupFileName() })}
        buttonLabel={t("reglages.sauvegarde.export_btn")}
        success={t("reglages.sauvegarde.export.success")}
        failure={(error) => t("reglages.sauvegarde.export.error", { msg: error instanceof Error ? error.message : String(error) })}
        logPrefix="[SauvegardeSection] export failed:"
        testId="sauvegarde-export"
        progressLabel={t("reglages.sauvegarde.export.progress")}
      />
      <Card>
        <CardHeader>
          <CardTitle>{t("reglages.sauvegarde.restore_title")}</CardTitle>
          <CardDescription>{t("reglages.sauvegarde.restore_description")}</CardDescription>
        </CardHeader>
        <CardFooter className="flex-wrap gap-4">
          <Button
            variant="secondary"
            icon={<ArchiveRestore aria-hidden className="size-5" />}
            loading={restoring}
            onClick={() => void choisir()}
            data-testid="sauvegarde-restore"
          >
            {t("reglages.sauvegarde.restore_btn")}
          </Button>
          <ProgressionArchive
            share={restoring ? share : null}
            label={t("reglages.sauvegarde.restore.progress")}
            testId="sauvegarde-restore-progress"
          />
        </CardFooter>
      </Card>
      <ConfirmDialog
        open={confirmOpen}
        onOpenChange={(open) => {
          if (restoring) return;
          setConfirmOpen(open);
          if (!open) setArchive(null);
        }}
        tone="danger"
        title={t("reglages.sauvegarde.confirm_restore_title")}
        description={t("reglages.sauvegarde.confirm_restore_description")}
        confirmLabel={t("reglages.sauvegarde.confirm_restore_confirm")}
        cancelLabel={t("reglages.common.cancel")}
        loading={restoring}
        onConfirm={restaurer}
      />
    </div>
  );
}

import { useEffect, useState } from "react";
import { useTranslation } from "react-i18next";
import { Button } from "../ui/Button";
import { DEFAULT_DATA_FOLDER, resolveDataFolder } from "./dataFolder";

/** The host's load answers this when SQLite's check of the database file fails. */
export const DAMAGED_DATABASE_PREFIX = "database file damaged: ";

export function isDamagedDatabase(error: string): boolean {
  return error.includes(DAMAGED_DATABASE_PREFIX);
}

export function BootErrorScreen({ error, onRetry }: { error: string; onRetry: () => void }) {
  const { t } = useTranslation();
  const [folder, setFolder] = useState(DEFAULT_DATA_FOLDER);
  useEffect(() => {
    let alive = true;
    void resolveDataFolder().then((path) => {
      if (alive) setFolder(path);
    });
    return () => {
      alive = false;
    };
  }, []);
  const damaged = isDamagedDatabase(error);
  const folderStep = (
    <li>
      {t("common.boot-error.step2")} <code className="rounded bg-card px-1.5 py-0.5 text-sm">{folder}</code>
    </li>
  );
  return (
    <div className="flex min-h-screen items-center justify-center p-6">
      <div
        role="alert"
        className="flex w-full max-w-[42rem] flex-col gap-4 rounded-block border border-destructive/40 bg-destructive/5 p-8"
      >
        <h1 className="text-2xl text-destructive">{t("common.boot-error.title")}</h1>
        <p>{t("common.boot-error.description")}</p>
        <pre className="max-h-60 overflow-auto rounded-button bg-card p-4 text-sm whitespace-pre-wrap break-words">
          {error}
        </pre>
        {damaged ? (
          <>
            <p className="font-semibold">{t("common.boot-error.damaged-title")}</p>
            <ol className="list-decimal space-y-1 pl-6">
              <li>{t("common.boot-error.step1")}</li>
              {folderStep}
              <li>{t("common.boot-error.damaged-step3")}</li>
              <li>{t("common.boot-error.damaged-step4")}</li>
              <li>{t("common.boot-error.damaged-step5")}</li>
            </ol>
          </>
        ) : (
          <>
            <p className="font-semibold">{t("common.boot-error.quick-fix-title")}</p>
            <ol className="list-decimal space-y-1 pl-6">
              <li>{t("common.boot-error.step1")}</li>
              {folderStep}
              <li>{t("common.boot-error.step3")}</li>
              <li>{t("common.boot-error.step4")}</li>
            </ol>
          </>
        )}
        <div>
          <Button onClick={onRetry}>{t("common.boot-error.retry")}</Button>
        </div>
      </div>
    </div>
  );
}

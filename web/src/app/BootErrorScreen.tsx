import { useEffect, useState } from "react";
import { useTranslation } from "react-i18next";
import { Button } from "../ui/Button";
import { DEFAULT_DATA_FOLDER, resolveDataFolder } from "./dataFolder";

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
        <p className="font-semibold">{t("common.boot-error.quick-fix-title")}</p>
        <ol className="list-decimal space-y-1 pl-6">
          <li>{t("common.boot-error.step1")}</li>
          <li>
            {t("common.boot-error.step2")} <code className="rounded bg-card px-1.5 py-0.5 text-sm">{folder}</code>
          </li>
          <li>{t("common.boot-error.step3")}</li>
          <li>{t("common.boot-error.step4")}</li>
        </ol>
        <div>
          <Button onClick={onRetry}>{t("common.boot-error.retry")}</Button>
        </div>
      </div>
    </div>
  );
}

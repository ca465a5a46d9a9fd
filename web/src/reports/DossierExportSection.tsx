import { FolderOpen, TriangleAlert } from "lucide-react";
import { useEffect, useState } from "react";
import { useTranslation } from "react-i18next";
import { invoke } from "../app/bridge";
import { Button } from "../ui/Button";
import { Card, CardDescription, CardFooter, CardHeader, CardTitle } from "../ui/Card";
import { toast } from "../ui/toast";
import { ensureDir, exportPathExists, getExportRoot, setExportRoot } from "./dossierExport";

// The export folder: where report PDFs are written. Choosing it through the folder dialog is
// also what grants the page the right to write there, and the host keeps that grant.

const EXEMPLE = ["├── plannings/", "├── 1-Léa/", "│   └── compte-rendu-jour-2026-05-01.pdf", "└── 2-Tom/"];

export function DossierExportSection() {
  const { t } = useTranslation();
  const [dossier, setDossier] = useState<string | null>(null);
  const [accessible, setAccessible] = useState(true);
  const [action, setAction] = useState<"pick" | "reveal" | null>(null);

  useEffect(() => {
    let vivant = true;
    (async () => {
      const racine = await getExportRoot();
      if (!vivant) return;
      setDossier(racine);
      const existe = await exportPathExists(racine);
      if (vivant) setAccessible(existe);
    })().catch((error: unknown) => {
      console.error("[DossierExportSection] load failed:", error);
      if (vivant) setDossier("");
    });
    return () => {
      vivant = false;
    };
  }, []);

  if (dossier === null) return <p className="text-muted-foreground">{t("reglages.dossier_export.loading")}</p>;

  async function choisir() {
    setAction("pick");
    try {
      const choisi = await invoke<string | string[] | null>("plugin:dialog|open", {
        title: t("reglages.dossier_export.pick_dir_title"),
        directory: true,
        multiple: false,
        recursive: true,
        defaultPath: dossier || undefined,
      });
      const chemin = Array.isArray(choisi) ? choisi[0] : choisi;
      if (!chemin) return;
      await setExportRoot(chemin);
      setDossier(chemin);
      setAccessible(await exportPathExists(chemin));
      toast.success(t("reglages.dossier_export.pick_dir_success"));
    } catch (error) {
      console.error("[DossierExportSection] pick dir failed:", error);
      toast.error(t("reglages.dossier_export.pick_dir_error"));
    } finally {
      setAction(null);
    }
  }

  async function ouvrir() {
    if (!dossier) return;
    setAction("reveal");
    try {
      await ensureDir(dossier);
      setAccessible(true);
      await invoke("plugin:opener|open_path", { path: dossier });
    } catch (error) {
      console.error("[DossierExportSection] reveal dir failed:", error);
      toast.error(t("reglages.dossier_export.reveal_dir_error"));
    } finally {
      setAction(null);
    }
  }

  return (
    <Card>
      <CardHeader>
        <CardTitle>{t("reglages.dossier_export.folder_title")}</CardTitle>
        <CardDescription>{t("reglages.dossier_export.folder_description")}</CardDescription>
      </CardHeader>
      <pre
        className="overflow-x-auto rounded-block border border-border bg-muted/40 p-4 font-mono text-sm leading-relaxed text-foreground"
        data-testid="dossier-export-arbre"
      >
        <span className="font-semibold" data-testid="dossier-export-chemin">
          {dossier || t("reglages.dossier_export.folder_undefined")}
        </span>
        {EXEMPLE.map((ligne) => `\n${ligne}`).join("")}
      </pre>
      {!accessible && (
        <p
          role="alert"
          className="mt-4 flex items-start gap-2 rounded-block border border-warning/50 bg-warning/10 p-4 text-sm text-foreground"
          data-testid="dossier-export-inaccessible"
        >
          <TriangleAlert className="mt-0.5 size-5 shrink-0 text-warning" aria-hidden="true" />
          {t("reglages.dossier_export.folder_unreachable")}
        </p>
      )}
      <CardFooter>
        <Button
          variant="secondary"
          icon={<FolderOpen className="size-4" aria-hidden="true" />}
          loading={action === "pick"}
          disabled={action !== null && action !== "pick"}
          onClick={choisir}
          data-testid="dossier-export-choisir"
        >
          {t("reglages.dossier_export.pick_dir_btn")}
        </Button>
        <Button
          variant="ghost"
          loading={action === "reveal"}
          disabled={!dossier || (action !== null && action !== "reveal")}
          onClick={ouvrir}
          data-testid="dossier-export-ouvrir"
        >
          {t("reglages.dossier_export.reveal_dir_btn")}
        </Button>
      </CardFooter>
    </Card>
  );
}

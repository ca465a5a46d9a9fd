import { NotebookText } from "lucide-react";
import { useEffect, useState } from "react";
import { useTranslation } from "react-i18next";
import { invoke } from "../app/bridge";
import { listComptesRendusJour } from "../reports/comptesRendus";
import { compteRenduFileName, exportPathExists, getEnfantExportDir } from "../reports/dossierExport";
import { Button } from "../ui/Button";
import { toast } from "../ui/toast";
import { jourFrancais } from "./datesFr";

interface Carnet {
  date: string;
  chemin: string | null;
  existe: boolean;
}

async function resoudre(enfantId: number, prenom: string): Promise<Carnet[]> {
  const rapports = await listComptesRendusJour(enfantId);
  let carnets: Carnet[];
  try {
    const dossier = await getEnfantExportDir(enfantId, prenom);
    carnets = await Promise.all(
      rapports.map(async (r) => {
        const chemin = r.filePath ?? (await invoke<string>("plugin:path|join", { paths: [dossier, compteRenduFileName(r.date)] }));
        return { date: r.date, chemin, existe: await exportPathExists(chemin) };
      }),
    );
  } catch (error) {
    console.error("[ReportsHistoryTab] résolution des carnets impossible :", error);
    carnets = rapports.map((r) => ({ date: r.date, chemin: r.filePath, existe: false }));
  }
  return carnets.sort((a, b) => (a.date < b.date ? 1 : a.date > b.date ? -1 : 0));
}

export function ReportsHistoryTab({ enfantId, prenom }: { enfantId: number; prenom: string }) {
  const { t } = useTranslation();
  const [carnets, setCarnets] = useState<Carnet[] | null>(null);

  useEffect(() => {
    let alive = true;
    resoudre(enfantId, prenom).then(
      (c) => alive && setCarnets(c),
      (error: unknown) => {
        console.error("[ReportsHistoryTab] load failed:", error);
        if (alive) setCarnets([]);
      },
    );
    return () => {
      alive = false;
    };
  }, [enfantId, prenom]);

  async function ouvrir(carnet: Carnet) {
    try {
      await invoke("plugin:opener|open_path", { path: carnet.chemin });
    } catch (error) {
      console.error("[ReportsHistoryTab] open failed:", error);
      toast.error(t("enfants.rapports.open_erreur"));
      setCarnets((cs) => cs?.map((c) => (c === carnet ? { ...c, existe: false } : c)) ?? null);
    }
  }

  if (carnets === null) return <p className="text-muted-foreground">{t("enfants.rapports.chargement")}</p>;
  if (carnets.length === 0) {
    return (
      <p className="flex items-center gap-2 text-muted-foreground">
        <NotebookText aria-hidden="true" className="size-5" />
        {t("enfants.rapports.aucun")}
      </p>
    );
  }
  return (
    <ul className="flex flex-col gap-2" data-testid="carnets">
      {carnets.map((carnet) => (
        <li key={carnet.date} className="flex items-center gap-3 rounded-block border border-border p-3" data-testid="carnet">
          <NotebookText aria-hidden="true" className="size-5 shrink-0 text-primary" />
          <div className="min-w-0 flex-1">
            <p className="font-semibold">
              {t("enfants.rapports.carnet_jour")} · {jourFrancais(carnet.date)}
            </p>
            <p className="text-sm text-muted-foreground">{t("enfants.rapports.carnet_jour_hint")}</p>
          </div>
          {carnet.existe && carnet.chemin ? (
            <Button variant="secondary" size="sm" onClick={() => void ouvrir(carnet)}>
              {t("enfants.rapports.ouvrir")}
            </Button>
          ) : (
            <span className="text-sm text-muted-foreground italic" title={t("enfants.rapports.fichier_purge_title")}>
              {t("enfants.rapports.fichier_purge")}
            </span>
          )}
        </li>
      ))}
    </ul>
  );
}

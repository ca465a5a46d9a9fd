import { NotebookText } from "lucide-react";
import { useEffect, useState } from "react";
import { useTranslation } from "react-i18next";
import { invoke } from "../app/bridge";
import { listComptesRendusJour } from "../reports/comptesRendus";
import { compteRenduFileName, exportPathExists, getEnfantExportDir } from "../reports/dossierExport";
import { Button } from "../ui/Button";
import { toast } from "../ui/toast";
import { jourAffiche } from "./datesAffichees";

interface Carnet {
  date: string;
  chemin: string | null;
  existe: boolean;
}

/** The stored path, else the report's usual name in this language, else its French name. */
async function chemin(dossier: string, date: string, filePath: string | null, t: (cle: string) => string) {
  if (filePath) return { chemin: filePath, existe: await exportPathExists(filePath) };
  const noms = [...new Set([compteRenduFileName(date, t), compteRenduFileName(date)])];
  const chemins = await Promise.all(noms.map((nom) => invoke<string>("plugin:path|join", { paths: [dossier, nom] })));
  for (const c of chemins) if (await exportPathExists(c)) return { chemin: c, existe: true };
  return { chemin: chemins[0]!, existe: false };
}

async function resoudre(enfantId: number, prenom: string, t: (cle: string) => string): Promise<Carnet[]> {
  const rapports = await listComptesRendusJour(enfantId);
  let carnets: Carnet[];
  try {
    const dossier = await getEnfantExportDir(enfantId, prenom);
    carnets = await Promise.all(
      rapports.map(async (r) => {
        return { date: r.date, ...(await chemin(dossier, r.date, r.filePath, t)) };
      }),
    );
  } catch (error) {
    console.error("[ReportsHistoryTab] résolution des carnets impossible :", error);
    carnets = rapports.map((r) => ({ date: r.date, chemin: r.filePath, existe: false }));
  }
  return carnets.sort((a, b) => (a.date < b.date ? 1 : a.date > b.date ? -1 : 0));
}

export function ReportsHistoryTab({ enfantId, prenom }: { enfantId: number; prenom: string }) {
  const { t, i18n } = useTranslation();
  const [carnets, setCarnets] = useState<Carnet[] | null>(null);

  useEffect(() => {
    let alive = true;
    resoudre(enfantId, prenom, (cle) => t(cle)).then(
      (c) => alive && setCarnets(c),
      (error: unknown) => {
        console.error("[ReportsHistoryTab] load failed:", error);
        if (alive) setCarnets([]);
      },
    );
    return () => {
      alive = false;
    };
  }, [enfantId, prenom, t]);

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
              {t("enfants.rapports.carnet_jour")} · {jourAffiche(carnet.date, i18n.language)}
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

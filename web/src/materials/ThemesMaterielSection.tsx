import { Pencil, Plus, Tags, Trash2 } from "lucide-react";
import { useEffect, useState } from "react";
import { useTranslation } from "../i18n";
import { Button } from "../ui/Button";
import { ConfirmDialog } from "../ui/ConfirmDialog";
import { toast } from "../ui/toast";
import { hexToRgba } from "./couleurs";
import { nomAfficheTheme } from "./nomTheme";
import { useThemesMaterielStore } from "./stores";
import { ThemeFormModal } from "./ThemeFormModal";
import { countMaterielForTheme, deleteThemeMateriel } from "./themes";
import type { ThemeMateriel } from "./types";

const rafraichir = () => useThemesMaterielStore.getState().refresh();

// The settings section of the material themes: list, add, edit, delete (with the number of
// materials that still use a theme). Every change refreshes the store that all screens read.
export function ThemesMaterielSection() {
  const { t } = useTranslation();
  const themes = useThemesMaterielStore((s) => s.themes);
  const [edite, setEdite] = useState<ThemeMateriel | null>(null);
  const [formOpen, setFormOpen] = useState(false);
  const [aSupprimer, setASupprimer] = useState<{ theme: ThemeMateriel; n: number } | null>(null);
  const [suppression, setSuppression] = useState(false);

  useEffect(() => {
    if (!useThemesMaterielStore.getState().loaded) rafraichir().catch(() => {});
  }, []);

  const demanderSuppression = async (theme: ThemeMateriel) => {
    let n = 0;
    try {
      n = await countMaterielForTheme(theme.id);
    } catch (error) {
      console.error("[ThemesMateriel] count failed:", error);
    }
    setASupprimer({ theme, n });
  };

  const supprimer = async () => {
    if (!aSupprimer) return;
    setSuppression(true);
    try {
      await deleteThemeMateriel(aSupprimer.theme.id);
      toast.success(t("reglages.themes.delete.success"));
      await rafraichir();
    } catch (error) {
      console.error("[ThemesMateriel] delete failed:", error);
      toast.error(t("reglages.themes.delete.error"));
    } finally {
      setSuppression(false);
      setASupprimer(null);
    }
  };

  return (
    <section className="flex flex-col gap-5" data-testid="section-themes-materiel">
      <header className="flex flex-wrap items-start justify-between gap-3">
        <div className="max-w-2xl">
          <h2 className="text-2xl font-bold">{t("reglages.themes.title")}</h2>
          <p className="text-sm text-muted-foreground">{t("reglages.themes.description")}</p>
        </div>
        <Button
          icon={<Plus aria-hidden="true" className="size-5" />}
          onClick={() => {
            setEdite(null);
            setFormOpen(true);
          }}
          data-testid="theme-ajouter"
        >
          {t("reglages.themes.add_btn")}
        </Button>
      </header>
      {themes.length === 0 ? (
        <div className="flex flex-col items-center gap-3 rounded-block border-2 border-dashed border-border p-8 text-center text-muted-foreground">
          <Tags aria-hidden="true" className="size-10" />
          <p>{t("reglages.themes.empty")}</p>
        </div>
      ) : (
        <ul className="grid gap-3 sm:grid-cols-2" data-testid="themes-liste">
          {themes.map((theme) => (
            <li key={theme.id} className="flex items-center gap-3 rounded-block border-2 border-border bg-card p-3" data-testid="theme-carte" data-theme-id={theme.id}>
              <span
                aria-hidden="true"
                className="inline-flex size-12 shrink-0 items-center justify-center rounded-xl text-2xl"
                style={{ backgroundColor: hexToRgba(theme.color, 0.18) }}
              >
                {theme.emoji}
              </span>
              <div className="flex min-w-0 flex-1 flex-col">
                <span className="break-words font-semibold" data-testid="theme-nom">
                  {nomAfficheTheme(theme, t)}
                </span>
                <span className="flex items-center gap-2 text-xs text-muted-foreground">
                  <span aria-hidden="true" className="size-2.5 rounded-full" style={{ backgroundColor: theme.color }} />
                  <span className="font-mono uppercase">{theme.color}</span>
                  {!theme.estPersonnel && (
                    <span className="rounded-full bg-muted px-2 py-0.5">{t("reglages.themes.default_badge")}</span>
                  )}
                </span>
              </div>
              <Button
                variant="ghost"
                size="sm"
                className="px-2"
                aria-label={t("reglages.common.edit")}
                title={t("reglages.common.edit")}
                onClick={() => {
                  setEdite(theme);
                  setFormOpen(true);
                }}
                data-testid="theme-modifier"
              >
                <Pencil aria-hidden="true" className="size-4" />
              </Button>
              <Button
                variant="ghost"
                size="sm"
                className="px-2 text-destructive"
                aria-label={t("reglages.common.delete")}
                title={t("reglages.common.delete")}
                onClick={() => void demanderSuppression(theme)}
                data-testid="theme-supprimer"
              >
                <Trash2 aria-hidden="true" className="size-4" />
              </Button>
            </li>
          ))}
        </ul>
      )}
      <ThemeFormModal open={formOpen} onOpenChange={setFormOpen} initial={edite} onSaved={rafraichir} />
      <ConfirmDialog
        open={aSupprimer !== null}
        onOpenChange={(open) => !open && setASupprimer(null)}
        tone="danger"
        title={aSupprimer ? t("reglages.themes.confirm_delete_title", { label: nomAfficheTheme(aSupprimer.theme, t) }) : ""}
        description={
          aSupprimer && aSupprimer.n > 0
            ? t("reglages.themes.confirm_delete_with_objects", { count: aSupprimer.n })
            : t("reglages.themes.confirm_delete_no_objects")
        }
        confirmLabel={t("reglages.themes.confirm_delete_confirm")}
        cancelLabel={t("reglages.common.cancel")}
        loading={suppression}
        onConfirm={supprimer}
      />
    </section>
  );
}

import { CalendarHeart } from "lucide-react";
import { useState } from "react";
import { toIntlLocale, useTranslation } from "../i18n";
import { Accordion, AccordionContent, AccordionItem, AccordionTrigger } from "../ui/Accordion";
import { Button } from "../ui/Button";
import { toast } from "../ui/toast";
import { langueCalendrier } from "./langue";
import type { EntreeAnnee } from "./monAnnee";
import type { NatureRepere } from "./types";
import { useMonAnnee } from "./useMonAnnee";

// "mon année": every season, themed period and festive day of the year, month by month, each
// followed or not.

const GROUPES: readonly { nature: NatureRepere; cle: string }[] = [
  { nature: "saison", cle: "calendrier.mon_annee.saisons" },
  { nature: "theme", cle: "calendrier.mon_annee.themes" },
  { nature: "clin_oeil", cle: "calendrier.mon_annee.clins_oeil" },
];

function datesDe(entree: EntreeAnnee, locale: string): string {
  const format = new Intl.DateTimeFormat(locale, { day: "numeric", month: "long" });
  if (entree.debut.getTime() === entree.fin.getTime()) return format.format(entree.debut);
  try {
    return format.formatRange(entree.debut, entree.fin);
  } catch {
    return `${format.format(entree.debut)} – ${format.format(entree.fin)}`;
  }
}

export function MonAnneeSection() {
  const { t, i18n } = useTranslation();
  const [maintenant] = useState(() => new Date());
  const langue = langueCalendrier(i18n.language);
  const { mois, actives, visibles, pret, basculer, toutBasculer } = useMonAnnee(maintenant.getFullYear(), langue);
  const locale = toIntlLocale(i18n.language);
  const nomMois = (m: number) => {
    const nom = new Date(maintenant.getFullYear(), m, 1).toLocaleDateString(locale, { month: "long" });
    return nom.charAt(0).toUpperCase() + nom.slice(1);
  };
  const nbActives = visibles.filter((id) => actives.has(id)).length;

  const tout = async (on: boolean) => {
    if (await toutBasculer(on)) toast.success(t("calendrier.mon_annee.enregistre"));
    else toast.error(t("calendrier.mon_annee.echec"));
  };

  return (
    <section className="flex flex-col gap-5" data-testid="mon-annee">
      <header className="flex flex-col gap-2">
        <h2 className="flex items-center gap-2 text-2xl font-bold">
          <CalendarHeart aria-hidden="true" className="size-6 text-primary" />
          {t("calendrier.mon_annee.titre")}
        </h2>
        <p>{t("calendrier.mon_annee.description")}</p>
        <p className="text-sm italic text-muted-foreground">{t("calendrier.mon_annee.propre_appareil")}</p>
      </header>
      <div className="flex flex-wrap items-center gap-2">
        <Button variant="secondary" size="sm" disabled={!pret} data-testid="mon-annee-tout-activer" onClick={() => void tout(true)}>
          {t("calendrier.mon_annee.tout_activer")}
        </Button>
        <Button variant="ghost" size="sm" disabled={!pret} data-testid="mon-annee-tout-desactiver" onClick={() => void tout(false)}>
          {t("calendrier.mon_annee.tout_desactiver")}
        </Button>
        <span
          aria-live="polite"
          data-testid="mon-annee-compteur"
          aria-label={t("calendrier.mon_annee.compteur_aria", { actives: nbActives, total: visibles.length })}
          className="ml-auto text-sm font-semibold text-muted-foreground"
        >
          {nbActives} / {visibles.length}
        </span>
      </div>
      <Accordion type="multiple" defaultValue={[String(maintenant.getMonth())]} className="flex flex-col gap-2">
        {mois.map(({ mois: m, reperes }) => {
          const actifsDuMois = reperes.filter((r) => actives.has(r.id)).length;
          return (
            <AccordionItem key={m} value={String(m)} data-testid="mon-annee-mois" data-mois={m}>
              <AccordionTrigger
                aria-label={t("calendrier.mon_annee.mois_aria", { mois: nomMois(m), actives: actifsDuMois, total: reperes.length })}
              >
                <span className="flex flex-1 justify-between gap-2 pr-2">
                  <span>{nomMois(m)}</span>
                  <span className="text-sm text-muted-foreground">{reperes.length === 0 ? "—" : `${actifsDuMois} / ${reperes.length}`}</span>
                </span>
              </AccordionTrigger>
              <AccordionContent>
                {reperes.length === 0 ? (
                  <p className="text-sm text-muted-foreground">{t("calendrier.mon_annee.aucune_ce_mois")}</p>
                ) : (
                  <div className="flex flex-col gap-4">
                    {GROUPES.map(({ nature, cle }) => {
                      const entrees = reperes.filter((r) => r.nature === nature);
                      if (entrees.length === 0) return null;
                      return (
                        <div key={nature} className="flex flex-col gap-1.5">
                          <h3 className="text-sm font-bold text-muted-foreground">{t(cle)}</h3>
                          {entrees.map((entree) => (
                            <EntreeLigne
                              key={`${entree.id}-${entree.debut.getTime()}`}
                              entree={entree}
                              active={actives.has(entree.id)}
                              dates={datesDe(entree, locale)}
                              onToggle={async () => {
                                if (!(await basculer(entree.id))) toast.error(t("calendrier.mon_annee.echec"));
                              }}
                            />
                          ))}
                        </div>
                      );
                    })}
                  </div>
                )}
              </AccordionContent>
            </AccordionItem>
          );
        })}
      </Accordion>
    </section>
  );
}

function EntreeLigne({ entree, active, dates, onToggle }: { entree: EntreeAnnee; active: boolean; dates: string; onToggle: () => void }) {
  const { t } = useTranslation();
  const nom = t(`calendrier.${entree.nature}.${entree.id}`);
  return (
    <label className="flex cursor-pointer flex-wrap items-center gap-3 rounded-lg px-2 py-1.5 hover:bg-muted" data-testid="mon-annee-entree" data-id={entree.id}>
      <input
        type="checkbox"
        checked={active}
        onChange={onToggle}
        aria-label={t("calendrier.mon_annee.entree_aria", { nom })}
        className="size-4 accent-[hsl(var(--primary))]"
      />
      <span className="font-semibold">{nom}</span>
      <span className="text-sm text-muted-foreground">{dates}</span>
      {entree.propreLangue && (
        <span className="rounded-full bg-secondary px-2 py-0.5 text-xs">{t("calendrier.mon_annee.propre_langue")}</span>
      )}
      {entree.dateRevisable && (
        <span className="rounded-full bg-secondary px-2 py-0.5 text-xs">{t("calendrier.mon_annee.date_mobile")}</span>
      )}
    </label>
  );
}

import { getDb } from "../data/db";
import { HEURE_ACCUEIL_DEFAUT, HEURE_DEPART_DEFAUT } from "./plages";
import { joursTravailAStocker, parseJoursTravail, JOURS_TRAVAIL_DEFAUT, type JoursTravail } from "./joursTravail";
import { texteOuNull } from "./semaine";

// The childminder's profile, the single row 1 of `profil_am`. Only the identity fields
// travel to her other device; working days, hours, language and preferences stay here.

export type DemarrerPar = "aujourdhui" | "mon_planning" | "accueil_perso";

export interface ProfilComplet {
  prenom: string;
  nom: string;
  photo: string | null;
  numero_agrement: string;
  date_premier_agrement: string | null;
  capacite_accueil: number;
  adresse: string;
  langue: string;
  demarrer_par: DemarrerPar;
  notifier_changements: boolean;
  heure_accueil: string;
  heure_dernier_depart: string;
  jours_travail: JoursTravail;
}

export const PROFIL_DEFAUT: Readonly<ProfilComplet> = Object.freeze({
  prenom: "",
  nom: "",
  photo: null,
  numero_agrement: "",
  date_premier_agrement: null,
  capacite_accueil: 3,
  adresse: "",
  langue: "fr",
  demarrer_par: "aujourdhui",
  notifier_changements: true,
  heure_accueil: HEURE_ACCUEIL_DEFAUT,
  heure_dernier_depart: HEURE_DEPART_DEFAUT,
  jours_travail: JOURS_TRAVAIL_DEFAUT,
});

type ProfilRow = {
  [K in Exclude<keyof ProfilComplet, "jours_travail" | "notifier_changements">]: ProfilComplet[K] | null;
} & { notifier_changements: number | null };

export async function loadJoursTravail(): Promise<JoursTravail> {
  const db = await getDb();
  const rows = await db.select<{ jours_travail: string | null }>("SELECT jours_travail FROM profil_am WHERE id = 1");
  return parseJoursTravail(rows[0]?.jours_travail ?? null);
}

/** Stores the worked days only; stays on this device. */
export async function saveJoursTravail(jours: JoursTravail): Promise<void> {
  const db = await getDb();
  await db.execute(
    "INSERT INTO profil_am (id, jours_travail) VALUES (1, $1) ON CONFLICT(id) DO UPDATE SET jours_travail = excluded.jours_travail",
    [JSON.stringify(joursTravailAStocker(jours))],
  );
}

export async function loadProfilComplet(): Promise<ProfilComplet> {
  const db = await getDb();
  const [rows, jours_travail] = await Promise.all([
    db.select<ProfilRow>(
      "SELECT prenom, nom, photo, numero_agrement, date_premier_agrement, capacite_accueil, adresse, langue, " +
        "demarrer_par, notifier_changements, heure_accueil, heure_dernier_depart FROM profil_am WHERE id = 1",
    ),
    loadJoursTravail(),
  ]);
  const row = rows[0];
  const d = PROFIL_DEFAUT;
  return {
    prenom: row?.prenom ?? d.prenom,
    nom: row?.nom ?? d.nom,
    photo: row?.photo ?? d.photo,
    numero_agrement: row?.numero_agrement ?? d.numero_agrement,
    date_premier_agrement: row?.date_premier_agrement ?? d.date_premier_agrement,
    capacite_accueil: row?.capacite_accueil ?? d.capacite_accueil,
    adresse: row?.adresse ?? d.adresse,
    langue: row?.langue ?? d.langue,
    demarrer_par: row?.demarrer_par ?? d.demarrer_par,
    notifier_changements: row?.notifier_changements == null ? d.notifier_changements : row.notifier_changements === 1,
    heure_accueil: row?.heure_accueil ?? d.heure_accueil,
    heure_dernier_depart: row?.heure_dernier_depart ?? d.heure_dernier_depart,
    jours_travail,
  };
}

export type ProfilSyncPayload = {
  id: 1;
  prenom: string;
  nom: string | null;
  photo: string | null;
  numero_agrement: string | null;
  date_premier_agrement: string | null;
  capacite_accueil: number;
  adresse: string | null;
};

/** The identity fields as the other device's merge reads them. */
export function profilSyncPayload(profil: ProfilComplet): ProfilSyncPayload {
  return {
    id: 1,
    prenom: profil.prenom.trim(),
    nom: texteOuNull(profil.nom),
    photo: profil.photo,
    numero_agrement: texteOuNull(profil.numero_agrement),
    date_premier_agrement: profil.date_premier_agrement,
    capacite_accueil: profil.capacite_accueil,
    adresse: texteOuNull(profil.adresse),
  };
}

/** Writes the profile (not its hours, which the first-run wizard owns), its working days, then journals the identity. */
export async function saveProfilComplet(profil: ProfilComplet): Promise<void> {
  const db = await getDb();
  const identite = profilSyncPayload(profil);
  await db.execute(
    "INSERT INTO profil_am (id, prenom, nom, photo, numero_agrement, date_premier_agrement, capacite_accueil, adresse, " +
      "langue, demarrer_par, notifier_changements) VALUES (1, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10) " +
      "ON CONFLICT(id) DO UPDATE SET prenom = excluded.prenom, nom = excluded.nom, photo = excluded.photo, " +
      "numero_agrement = excluded.numero_agrement, date_premier_agrement = excluded.date_premier_agrement, " +
      "capacite_accueil = excluded.capacite_accueil, adresse = excluded.adresse, langue = excluded.langue, " +
      "demarrer_par = excluded.demarrer_par, notifier_changements = excluded.notifier_changements",
    [
      identite.prenom,
      identite.nom,
      identite.photo,
      identite.numero_agrement,
      identite.date_premier_agrement,
      identite.capacite_accueil,
      identite.adresse,
      profil.langue,
      profil.demarrer_par,
      profil.notifier_changements ? 1 : 0,
    ],
  );
  await saveJoursTravail(profil.jours_travail);
  const { trackWrite } = await import("../sync/trackWrite");
  await trackWrite({ tableName: "profil_am", rowId: 1, op: "update", payload: identite });
}

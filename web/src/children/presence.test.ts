import { describe, expect, it } from "vitest";
import type { NomJour } from "../data/dates";
import { mapEnfantRow } from "./enfant";
import { presenceDuJour } from "./presence";

const J = { matin: true, aprem: true };
const MATIN = { matin: true, aprem: false };
const APREM = { matin: false, aprem: true };

// A child read from the two presence columns, as the database holds them.
const enfant = (jours: string | null, demi: string | null) =>
  mapEnfantRow({ id: 1, prenom: "Léa", jours_presence_json: jours, demi_journees_json: demi, date_creation: "" });

describe("presence by half-day", () => {
  it.each<[string, string | null, string | null, NomJour, object | null]>([
    ["absent day", '["lundi"]', null, "mardi", null],
    ["present, no half-day column", '["lundi","jeudi"]', null, "jeudi", J],
    ["present, no entry for the day", '["mercredi"]', '{"lundi":{"matin":true,"aprem":false}}', "mercredi", J],
    ["both halves off read as the whole day", '["mercredi"]', '{"mercredi":{"matin":false,"aprem":false}}', "mercredi", J],
    ["morning only", '["mercredi"]', '{"mercredi":{"matin":true,"aprem":false}}', "mercredi", MATIN],
    ["afternoon only", '["vendredi"]', '{"vendredi":{"matin":false,"aprem":true}}', "vendredi", APREM],
    ["an entry without the day in the list is absent", '["lundi"]', '{"mardi":{"matin":true,"aprem":true}}', "mardi", null],
    ["a malformed entry is dropped: whole day", '["lundi"]', '{"lundi":{"matin":"oui","aprem":true}}', "lundi", J],
    ["unreadable presence JSON: never present", "lundi", null, "lundi", null],
    ["presence as an object: never present", '{"lundi":true}', null, "lundi", null],
    ["unreadable half-day JSON: whole day", '["lundi"]', "{oops", "lundi", J],
    ["half-days as a list: whole day", '["lundi"]', '[{"matin":true,"aprem":false}]', "lundi", J],
  ])("%s", (_, jours, demi, jour, expected) => {
    expect(presenceDuJour(enfant(jours, demi), jour)).toEqual(expected);
  });
});

describe("reading a row", () => {
  it("keeps only the two genders, and reads permissions and archive as 1 only", () => {
    const row = {
      id: 3, prenom: "Tom", genre: "autre", autorisation_photos: 1, autorisation_sortie: 0,
      autorisation_compte_rendu: null, est_archive: 1, date_creation: "2025-01-01", duree_sieste: 90,
    };
    const e = mapEnfantRow(row);
    expect(e).toMatchObject({
      genre: null, autorisation_photos: true, autorisation_sortie: false, autorisation_compte_rendu: false,
      est_archive: true, duree_sieste: 90, nom: null, jours_presence: [], demi_journees: {},
    });
    expect(mapEnfantRow({ ...row, genre: "garcon" }).genre).toBe("garcon");
  });
});

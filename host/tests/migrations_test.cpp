/*
 * Drives the migration runner against temporary SQLite databases and checks both the shipped list
 * of records and the rules for applying it. Most tests bring a database to a known state, tamper
 * with the _schema_migrations table or with the list, run again, and compare the recorded rows or
 * the error text. Success is std::nullopt and failure is a message. The runner follows list order,
 * not version order, and compares stored checksums with the text of each script, so editing a
 * script that has been applied makes the next run fail.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lib/migration_runner.h"
#include "sql_test_support.h"

namespace grelune {
namespace {

using testing::TempDatabase;

// Upper-case digits, high half first, so the result can be compared with what SQLite's hex()
// prints: byte 0xCB gives 12 and 11, hence "CB".
std::string hex(const MigrationChecksum& sum) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (unsigned char b : sum) out += {digits[b >> 4], digits[b & 15]};
    return out;
}

// Sorting by rowid gives the order in which the records were written. Sorting by version would
// hide that 6 is applied after 9.
std::vector<std::string> applied_in_order(const TempDatabase& db) {
    return db.rows("SELECT version FROM _schema_migrations ORDER BY rowid");
}

TEST(MigrationList, HoldsTheThirtyRecordsInListOrder) {
    std::vector<std::int64_t> versions;
    for (const auto& m : migration_list()) versions.push_back(m.version);
    // Version 6 stands at index 8, behind 9. Moving it to its numeric place would change the order
    // in which a fresh database is built.
    std::vector<std::int64_t> expected = {1, 2, 3, 4, 5, 7, 8, 9, 6};
    for (std::int64_t v = 10; v <= 30; ++v) expected.push_back(v);
    EXPECT_EQ(versions, expected);
    EXPECT_EQ(migration_list()[8].description, "create_materiel_table");
    // The ending is part of the text that gets hashed, so trimming a final newline would change
    // the checksum of a script already applied.
    for (const auto& m : migration_list()) EXPECT_TRUE(m.sql.ends_with(";\n")) << m.version;
}

// Hashes the three bytes of "abc" alone, without a terminator, and compares all 48 bytes of the
// digest with the published SHA-384 test value. A different digest would make existing databases
// look modified.
TEST(MigrationChecksum, IsTheSha384OfTheText) {
    EXPECT_EQ(hex(migration_checksum("abc")),
              "CB00753F45A35E8BB5A03D699AC65007272C32AB0EDED1631A8B605A43FF5BED"
              "8086072BA1E7CC2358BAECA134C825A7");
}

TEST(MigrationRunner, FreshDatabaseReachesVersion30InListOrder) {
    TempDatabase db;
    ASSERT_EQ(run_migrations(db.get(), migration_list()), std::nullopt);

    std::vector<std::string> expected;
    for (const auto& m : migration_list()) expected.push_back(std::to_string(m.version));
    EXPECT_EQ(applied_in_order(db), expected);  // version 6 after version 9

    // Each stored row is checked against the list itself, so a new record is covered without
    // touching this loop; the seeded counts further down are fixed numbers and need updating by
    // hand.
    for (const auto& m : migration_list()) {
        // Duration and install time differ from run to run, so the query reduces them to
        // conditions that yield 1.
        const auto row = db.rows("SELECT description, success, hex(checksum), execution_time >= 0, installed_on IS NOT NULL "
                                 "FROM _schema_migrations WHERE version = " + std::to_string(m.version));
        // Stops the test before row[0] is read from an empty result.
        ASSERT_EQ(row.size(), 1u);
        EXPECT_EQ(row[0], std::string(m.description) + "|1|" + hex(migration_checksum(m.sql)) + "|1|1");
    }
    EXPECT_EQ(db.count("themes_materiel"), 9);
    EXPECT_EQ(db.count("categories_materiel"), 81);
    // Ten of the 81 categories are families at the top of the tree, with no parent.
    EXPECT_EQ(db.rows("SELECT COUNT(*) FROM categories_materiel WHERE est_famille = 1 AND parent_id IS NULL"),
              std::vector<std::string>{"10"});
    // SELECT * follows the column order of the table: id 1, 2 to 3 activities, delays of 2 and 3
    // days, and so on to the last flag. A column added to the table changes this row as well.
    EXPECT_EQ(db.rows("SELECT * FROM regles_planning"),
              std::vector<std::string>{"1|2|3|2|3|3|1|0|1|1|mixte|moyenne|1|1"});
    EXPECT_EQ(db.rows("SELECT key FROM settings ORDER BY key"),
              (std::vector<std::string>{"report.accent_moderne", "report.include_photos_default",
                                        "report.message_fin", "report.sections_enabled_json",
                                        "report.theme_default"}));
    // Compared as text, so a change of spacing or key order in the seeded JSON fails too.
    EXPECT_EQ(db.rows("SELECT value FROM settings WHERE key = 'report.sections_enabled_json'"),
              std::vector<std::string>{R"({"equilibre":true,"temps_forts":true,"preferences":true,"a_venir":true})"});
    EXPECT_EQ(db.rows("SELECT value FROM settings WHERE key = 'report.message_fin'"),
              std::vector<std::string>{
                  "Merci d'avoir confié votre enfant à mes soins. Chaque semaine est une nouvelle aventure que nous "
                  "partageons. N'hésitez pas à m'écrire ou m'appeler pour échanger sur tout ce qui vous intéresse "
                  "dans ce compte-rendu."});
    // The accent and the emoji must come back as the same UTF-8 bytes the seed script holds.
    EXPECT_EQ(db.rows("SELECT label, color, emoji, ordre FROM themes_materiel WHERE id = 'creatif'"),
              std::vector<std::string>{"créatif|#E8804A|🎨|6"});
    EXPECT_EQ(db.rows("SELECT parent_id, label, emoji, ordre FROM categories_materiel WHERE id = 'triangle_pikler'"),
              std::vector<std::string>{"fam_motricite_globale|triangle de Pikler / arches d'escalade|📦|2"});
}

// The expected layout of one table. The order of the columns counts, since SQLite puts a column
// from ADD COLUMN behind the existing ones.
struct TableColumns {
    const char* table;
    std::vector<std::string> columns;
};

TEST(MigrationRunner, EveryTableHasItsColumnsInOrder) {
    const std::vector<TableColumns> tables = {
        {"settings", {"key", "value"}},
        {"profil_am", {"id", "prenom", "heure_accueil", "heure_dernier_depart", "jours_travail", "nom", "photo",
                       "numero_agrement", "date_premier_agrement", "capacite_accueil", "adresse", "langue",
                       "demarrer_par", "notifier_changements"}},
        {"horaires", {"id", "plage_nom", "heure_debut", "heure_fin", "type"}},
        {"enfants", {"id", "prenom", "date_naissance", "jours_presence_json", "date_creation", "nom", "photo_path",
                     "heure_arrivee", "heure_depart", "heure_sieste", "duree_sieste", "allergies", "preferences",
                     "a_eviter", "langue_maison", "autorisation_photos", "autorisation_compte_rendu",
                     "autorisation_sortie", "notes_libres", "est_archive", "date_archivage", "parent1_nom",
                     "parent1_tel", "parent1_email", "parent2_nom", "parent2_tel", "parent2_email", "genre",
                     "demi_journees_json"}},
        {"preferences_themes", {"theme_id", "actif"}},
        {"profils_journee", {"id", "nom", "is_default"}},
        {"plages", {"id", "profil_id", "nom", "type", "heure_debut", "heure_fin", "contenu", "est_protegee"}},
        {"activites", {"id", "titre", "theme_principal", "themes_secondaires_json", "age_min_mois", "age_max_mois",
                       "duree_min_min", "duree_max_min", "nb_enfants_min", "nb_enfants_max", "materiel_texte", "lieu",
                       "autonomie_am", "energie_enfant", "deroule", "benefices", "variations", "conseils_securite",
                       "saisonnalite", "est_personnel", "date_creation", "saison_debut", "saison_fin", "fete_id"}},
        {"activite_materiel_mapping", {"activite_id", "materiel_id"}},
        {"planning", {"id", "date", "profil_id", "plages_json", "statistiques_json", "contexte_json",
                      "date_generation"}},
        {"evaluations", {"id", "activite_id", "date", "evaluation", "enfants_concernes_json", "date_evaluation"}},
        {"rituels", {"id", "nom", "moment", "duree_min", "contenu", "date_creation"}},
        {"regles_planning", {"id", "activites_min", "activites_max", "delai_theme_jours", "delai_materiel_jours",
                             "langues_par_semaine", "adaptation_meteo", "inclure_weekend", "interieur_si_pluie",
                             "exterieur_si_beau", "style_pedagogique", "variete_par_jour", "equilibre_sur_periode",
                             "exclure_categories_recentes"}},
        {"materiel", {"id", "nom", "photo_path", "themes_json", "age_min_mois", "lieu", "notes", "est_disponible",
                      "date_creation", "date_modification", "categories_json", "saisons_json"}},
        {"themes_materiel", {"id", "label", "color", "emoji", "ordre", "est_personnel", "date_creation"}},
        {"ratings", {"id", "enfant_id", "planning_date", "plage_id", "activite_id", "value", "note", "created_at",
                     "updated_at"}},
        {"reports", {"id", "enfant_id", "period_start", "period_end", "mode", "generated_at", "file_path",
                     "theme_used", "sections_enabled_json", "file_exists"}},
        {"categories_materiel", {"id", "parent_id", "est_famille", "label", "emoji", "ordre", "est_personnel",
                                 "date_creation"}},
        {"activite_categorie_materiel_mapping", {"activite_id", "categorie_id", "est_obligatoire"}},
        {"cloud_credentials", {"provider", "refresh_token_enc", "access_token_enc", "access_token_expires_at",
                               "folder_id", "device_uuid", "created_at", "updated_at"}},
        {"sync_operations", {"id", "table_name", "row_id", "op", "payload_json", "row_updated_at", "created_at",
                             "synced_at", "field_clocks_json"}},
        {"sync_conflicts", {"id", "table_name", "row_id", "local_payload_json", "remote_payload_json",
                            "local_updated_at", "remote_updated_at", "detected_at", "resolved_at", "resolution"}},
        {"pairing_tokens", {"token", "pin_hash", "created_at", "expires_at", "used_at"}},
        {"cloud_journal_cursors", {"device_uuid", "last_offset", "last_seen_at"}},
        {"comptes_rendus_jour", {"id", "enfant_id", "date", "inclure_activites", "repas_appetit", "repas_note",
                                 "sieste", "change", "humeur", "temperature", "sante", "mot_libre", "affaires",
                                 "created_at", "updated_at", "arrivee", "depart", "biberons", "gouter_appetit",
                                 "gouter_note", "selles", "file_path"}},
        {"sync_row_state", {"table_name", "sync_id", "local_id", "row_updated_at", "deleted", "holder_uuid",
                            "field_clocks"}},
        {"sync_held_entries", {"id", "device_uuid", "table_name", "row_id", "entry_json", "awaited_table",
                               "awaited_sync_id", "reason", "held_at"}},
        {"photos_moment", {"id", "enfant_id", "date", "plage_id", "activite_id", "photo_path", "legende",
                           "inclure_compte_rendu", "created_at", "updated_at"}},
    };
    TempDatabase db;
    ASSERT_EQ(run_migrations(db.get(), migration_list()), std::nullopt);

    // Two tables come from outside the scripts' own list: the runner's record table, and
    // sqlite_sequence, which SQLite creates by itself once a table uses AUTOINCREMENT.
    std::vector<std::string> expected_tables = {"_schema_migrations", "sqlite_sequence"};
    for (const auto& t : tables) {
        expected_tables.push_back(t.table);
        EXPECT_EQ(db.rows(std::string("SELECT name FROM pragma_table_info('") + t.table + "')"), t.columns) << t.table;
    }
    // std::sort compares bytes as SQLite's default collation does, so both lists agree on where
    // the underscore goes. Full equality also catches a table that nobody listed above.
    std::sort(expected_tables.begin(), expected_tables.end());
    EXPECT_EQ(db.rows("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"), expected_tables);
}

// Tries statements the schema must refuse, next to rows it must accept, so that loosening or
// tightening a constraint is noticed.
TEST(MigrationRunner, ConstraintsOfTheSchemaHold) {
    TempDatabase db;
    ASSERT_EQ(run_migrations(db.get(), migration_list()), std::nullopt);
    // Gives child 1 a rating and a daily report on the same date, so that the duplicates below
    // have something to collide with.
    db.exec("INSERT INTO enfants (id, prenom, date_creation) VALUES (1, 'Zoé', 'x');"
            "INSERT INTO ratings (enfant_id, planning_date, plage_id, activite_id, value) "
            "VALUES (1, '2026-03-14', 2, 'ACT001', 'LOVED');"
            "INSERT INTO comptes_rendus_jour (enfant_id, date, created_at, updated_at) VALUES (1, '2026-03-14', 'x', 'x')");
    struct Case {
        const char* sql;
        const char* error;
    };
    // Each statement breaks a single rule. The second rating with ACT002 shows that the activity
    // is no part of the unique key, and the one with 'BOF' uses the next day so that it meets the
    // CHECK and not the UNIQUE constraint. The last two need foreign keys enforced, which SQLite
    // switches on per connection.
    const Case refused[] = {
        {"INSERT INTO ratings (enfant_id, planning_date, plage_id, activite_id, value) "
         "VALUES (1, '2026-03-14', 2, 'ACT002', 'OK')",
         "UNIQUE constraint failed: ratings.enfant_id, ratings.planning_date, ratings.plage_id"},
        {"INSERT INTO ratings (enfant_id, planning_date, plage_id, activite_id, value) "
         "VALUES (1, '2026-03-15', 2, 'ACT002', 'BOF')",
         "CHECK constraint failed"},
        {"INSERT INTO comptes_rendus_jour (enfant_id, date, created_at, updated_at) VALUES (1, '2026-03-14', 'y', 'y')",
         "UNIQUE constraint failed: comptes_rendus_jour.enfant_id, comptes_rendus_jour.date"},
        {"INSERT INTO sync_conflicts (table_name, row_id, local_payload_json, remote_payload_json, local_updated_at, "
         "remote_updated_at, detected_at, resolution) VALUES ('t', 'r', '{}', '{}', 'a', 'b', 'c', 'both')",
         "CHECK constraint failed"},
        {"INSERT INTO reports (enfant_id, period_start, period_end, mode, file_path, theme_used, sections_enabled_json) "
         "VALUES (1, 'a', 'b', 'annee', 'f', 't', '{}')",
         "CHECK constraint failed"},
        {"DELETE FROM categories_materiel WHERE id = 'fam_nature'", "FOREIGN KEY constraint failed"},
        {"INSERT INTO plages (profil_id, nom, type, heure_debut, heure_fin) VALUES (99, 'p', 'activite', '09:00', '10:00')",
         "FOREIGN KEY constraint failed"},
    };
    for (const auto& c : refused) {
        auto e = exec_script(db.get(), c.sql);
        ASSERT_TRUE(e.has_value()) << c.sql;
        // Looks for a fragment, because SQLite adds detail after "CHECK constraint failed".
        EXPECT_NE(e->find(c.error), std::string::npos) << *e;
    }
    // The same conflict without a resolution must be accepted: one that is still open has none
    // yet.
    db.exec("INSERT INTO sync_conflicts (table_name, row_id, local_payload_json, remote_payload_json, "
            "local_updated_at, remote_updated_at, detected_at) VALUES ('t', 'r', '{}', '{}', 'a', 'b', 'c')");
    // The insert above gave no created_at, so the value comes from the schema. The pattern wants a
    // date followed by a space, as in "2026-03-14 09:30:00", and would refuse a "T" between them.
    EXPECT_EQ(db.rows("SELECT created_at GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9] *' FROM ratings"),
              std::vector<std::string>{"1"});
}

TEST(MigrationRunner, SecondRunChangesNothing) {
    TempDatabase db;
    ASSERT_EQ(run_migrations(db.get(), migration_list()), std::nullopt);
    // Takes whole rows, including duration and install time, so a record that was applied again or
    // rewritten would differ.
    const auto before = db.rows("SELECT * FROM _schema_migrations ORDER BY rowid");
    db.exec("DELETE FROM regles_planning");  // a reset: no later start seeds it again

    ASSERT_EQ(run_migrations(db.get(), migration_list()), std::nullopt);
    EXPECT_EQ(db.rows("SELECT * FROM _schema_migrations ORDER BY rowid"), before);
    EXPECT_EQ(db.count("regles_planning"), 0);
}

// Creating and seeding scripts must run again over their own objects; only ADD COLUMN cannot.
TEST(MigrationRunner, CreatingAndSeedingScriptsRunAgainOverTheirObjects) {
    TempDatabase db;
    ASSERT_EQ(run_migrations(db.get(), migration_list()), std::nullopt);
    const std::string counts = "SELECT (SELECT COUNT(*) FROM themes_materiel), (SELECT COUNT(*) FROM categories_materiel), "
                               "(SELECT COUNT(*) FROM settings), (SELECT COUNT(*) FROM regles_planning)";
    for (const auto& m : migration_list()) {
        // Running ADD COLUMN twice fails with a duplicate column, so a script containing ALTER
        // TABLE is left out as a whole.
        if (m.sql.find("ALTER TABLE") != std::string_view::npos) continue;
        // Goes past the runner, which would skip these records because they are already applied.
        EXPECT_EQ(exec_script(db.get(), m.sql), std::nullopt) << m.version;
    }
    // The same totals as after a first run: seeding again neither doubles a row nor fails on an
    // existing key.
    EXPECT_EQ(db.rows(counts), std::vector<std::string>{"9|81|5|1"});
}

// Pending records are found version by version, not by comparing with the highest version applied.
// Here 30 is recorded and 6 must still run.
TEST(MigrationRunner, DatabaseLackingOnlyVersion6AppliesExactlyThatRecord) {
    TempDatabase db;
    ASSERT_EQ(run_migrations(db.get(), migration_list()), std::nullopt);
    // Removes the record alone. What version 6 created stays in place, so its script has to cope
    // with existing objects.
    db.exec("DELETE FROM _schema_migrations WHERE version = 6");

    ASSERT_EQ(run_migrations(db.get(), migration_list()), std::nullopt);
    const auto order = applied_in_order(db);
    ASSERT_EQ(order.size(), 30u);
    // The new row gets the highest rowid, so 6 now comes behind 30.
    EXPECT_EQ(order.back(), "6");
    EXPECT_EQ(std::count(order.begin(), order.end(), "6"), 1);
}

// One way to spoil the record table: `prepare` is SQL run after five records have been applied,
// `error` a part of the expected message.
struct Refusal {
    const char* name;
    const char* prepare;
    const char* error;
};

TEST(MigrationRunner, RefusesBeforeApplyingAnything) {
    // Version 31 lies beyond the end of the list, which reaches 30. In the other case both 3 and 5
    // are marked as failed, and the message names 3.
    const Refusal cases[] = {
        {"unknown version", "INSERT INTO _schema_migrations (version, description, success, checksum, execution_time) "
                            "VALUES (31, 'from_a_newer_release', 1, x'00', 5)",
         "migration 31 was previously applied but is missing in the resolved migrations"},
        {"partially applied", "UPDATE _schema_migrations SET success = 0 WHERE version IN (3, 5)",
         "migration 3 is partially applied"},
    };
    for (const auto& c : cases) {
        TempDatabase db;
        // Leaves 25 records pending, so the comparison at the end would show any that ran before
        // the refusal.
        ASSERT_EQ(run_migrations(db.get(), testing::first_records(5)), std::nullopt);
        db.exec(c.prepare);
        const auto before = db.rows("SELECT * FROM _schema_migrations ORDER BY rowid");

        const auto error = run_migrations(db.get(), migration_list());
        ASSERT_TRUE(error.has_value()) << c.name;
        EXPECT_NE(error->find(c.error), std::string::npos) << *error;
        EXPECT_EQ(db.rows("SELECT * FROM _schema_migrations ORDER BY rowid"), before) << c.name;
    }
}

// Unlike an unknown or a partial version, a changed checksum is found while walking the list. The
// first eight records match and are skipped, the ninth is applied, the tenth stops the run, and
// what was applied on the way stays.
TEST(MigrationRunner, ModifiedMigrationIsRefusedAfterThePendingOnesBeforeIt) {
    TempDatabase db;
    ASSERT_EQ(run_migrations(db.get(), migration_list()), std::nullopt);
    db.exec("DELETE FROM _schema_migrations WHERE version = 6");  // record 9 pending again

    auto list = testing::first_records(30);
    // Kept in a named string so the text outlives the run, even where the record does no more than
    // point at it.
    const std::string changed = std::string(list[9].sql) + " ";  // one character more in version 10
    // Index 9 is version 10, because version 6 takes index 8.
    list[9].sql = changed;
    const auto error = run_migrations(db.get(), list);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, "migration 10 was previously applied but has been modified");
    EXPECT_EQ(applied_in_order(db).back(), "6");  // record 9 comes before record 10
}

TEST(MigrationRunner, FailingMigrationRollsBackWholeWhileEarlierOnesStay) {
    TempDatabase db;
    // The second script creates and fills table b before its last statement fails, so there is
    // finished work to undo. The third would succeed, which shows that the run stops at the
    // failure.
    std::vector<Migration> list = {
        {1, "create_a", "CREATE TABLE a (x);\n"},
        {2, "create_b", "CREATE TABLE b (x);\nINSERT INTO b VALUES (1);\nINSERT INTO missing VALUES (1);\n"},
        {3, "create_c", "CREATE TABLE c (x);\n"},
    };
    const auto error = run_migrations(db.get(), list);
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("migration 2"), std::string::npos) << *error;
    // The message carries the version and SQLite's own reason; either alone would leave the
    // failing statement hard to find.
    EXPECT_NE(error->find("no such table: missing"), std::string::npos) << *error;
    // Table b is gone although its CREATE succeeded, so the script ran in one transaction. Table a
    // belongs to an earlier one and stays.
    EXPECT_EQ(db.rows("SELECT name FROM sqlite_master WHERE type = 'table' AND name IN ('a', 'b', 'c')"),
              std::vector<std::string>{"a"});
    // A failed script leaves no row at all, not one with success 0, which would block later runs
    // as partially applied.
    EXPECT_EQ(applied_in_order(db), std::vector<std::string>{"1"});

    // Changing the text is allowed here because the failed attempt stored no checksum for version
    // 2. The next run skips 1 and carries on with 2 and 3.
    list[1].sql = "CREATE TABLE b (x);\nINSERT INTO b VALUES (1);\n";
    ASSERT_EQ(run_migrations(db.get(), list), std::nullopt);
    EXPECT_EQ(applied_in_order(db), (std::vector<std::string>{"1", "2", "3"}));
}

}  // namespace
}  // namespace grelune

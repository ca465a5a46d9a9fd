/*
 * Runs migration 15 over hand-written activity rows in a temporary SQLite database and checks how
 * their themes are rewritten. The fixture stops at record 14, the test inserts rows with the old
 * values, and a second run over the first fifteen records then has just the last one to apply.
 * Rows must therefore go in between the two runs. Reading both theme columns back before and after
 * shows either the new ids or, when the migration refuses, unchanged data.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lib/migration_runner.h"
#include "sql_test_support.h"

namespace grelune {
namespace {

using testing::TempDatabase;

struct Activity {
    const char* principal;
    const char* secondaires;  // nullptr for NULL
};

// A database at version 14 holding `activities` (ids A0, A1...), then migrated through record 15.
class ThemeAlignment : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(run_migrations(db.get(), testing::first_records(14)), std::nullopt); }

    // Ids restart at A0 on each call, which is why the guard test empties the table before adding
    // its next set.
    void add(const std::vector<Activity>& activities) {
        for (std::size_t i = 0; i < activities.size(); ++i) {
            sqlite3_stmt* raw = nullptr;
            sqlite3_prepare_v2(db.get(),
                               "INSERT INTO activites (id, titre, theme_principal, themes_secondaires_json, "
                               "age_min_mois, age_max_mois, duree_min_min, duree_max_min, lieu, date_creation) "
                               "VALUES (?1, 't', ?2, ?3, 0, 36, 10, 20, 'interieur', 'x')",
                               -1, &raw, nullptr);
            SqliteStatement stmt(raw);
            const std::string id = "A" + std::to_string(i);
            // SQLite copies the id here; the theme pointers below can stay SQLITE_STATIC because
            // `activities` outlives the step.
            sqlite3_bind_text(raw, 1, id.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(raw, 2, activities[i].principal, -1, SQLITE_STATIC);
            // A parameter left unbound is stored as NULL.
            if (activities[i].secondaires) sqlite3_bind_text(raw, 3, activities[i].secondaires, -1, SQLITE_STATIC);
            ASSERT_EQ(sqlite3_step(raw), SQLITE_DONE) << sqlite_error(db.get());
        }
    }

    std::vector<std::string> themes() const {
        return db.rows("SELECT theme_principal, themes_secondaires_json FROM activites ORDER BY id");
    }

    TempDatabase db;
};

TEST_F(ThemeAlignment, RewritesKnownValuesOntoTheThemeIds) {
    // In the first row "Équilibre" becomes motricite_globale, which is already the main theme and
    // drops out, while "Langage" and "langage" merge into one entry. The fifth row keeps the order
    // of first appearance without its second "Écoute". Text that is not JSON stays as it is.
    add({
        {"Motricité globale", R"(["Équilibre", "Langage", "langage"])"},
        {"Motricité", R"(["Équilibre"])"},
        {"nature", "pas du json"},
        {"Cognitif", nullptr},
        {"langage", R"(["Écoute", "Calme", "Écoute", "Premiers apprentissages"])"},
        {"Émotions", "[]"},
    });
    ASSERT_EQ(run_migrations(db.get(), testing::first_records(15)), std::nullopt);
    EXPECT_EQ(themes(), (std::vector<std::string>{
                            R"(motricite_globale|["langage"])",
                            "motricite_globale|[]",
                            "nature|pas du json",
                            "logique|NULL",
                            R"(langage|["musical","sensoriel","logique"])",
                            "jeu_symbolique|[]",
                        }));
    EXPECT_EQ(db.rows("SELECT name FROM sqlite_temp_master"), std::vector<std::string>{});
}

TEST_F(ThemeAlignment, GuardRefusesUnknownValuesAndRollsBackEverything) {
    // Each set puts a convertible row before the refused one, so a rewrite that survived the
    // failure would show in A0.
    const std::vector<Activity> bad[] = {
        {{"Motricité", R"(["Équilibre"])"}, {"Inconnu", nullptr}},
        {{"Motricité", R"(["Équilibre"])"}, {"langage", R"(["Langage", "Sieste"])"}},
        {{"Motricité", R"(["Équilibre"])"}, {"langage", R"(["Langage", null])"}},
        {{"Motricité", R"(["Équilibre"])"}, {"langage", R"([3])"}},
    };
    for (const auto& activities : bad) {
        db.exec("DELETE FROM activites");
        add(activities);
        const auto before = themes();

        const auto error = run_migrations(db.get(), testing::first_records(15));
        ASSERT_TRUE(error.has_value());
        EXPECT_NE(error->find("migration 15"), std::string::npos) << *error;
        EXPECT_EQ(themes(), before);  // the rewrites are rolled back with the guard
        EXPECT_EQ(db.rows("SELECT COUNT(*) FROM _schema_migrations WHERE version = 15"), std::vector<std::string>{"0"});
        EXPECT_EQ(db.rows("SELECT name FROM sqlite_temp_master"), std::vector<std::string>{});
    }
    // Once the data is corrected the next start applies it.
    db.exec("UPDATE activites SET themes_secondaires_json = '[\"Calme\"]' WHERE id = 'A1'");
    // A0 still holds its old values after the refusals, so this run has both rows to convert.
    ASSERT_EQ(run_migrations(db.get(), testing::first_records(15)), std::nullopt);
    EXPECT_EQ(themes(), (std::vector<std::string>{"motricite_globale|[]", R"(langage|["sensoriel"])"}));
}

}  // namespace
}  // namespace grelune

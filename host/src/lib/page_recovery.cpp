/*
 * Decides whether an ended web process gets another reload or a message, and builds that message
 * as a complete HTML page. The decision rests on a count of reloads and the time of the previous
 * end, both updated at each call.
 */
#include "lib/page_recovery.h"

namespace grelune {

PageRecovery::Action PageRecovery::on_process_ended(Clock::time_point now) {
    // The gap is measured from the previous end, not from the start of the row. Ends at 0, 10 and
    // 20 s are answered by reloads and one at 30 s by the message; had the fourth come at 80 s, 60
    // s after the third, the count would have restarted at one.
    if (ended_before_ && now - last_end_ >= kQuietSpell) reloads_ = 0;
    ended_before_ = true;
    last_end_ = now;
    if (reloads_ < kMaxReloadsInARow) {
        ++reloads_;
        return Action::Reload;
    }
    // The message's own link asks for a fresh row of attempts.
    reloads_ = 0;
    // Forgets the previous end as well, so the next one is handled like the first.
    ended_before_ = false;
    return Action::ShowMessage;
}

namespace {

// The texts go into the HTML unescaped, so they must hold no markup characters such as < or &.
struct MessageTexts {
    const char* lang;
    const char* title;
    const char* body;
    const char* action;
};

// The page's own texts are out of reach here: its process is the one that ended.
constexpr MessageTexts kTexts[] = {
    {"fr", "la fenêtre de Grelune s'est arrêtée plusieurs fois de suite",
     "vos données sont enregistrées au fur et à mesure\u00a0: rien n'est perdu de ce qui a été "
     "enregistré. si le problème revient, quittez le programme puis relancez-le.",
     "recharger Grelune"},
    {"en", "the Grelune window stopped several times in a row",
     "your data is saved as you go: nothing you saved has been lost. if this happens again, quit "
     "the program and start it again.",
     "reload Grelune"},
    {"es", "la ventana de Grelune se ha detenido varias veces seguidas",
     "tus datos se guardan sobre la marcha: no se ha perdido nada de lo guardado. si vuelve a "
     "ocurrir, cierra el programa y ábrelo de nuevo.",
     "recargar Grelune"},
    {"de", "Das Grelune-Fenster wurde mehrmals hintereinander beendet",
     "Ihre Daten werden laufend gespeichert: Nichts Gespeichertes ist verloren. Falls es erneut "
     "passiert, beenden Sie das Programm und starten Sie es neu.",
     "Grelune neu laden"},
};

}  // namespace

std::string page_ended_message_html(std::string_view language, std::string_view reload_uri) {
    const MessageTexts* t = &kTexts[0];
    for (const auto& candidate : kTexts) {
        // Only an exact code matches: "en" gives English, whereas "en_US" or "EN" keeps the French
        // default.
        if (language == candidate.lang) t = &candidate;
    }
    std::string html = "<!doctype html><html lang=\"";
    html += t->lang;
    html += "\"><meta charset=\"utf-8\"><title>Grelune</title>"
            "<body style=\"font-family:sans-serif;background:#faf7f2;color:#2d3748;display:flex;"
            "align-items:center;justify-content:center;min-height:90vh;margin:0\">"
            "<main style=\"max-width:36rem;padding:2rem;border:1px solid #e2d9cc;border-radius:12px;"
            "background:#fff\"><h1 style=\"font-size:1.4rem\">";
    html += t->title;
    html += "</h1><p style=\"line-height:1.5\">";
    html += t->body;
    html += "</p><p><a href=\"";
    html += reload_uri;  // the application's own address, never outside input
    html += "\" style=\"display:inline-block;padding:.6rem 1.2rem;border-radius:8px;background:#3f6b5c;"
            "color:#fff;text-decoration:none\">";
    html += t->action;
    html += "</a></p></main></body></html>";
    return html;
}

}  // namespace grelune

#pragma once

#include <string_view>

#include "lib/outcome.h"

namespace grelune::ai {

// Strict readers of the model's JSON, each answering the record as the page receives it, or a
// description of what is missing or wrong with its line and column. Unknown keys are ignored.

// {themes, age_min_mois, lieu, justification, nom, notes, saisons}, in that order; `nom` and
// `notes` null when absent, `saisons` empty when absent.
Outcome read_material_suggestion(std::string_view json_text);

// The `consignes` list: [{id, consigne}, ...] in the model's order.
Outcome read_personalize_response(std::string_view json_text);

}  // namespace grelune::ai

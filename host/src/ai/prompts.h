#pragma once

#include <string>
#include <string_view>

namespace grelune::ai {

// The name of the language to write in, as the prompts say it ("anglais (English)"); French for
// every code but en, es and de (the region after a hyphen is ignored).
std::string lang_label(std::string_view lang);

std::string system_prompt_text(std::string_view lang);
std::string system_prompt_photo(std::string_view lang);
std::string system_prompt_day(std::string_view lang);

}  // namespace grelune::ai

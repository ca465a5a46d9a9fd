#pragma once

#include <string>
#include <string_view>

namespace grelune {

// Which text is being decoded: a path keeps '+', a query value ("a+b") reads it as a space.
enum class PercentForm { Path, Query };

// Decodes each %XX escape into its byte; a '%' not followed by two hex digits stays as it is.
// The bytes come back as they are: a caller that needs text checks the UTF-8 itself.
std::string percent_decode(std::string_view s, PercentForm form = PercentForm::Path);

}  // namespace grelune

// The page's files (web/), built into the program so that `pandex serve` needs nothing beside it.
#pragma once

#include <optional>
#include <string_view>

namespace app::serve {

struct WebAsset {
  std::string_view contentType;
  std::string_view body;
};

// "index.html", "app.js", "style.css"; nothing for any other name.
std::optional<WebAsset> FindWebAsset(std::string_view name);

}  // namespace app::serve

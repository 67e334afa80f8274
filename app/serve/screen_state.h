// The screen as the page draws it, in one JSON document: every shown top-level window with its
// picture (the window system's own SVG rendering) and place, where the viewport draws the
// model and which part of the view plane it shows, the host's prompt while it asks for points,
// the drawing's name and the 2D drawings in its folder.
#pragma once

#include <cstdint>
#include <string>

#include "app/serve/serve_session.h"

namespace app::serve {

// A fingerprint of everything the pictures show: each window's place, visibility, text and
// painting requests, the focus and the host's view. Two equal values: nothing to redraw.
std::uint64_t ScreenSignature();

// `lastBuild` says how the last 2D build went (empty before the first one).
std::string ScreenStateJson(ServeSession& session, const std::string& lastBuild);

}  // namespace app::serve

// The document written as SVG, faithfully enough to judge an effect by eye:
// paths as cubic Beziers, compound paths with their fill rule, groups,
// clipping groups, opacity, every colour as RGB, gradients, caps, joins and
// dashes, guides drawn as guides while the view shows them, and plug-in art
// drawn by its result art; a stroke-width profile is drawn as the outline of
// its stroke (ProfiledStroke.h). The document's y axis points up: it is
// flipped into SVG's. Hidden art is not drawn. The viewBox and the size are
// finite whatever the art: art near the largest real is framed within half of
// it each way.
#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "filesave/FileSave.h"
#include "TextOut.h"
#include "document/Document.h"

namespace kxhost {

// The drawing's last bytes: its svg element's close, then a line break.
inline constexpr std::string_view kSvgClose = "</svg>";

// inside, when given, writes what goes first inside the svg element.
void writeDocumentSvg(const doc::Document& document, TextOut& out, const std::function<void(TextOut&)>& inside);
std::string documentSvg(const doc::Document& document);
// Replaces the file whole or not at all (FileSave.h).
SaveAnswer saveDocumentSvg(const doc::Document& document, const std::filesystem::path& file);

}  // namespace kxhost

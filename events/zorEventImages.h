#pragma once
// The status symbols of events: 61 pictures of 16 x 16 pixels drawn by the
// program. A status names its symbol by index; index 0 (a person) marks the
// users in the user tree and is never offered as a status symbol.

#include <QIcon>
#include <QImage>

namespace zorEventImages {
constexpr int Count = 61;
constexpr int Size = 16;
constexpr int FirstStatusSymbol = 1;

// A null image or icon for an index outside 0 .. Count - 1. Icons need the
// GUI application; images do not.
QImage Image(int index);
QIcon Icon(int index);
} // namespace zorEventImages

/*
 * Named fonts for the note's band tables, each a face, a pixel height and style bits, so every
 * control names its font instead of repeating all three values.
 */
#pragma once

#include "app/NoteControls.h"
#include "platform/RLFontService.h"

namespace rl::app::fonts {

using platform::fsBold;
using platform::fsItalic;

inline constexpr NoteFont verdana9{u"Verdana", 9, 0};
inline constexpr NoteFont verdana9Bold{u"Verdana", 9, fsBold};
inline constexpr NoteFont verdana11{u"Verdana", 11, 0};
inline constexpr NoteFont verdana11Bold{u"Verdana", 11, fsBold};
inline constexpr NoteFont verdana12Bold{u"Verdana", 12, fsBold};
inline constexpr NoteFont verdana19Bold{u"Verdana", 19, fsBold};
inline constexpr NoteFont arial12Bold{u"Arial", 12, fsBold};
// Style bits combine with |, here bold and italic together.
inline constexpr NoteFont arial16BoldItalic{u"Arial", 16, fsBold | fsItalic};

}  // namespace rl::app::fonts

#pragma once

#include "engine/RLTypes.h"

#include <QObject>

#include <span>

namespace rl {
class TRLCustomControl;
}

namespace rl::app {

// A font of the note: face, character height in pixels, style bits
// (platform::FontStyleBits). A face of nullptr keeps the parent's font.
struct NoteFont {
    const char16_t* face = nullptr;
    int pixels = 0;
    unsigned style = 0;
};

enum class NoteControlKind { Label, DataText, SystemInfo, Rectangle, DataImage, DataMemo };

// One control of the note's layout as its design gives it: bounds relative to
// the band, the caption of a label or the field of a data control (read
// through the named data source), the system information shown, and the
// prefix Text of a data text.
struct NoteControl {
    const char16_t* name;
    NoteControlKind kind;
    int left, top, width, height;
    const char16_t* dataSource = nullptr;
    const char16_t* content = nullptr;
    NoteFont font = {};
    TRLTextAlignment alignment = taLeftJustify;
    bool autoSize = true;
    TRLInfoType info = itDate;
    const char16_t* text = nullptr;
};

// Creates the controls on band in the order given, owned by form, whose
// children named by dataSource are the data sources.
void createNoteControls(QObject& form, TRLCustomControl& band, std::span<const NoteControl> controls);

}  // namespace rl::app

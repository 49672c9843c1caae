/*
 * Builds a band's report controls from a table of NoteControl rows. Each row's kind picks the
 * control class, and its UTF-16 strings become the object name, caption, data field or text.
 * Data-bound kinds are wired to the data source the row names among the form's children. Controls
 * are built in row order, each given the form at construction and the band as its parent control.
 * A row that names a missing data source, or has an unknown kind, raises RLError, and the rows
 * before it stay built.
 */
#include "app/NoteControls.h"

#include "common/RLError.h"
#include "engine/controls/RLDBImage.h"
#include "engine/controls/RLDBMemo.h"
#include "engine/controls/RLDBText.h"
#include "engine/controls/RLDraw.h"
#include "engine/controls/RLLabel.h"
#include "engine/controls/RLSystemInfo.h"
#include "platform/DataSet.h"
#include "platform/RLFontService.h"

using namespace Qt::Literals::StringLiterals;

namespace rl::app {

namespace {

using platform::TDataSource;

// Height and size carry the same measure twice: the pixel count negated, and the points
// pointsFromPixels derives from it. Both therefore come from the row's single pixel value.
TRLSurfaceFont surfaceFont(const NoteFont& font)
{
    TRLSurfaceFont result;
    result.name = QString::fromUtf16(font.face);
    result.meta.height = -font.pixels;
    result.meta.size = platform::pointsFromPixels(font.pixels);
    result.meta.style = static_cast<std::uint8_t>(font.style);
    return result;
}

TDataSource* dataSourceOf(QObject& form, const NoteControl& row)
{
    const QString name = QString::fromUtf16(row.dataSource);
    // Only the form's direct children are searched, by object name, so a data source nested deeper
    // counts as missing.
    auto* source = form.findChild<TDataSource*>(name, Qt::FindDirectChildrenOnly);
    if (!source)
        throw RLError(u"The note's control %1 names a missing data source %2"_s.arg(QString::fromUtf16(row.name), name));
    return source;
}

// Used by every data-bound kind. The source is looked up before the field is set, so a missing
// source throws before any field name is applied.
template <class Data>
void bindField(Data& control, QObject& form, const NoteControl& row)
{
    control.SetDataSource(dataSourceOf(form, row));
    control.SetDataField(QString::fromUtf16(row.content));
}

TRLCustomControl* newLabel(QObject& form, const NoteControl& row)
{
    auto* label = new TRLLabel(&form);
    label->SetCaption(QString::fromUtf16(row.content));
    return label;
}

TRLCustomControl* newDataText(QObject& form, const NoteControl& row)
{
    auto* text = new TRLDBText(&form);
    bindField(*text, form, row);
    // A null text pointer leaves the control's own text as it is.
    if (row.text)
        text->SetText(QString::fromUtf16(row.text));
    return text;
}

TRLCustomControl* newSystemInfo(QObject& form, const NoteControl& row)
{
    auto* info = new TRLSystemInfo(&form);
    info->SetInfo(row.info);
    return info;
}

TRLCustomControl* newDataImage(QObject& form, const NoteControl& row)
{
    auto* image = new TRLDBImage(&form);
    bindField(*image, form, row);
    image->SetStretch(true);
    return image;
}

TRLCustomControl* newDataMemo(QObject& form, const NoteControl& row)
{
    auto* memo = new TRLDBMemo(&form);
    bindField(*memo, form, row);
    return memo;
}

TRLCustomControl* newControl(QObject& form, const NoteControl& row)
{
    switch (row.kind) {
    case NoteControlKind::Label: return newLabel(form, row);
    case NoteControlKind::DataText: return newDataText(form, row);
    case NoteControlKind::SystemInfo: return newSystemInfo(form, row);
    // A rectangle takes nothing from the row beyond what createControl sets for every kind.
    case NoteControlKind::Rectangle: return new TRLDraw(&form);
    case NoteControlKind::DataImage: return newDataImage(form, row);
    case NoteControlKind::DataMemo: return newDataMemo(form, row);
    }
    // Reached only for a kind value that matches none of the cases in the switch.
    throw RLError(u"Unknown kind of note control"_s);
}

// Properties first, bounds last, so that the design bounds stand as given
// whatever auto-size measured on the way.
void createControl(QObject& form, TRLCustomControl& band, const NoteControl& row)
{
    TRLCustomControl* control = newControl(form, row);
    control->SetLoading(true);
    control->setObjectName(QString::fromUtf16(row.name));
    control->SetParentControl(&band);
    // A row with a null face keeps the control's default font.
    if (row.font.face)
        control->SetFont(surfaceFont(row.font));
    control->SetAlignment(row.alignment);
    // A drawing has no size of its own to fit.
    if (row.kind != NoteControlKind::Rectangle)
        control->SetAutoSize(row.autoSize);
    control->SetBounds(row.left, row.top, row.width, row.height);
    control->SetLoading(false);
}

}  // namespace

// Rows are built in span order, and an empty span creates no controls.
void createNoteControls(QObject& form, TRLCustomControl& band, std::span<const NoteControl> controls)
{
    for (const NoteControl& row : controls)
        createControl(form, band, row);
}

}  // namespace rl::app

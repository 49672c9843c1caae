/*
 * Maps value names to read and write functions on a report control, so callers can get or set a
 * control's properties by name. A single static table pairs each name with a reader and, for
 * settable values, a writer. Both lookups scan it with a case-insensitive compare. A null writer
 * marks a read-only value, which setControlValue refuses by returning false, as it does for an
 * unknown name.
 */
#include "engine/RLControlValues.h"

#include "engine/RLCustomControl.h"

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace rl {

namespace {

struct ControlValue {
    QString name;
    std::function<QVariant(const TRLCustomControl&)> read;
    std::function<void(TRLCustomControl&, const QVariant&)> write;
};

const std::vector<ControlValue>& controlValues()
{
    // Built once, on the first call. The entries with a nullptr writer (Name, FriendlyName and
    // Font) are read-only.
    static const std::vector<ControlValue> values = {
        {u"Caption"_s, [](const TRLCustomControl& c) { return QVariant(c.Caption()); },
         [](TRLCustomControl& c, const QVariant& v) { c.SetCaption(v.toString()); }},
        {u"Name"_s, [](const TRLCustomControl& c) { return QVariant(c.Name()); }, nullptr},
        {u"FriendlyName"_s, [](const TRLCustomControl& c) { return QVariant(c.FriendlyName()); }, nullptr},
        {u"Left"_s, [](const TRLCustomControl& c) { return QVariant(c.Left()); },
         [](TRLCustomControl& c, const QVariant& v) { c.SetLeft(v.toInt()); }},
        {u"Top"_s, [](const TRLCustomControl& c) { return QVariant(c.Top()); },
         [](TRLCustomControl& c, const QVariant& v) { c.SetTop(v.toInt()); }},
        {u"Width"_s, [](const TRLCustomControl& c) { return QVariant(c.Width()); },
         [](TRLCustomControl& c, const QVariant& v) { c.SetWidth(v.toInt()); }},
        {u"Height"_s, [](const TRLCustomControl& c) { return QVariant(c.Height()); },
         [](TRLCustomControl& c, const QVariant& v) { c.SetHeight(v.toInt()); }},
        {u"Visible"_s, [](const TRLCustomControl& c) { return QVariant(c.Visible()); },
         [](TRLCustomControl& c, const QVariant& v) { c.SetVisible(v.toBool()); }},
        {u"Font"_s,
         [](const TRLCustomControl& c) {
             const TRLSurfaceFont font = c.Font();
             // Reads as the name, a space and the point size: a font named Sans at size 10 gives
             // Sans 10.
             return QVariant(font.name + u' ' + QString::number(font.meta.size));
         },
         nullptr},
    };
    return values;
}

const ControlValue* findValue(const QString& name)
{
    for (const ControlValue& value : controlValues()) {
        // The first match wins, so caption and CAPTION both reach the Caption entry.
        if (value.name.compare(name, Qt::CaseInsensitive) == 0)
            return &value;
    }
    return nullptr;
}

}  // namespace

QVariant controlValue(const TRLCustomControl& control, const QString& name)
{
    const ControlValue* value = findValue(name);
    // An unknown name gives an invalid QVariant rather than an error.
    return value ? value->read(control) : QVariant();
}

bool setControlValue(TRLCustomControl& control, const QString& name, const QVariant& value)
{
    const ControlValue* entry = findValue(name);
    if (!entry || !entry->write)
        return false;
    // The writers convert with toString, toInt or toBool, so a value that does not convert is
    // written as an empty string, 0 or false.
    entry->write(control, value);
    return true;
}

}  // namespace rl

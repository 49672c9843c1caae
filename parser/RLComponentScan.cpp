/*
 * Resolves dotted names such as "Form.Label.Caption" against a QObject tree so formulas can read
 * and write component properties. walk follows every part but the last through findPart, which
 * tries the report hook, then object names, then object-valued properties. The public functions
 * then read or write the last part. Name matching ignores case throughout.
 */
#include "parser/RLComponentScan.h"

#include <QMetaProperty>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace rl {

namespace {

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Linear search over the meta-object's properties, inherited ones included, returning the first
// whose name matches.
std::optional<QMetaProperty> propertyNamed(const QObject& object, const QString& name)
{
    const QMetaObject* meta = object.metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (sameName(QString::fromLatin1(property.name()), name))
            return property;
    }
    return std::nullopt;
}

// The object itself is checked first, so a path may start with the start object's own name;
// findChildren searches all descendants, and the first match in its order wins.
QObject* ownedComponent(QObject& current, const QString& name)
{
    if (sameName(current.objectName(), name))
        return &current;
    const auto owned = current.findChildren<QObject*>();
    for (QObject* child : owned) {
        if (sameName(child->objectName(), name))
            return child;
    }
    return nullptr;
}

// Only a property whose type is a QObject pointer can continue a path; any other property ends the
// walk here.
QObject* objectProperty(QObject& current, const QString& name)
{
    const std::optional<QMetaProperty> property = propertyNamed(current, name);
    if (!property || !(property->metaType().flags() & QMetaType::PointerToQObject))
        return nullptr;
    return property->read(&current).value<QObject*>();
}

// A component the hook finds takes precedence over one found by name, and a name match over an
// object property.
QObject* findPart(QObject& current, const QString& part, const TRLParserHooks& hooks)
{
    if (hooks.findComponent) {
        if (QObject* found = hooks.findComponent(&current, part))
            return found;
    }
    if (QObject* found = ownedComponent(current, part))
        return found;
    return objectProperty(current, part);
}

struct Reached {
    QObject* object;
    QString last;
};

// For "a.b.c" this resolves "a" from start, then "b" from that object, and returns that object
// with "c" still to read; a one-part name returns start itself with that part.
std::optional<Reached> walk(QObject* start, const QString& path, const TRLParserHooks& hooks)
{
    const QStringList parts = path.split(u'.');
    // A null start, an empty path or an empty part such as in "a..b" or a trailing dot fails
    // before any lookup.
    if (!start || parts.contains(QString()))
        return std::nullopt;
    QObject* current = start;
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        current = findPart(*current, parts[i], hooks);
        if (!current)
            return std::nullopt;
    }
    return Reached{current, parts.last()};
}

// Drops namespace qualifiers, so "ns::Widget" gives "Widget"; with no colon lastIndexOf gives -1
// and the whole name is kept.
QString className(const QObject& object)
{
    const QString name = QString::fromLatin1(object.metaObject()->className());
    return name.mid(name.lastIndexOf(u':') + 1);
}

// An enum property is turned into its key names: a flag value whose keys come back as "A|B"
// becomes "[A,B]", and a plain enum value becomes its single key.
QVariant enumerationValue(const QMetaProperty& property, const QVariant& value)
{
    const QMetaEnum enumerator = property.enumerator();
    const int number = value.toInt();
    if (enumerator.isFlag())
        return u'[' + QString::fromLatin1(enumerator.valueToKeys(number)).replace(u'|', u',') + u']';
    return QString::fromLatin1(enumerator.valueToKey(number));
}

// The property kinds a formula can read; anything else is not a value.
QVariant propertyValue(const QObject& object, const QString& name)
{
    const std::optional<QMetaProperty> property = propertyNamed(object, name);
    if (!property || !property->isReadable())
        return {};
    const QVariant value = property->read(&object);
    if (property->isEnumType())
        return enumerationValue(*property, value);
    // Other types, such as object pointers or structured values, fall through to an invalid
    // QVariant.
    switch (property->metaType().id()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::QString:
    case QMetaType::QVariant:
        return value;
    case QMetaType::QChar:
        return value.toString();
    default:
        return {};
    }
}

}  // namespace

QVariant scanComponentValue(QObject* start, const QString& path, const TRLParserHooks& hooks)
{
    const std::optional<Reached> reached = walk(start, path, hooks);
    if (!reached)
        return {};
    // A last part naming a component shadows a property of the same name, so its class name is
    // returned instead of the property's value.
    if (const QObject* component = findPart(*reached->object, reached->last, hooks))
        return u'[' + className(*component) + u']';
    if (hooks.getProperty) {
        const QVariant value = hooks.getProperty(reached->object, reached->last);
        if (value.isValid())
            return value;
    }
    return propertyValue(*reached->object, reached->last);
}

bool scanComponentWrite(QObject* start, const QString& path, const QVariant& value,
                        const TRLParserHooks& hooks)
{
    const std::optional<Reached> reached = walk(start, path, hooks);
    if (!reached)
        return false;
    const std::optional<QMetaProperty> property = propertyNamed(*reached->object, reached->last);
    // The setProperty hook runs only when no meta property matches, it is read-only, or the write
    // rejects the value.
    if (property && property->isWritable() && property->write(reached->object, value))
        return true;
    return hooks.setProperty && hooks.setProperty(reached->object, reached->last, value);
}

}  // namespace rl

// The friendly name: a second identifier of a control, unique among the
// report controls of its owner.

#include "engine/RLCustomControl.h"

#include "common/RLConsts.h"
#include "common/RLError.h"

using namespace Qt::Literals::StringLiterals;

namespace rl {

namespace {

bool isIdentifierStart(QChar c)
{
    // Only ASCII letters and the underscore may start an identifier; other letters are refused.
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
}

bool isValidIdentifier(const QString& text)
{
    if (text.isEmpty() || !isIdentifierStart(text.front()))
        return false;
    return std::all_of(text.begin() + 1, text.end(), [](QChar c) {
        return isIdentifierStart(c) || (c >= u'0' && c <= u'9');
    });
}

QString quoted(const QString& text)
{
    return u" \""_s + text + u'"';
}

}  // namespace

void TRLCustomControl::SetFriendlyName(const QString& value)
{
    if (value == m_friendlyName)
        return;
    // An empty value, or one equal to Name, clears the friendly name.
    if (value.isEmpty() || value == Name()) {
        m_friendlyName.clear();
    } else if (!isValidIdentifier(value)) {
        // While loading, an invalid stored name is dropped instead of stopping the load.
        if (!m_loading)
            throw RLError(msg().MsgInvalidName + quoted(value));
        m_friendlyName.clear();
    } else {
        if (const QObject* owner = parent()) {
            const auto siblings = owner->findChildren<TRLCustomControl*>(Qt::FindDirectChildrenOnly);
            for (const TRLCustomControl* other : siblings) {
                // The match ignores case, so "Total" clashes with a sibling's "TOTAL"; only direct
                // children of the same parent are checked.
                if (other != this && other->m_friendlyName.compare(value, Qt::CaseInsensitive) == 0)
                    throw RLError(msg().MsgNameInUse + quoted(value));
            }
        }
        m_friendlyName = value;
    }
    // Runs after every accepted change, a clear included.
    FitBounds();
}

}  // namespace rl

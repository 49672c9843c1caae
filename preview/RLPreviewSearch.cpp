// Text search over the pages of a preview: one text object at a time, never
// wrapping round the ends of the store.

#include "preview/RLPreview.h"

#include "pages/RLGraphicStorage.h"
#include "pages/RLTextObject.h"

#include <QLocale>

namespace rl {

bool TRLPreview::SearchText(const QString& text, bool backward, bool matchCase)
{
    if (!m_store)
        return false;
    // Without matchCase, both the needle and each object's text are upper-cased with the current
    // locale before comparing.
    const QString needle = matchCase ? text : QLocale().toUpper(text);
    const int step = backward ? -1 : 1;
    // The search runs from the current page towards one end of the store and stops there.
    for (int page = m_currentIndex; page >= 0 && page < m_store->PageCount(); page += step) {
        if (searchPage(page, needle, step, matchCase)) {
            forgetSelections();
            GoToIndex(page);
            if (m_continuous)
                revealMatch();
            return true;
        }
    }
    return false;
}

bool TRLPreview::searchPage(int pageIndex, const QString& needle, int step, bool matchCase)
{
    const TRLPageLock page = m_store->GetPage(pageIndex);
    const int count = page ? page->objectCount() : 0;
    int first = step > 0 ? 0 : count - 1;
    // On the page of the last hit, the search resumes one object past it; for example, after a hit
    // on object 4, a forward search starts at 5. On any other page the last hit is forgotten.
    if (pageIndex == m_lastMatch.storeIndex)
        first = m_lastMatch.objectIndex + step;  // continue behind the previous hit
    else
        m_lastMatch.storeIndex = -1;
    // An empty needle never matches, but the last hit has already been reset by then.
    if (needle.isEmpty())
        return false;
    const QLocale locale;
    for (int i = first; i >= 0 && i < count; i += step) {
        // Only text objects are searched; all other objects are skipped.
        const auto* text = dynamic_cast<const TRLTextObject*>(&page->object(i));
        if (text && (matchCase ? text->text() : locale.toUpper(text->text())).contains(needle)) {
            m_lastMatch = {pageIndex, i, true};
            return true;
        }
    }
    return false;
}

}  // namespace rl

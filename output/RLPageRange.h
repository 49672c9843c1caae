#pragma once

namespace rl {

// The page range the print and the save parameters share: the lowest and
// highest pages a dialog offers and the chosen first and last.
class TRLPageRange {
public:
    int MaxPage() const { return m_maxPage; }
    // ToPage follows when it stood at the old maximum.
    void setMaxPage(int page)
    {
        if (m_toPage == m_maxPage)
            m_toPage = page;
        m_maxPage = page;
    }
    int ToPage() const { return m_toPage; }
    void setToPage(int page) { m_toPage = page; }
    int MinPage() const { return m_minPage; }
    void setMinPage(int page) { m_minPage = page; }
    int FromPage() const { return m_fromPage; }
    void setFromPage(int page) { m_fromPage = page; }

protected:
    // Every page from 1 to lastPage offered and chosen.
    void resetPageRange(int lastPage)
    {
        m_minPage = 1;
        m_maxPage = lastPage;
        m_fromPage = 1;
        m_toPage = lastPage;
    }

private:
    int m_maxPage = 0;
    int m_toPage = 0;
    int m_minPage = 0;
    int m_fromPage = 0;
};

}  // namespace rl

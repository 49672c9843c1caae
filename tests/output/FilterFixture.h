#pragma once

#include "common/RLError.h"
#include "output/RLFilters.h"
#include "pages/RLMetaFile.h"

#include <QStringList>
#include <QThread>

#include <functional>
#include <mutex>

namespace rl::test {

// A store of count pages; page n (from 1) holds the text "page n".
inline void addNumberedPages(TRLGraphicStorage& store, int count)
{
    for (int i = 0; i < count; ++i) {
        auto page = std::make_unique<TRLGraphicSurface>();
        page->setWidth(794);
        page->setHeight(1123);
        page->TextRect({0, 0, 100, 20}, 0, 0,
                       QStringLiteral("page %1").arg(store.PageCount() + 1), mtaLeft, mtlTop,
                       tfKeepWhole);
        store.AddPage(std::move(page));
    }
}

// A save filter that writes one line per call into its file and notes each
// call; it fails at the call named in failAt ("start", "open", "page 2",
// "finish").
class RecordingFilter : public TRLCustomSaveFilter {
public:
    explicit RecordingFilter(QObject* owner = nullptr) : TRLCustomSaveFilter(owner)
    {
        setDefaultExt(QStringLiteral(".rec"));
    }
    ~RecordingFilter() override { WaitForRun(); }

    QString failAt;
    // Called in RenderPage with the page's text, before it is noted.
    std::function<void(const QString& pageText)> onPage;

    QStringList calls() const
    {
        std::lock_guard lock(m_mutex);
        return m_calls;
    }
    QThread* pageThread() const { return m_pageThread; }

    void StartDocument() override
    {
        if (!FileName().isEmpty())
            m_file = &CreateOutputFile();
        note(QStringLiteral("start"));
        fail(QStringLiteral("start"));
    }
    void FinishDocument() override
    {
        note(QStringLiteral("finish"));
        fail(QStringLiteral("finish"));
        if (m_file)
            CommitOutputFile();
        m_file = nullptr;
    }
    void OpenNextPage() override
    {
        note(QStringLiteral("open"));
        fail(QStringLiteral("open"));
    }
    void RenderPage(TRLGraphicSurface& surface) override
    {
        m_pageThread = QThread::currentThread();
        const QString text = static_cast<const TRLTextObject&>(surface.object(0)).text();
        if (onPage)
            onPage(text);
        note(text);
        fail(text);
    }

protected:
    void AbandonDocument() override
    {
        note(QStringLiteral("abandon"));
        m_file = nullptr;
        TRLCustomSaveFilter::AbandonDocument();
    }

private:
    void note(const QString& call)
    {
        std::lock_guard lock(m_mutex);
        m_calls.append(call);
        if (m_file)
            m_file->write(call.toUtf8() + '\n');
    }
    void fail(const QString& call) const
    {
        if (call == failAt)
            throw RLError(QStringLiteral("failed at ") + call);
    }

    mutable std::mutex m_mutex;
    QStringList m_calls;
    QIODevice* m_file = nullptr;
    QThread* m_pageThread = nullptr;
};

}  // namespace rl::test

#pragma once

#include <QCache>
#include <QImage>
#include <QListView>
#include <QPointer>

#include <memory>

class QThread;

namespace rl {

class TRLGraphicStorage;
class TRLThumbnailModel;
struct TRLThumbnailJobs;

// Small pictures of a store's pages in a column. They are painted one at a
// time on a thread of their own, the pages in view first, and only while
// the panel shows, so the window goes on painting its frames meanwhile; a
// page not painted yet shows as a blank sheet. The pictures are kept in a
// cache bounded in bytes.
class TRLThumbnailPanel : public QListView {
    Q_OBJECT
public:
    explicit TRLThumbnailPanel(QWidget* parent = nullptr);
    ~TRLThumbnailPanel() override;

    void ShowStore(TRLGraphicStorage* store);
    // Marks the page at this store index as the current one.
    void MarkPage(int index);
    int MarkedPage() const;
    // How many pages have their picture painted and kept.
    int PaintedCount() const;
    // Whether a picture is being painted or is due while the panel shows.
    bool Painting() const;

    static constexpr int kWidth = 80;

signals:
    // A page was chosen by click or by Enter.
    void pageChosen(int index);

protected:
    void showEvent(QShowEvent* event) override;

private:
    int nextDue() const;
    // Hands the next picture due to the painting thread, when it is free.
    void paintNext();
    void takePicture(int row, const QImage& picture, quint64 generation);

    TRLThumbnailModel* m_model = nullptr;  // Qt child
    std::shared_ptr<TRLThumbnailJobs> m_jobs;  // shared with the painting thread
    QThread* m_thread = nullptr;  // Qt child; ended before the panel goes
    QObject* m_painter = nullptr;  // lives on m_thread, freed after it ended
    bool m_inFlight = false;
};

}  // namespace rl

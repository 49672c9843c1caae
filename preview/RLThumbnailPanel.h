#pragma once

#include <QCache>
#include <QImage>
#include <QListView>
#include <QPointer>

class QTimer;

namespace rl {

class TRLGraphicStorage;
class TRLThumbnailModel;

// Small pictures of a store's pages in a column. They are painted one per
// tick of an idle timer, the pages in view first, so the window never waits
// for them; a page not painted yet shows as a blank sheet. The pictures are
// kept in a cache bounded in bytes.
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
    bool Painting() const;
    // Paints the next picture due; false when none is.
    bool PaintNext();

    static constexpr int kWidth = 80;

signals:
    // A page was chosen by click or by Enter.
    void pageChosen(int index);

protected:
    void showEvent(QShowEvent* event) override;

private:
    int nextDue() const;

    TRLThumbnailModel* m_model = nullptr;  // Qt child
    QTimer* m_idle = nullptr;  // Qt child
};

}  // namespace rl

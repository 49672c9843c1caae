#include "preview/RLThumbnailPanel.h"

#include "pages/RLGraphicStorage.h"
#include "pages/RLMetaVCL.h"

#include <QAbstractListModel>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace rl {

namespace {

// Enough for a few thousand pictures at RGB16.
constexpr int kCacheKiB = 48 * 1024;

}  // namespace

class TRLThumbnailModel : public QAbstractListModel {
public:
    explicit TRLThumbnailModel(QObject* parent) : QAbstractListModel(parent), m_images(kCacheKiB) {}

    void setStore(TRLGraphicStorage* store)
    {
        beginResetModel();
        m_store = store;
        m_count = store ? store->PageCount() : 0;
        m_images.clear();
        m_size = QSize();
        if (store && store->OrientedWidthPixels() > 0)
            m_size = QSize(TRLThumbnailPanel::kWidth,
                           std::max(1, TRLThumbnailPanel::kWidth * store->OrientedHeightPixels()
                                           / store->OrientedWidthPixels()));
        endResetModel();
    }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : m_count; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        if (role == Qt::DisplayRole)
            return QString::number(index.row() + (m_store ? m_store->FirstPageNumber() : 1));
        if (role == Qt::DecorationRole) {
            if (const QImage* image = m_images.object(index.row()))
                return *image;
            QImage blank(m_size.isValid() ? m_size : QSize(TRLThumbnailPanel::kWidth, 113), QImage::Format_RGB16);
            blank.fill(Qt::white);
            return blank;
        }
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignHCenter | Qt::AlignTop);
        return {};
    }

    bool painted(int row) const { return m_images.contains(row); }
    int paintedCount() const { return static_cast<int>(m_images.size()); }
    bool full() const { return m_images.totalCost() + cost() > m_images.maxCost(); }

    void paint(int row)
    {
        if (!m_store || !m_size.isValid())
            return;
        QImage image(m_size, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            const TRLPageLock page = m_store->GetPage(row);
            if (page) {
                QPainter painter(&image);
                painter.setRenderHint(QPainter::Antialiasing);
                platform::Canvas canvas(painter);
                PaintTo(*page, canvas, QRect(QPoint(0, 0), m_size));
            }
        }
        m_images.insert(row, new QImage(image.convertToFormat(QImage::Format_RGB16)), cost());
        emit dataChanged(index(row), index(row), {Qt::DecorationRole});
    }

private:
    int cost() const { return std::max(1, m_size.width() * m_size.height() * 2 / 1024); }

    QPointer<TRLGraphicStorage> m_store;
    int m_count = 0;
    QSize m_size;
    QCache<int, QImage> m_images;
};

TRLThumbnailPanel::TRLThumbnailPanel(QWidget* parent) : QListView(parent)
{
    m_model = new TRLThumbnailModel(this);
    setModel(m_model);
    setViewMode(QListView::ListMode);
    setFlow(QListView::TopToBottom);
    setUniformItemSizes(true);
    setIconSize(QSize(kWidth, kWidth * 3 / 2));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    setSpacing(4);
    m_idle = new QTimer(this);
    m_idle->setInterval(0);
    // Pictures are painted only while the panel shows: a hidden panel would
    // take the store's lock from under a print or save for nothing.
    connect(m_idle, &QTimer::timeout, this, [this] {
        if (!isVisible() || !PaintNext())
            m_idle->stop();
    });
    // Scrolling brings other pages into view: they are due first.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (isVisible())
            m_idle->start();
    });
    connect(this, &QListView::clicked, this, [this](const QModelIndex& index) { emit pageChosen(index.row()); });
    connect(this, &QListView::activated, this, [this](const QModelIndex& index) { emit pageChosen(index.row()); });
}

TRLThumbnailPanel::~TRLThumbnailPanel() = default;

void TRLThumbnailPanel::ShowStore(TRLGraphicStorage* store)
{
    m_model->setStore(store);
    if (isVisible())
        m_idle->start();
}

void TRLThumbnailPanel::showEvent(QShowEvent* event)
{
    QListView::showEvent(event);
    m_idle->start();
}

void TRLThumbnailPanel::MarkPage(int index)
{
    const QModelIndex row = m_model->index(index);
    if (!row.isValid() || row == currentIndex())
        return;
    setCurrentIndex(row);
    scrollTo(row);
}

int TRLThumbnailPanel::MarkedPage() const
{
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

int TRLThumbnailPanel::PaintedCount() const
{
    return m_model->paintedCount();
}

bool TRLThumbnailPanel::Painting() const
{
    return m_idle->isActive();
}

// The rows in view, then those after them, then those before; nothing more
// once the cache is full, so that pictures in view are not pushed out.
int TRLThumbnailPanel::nextDue() const
{
    const int count = m_model->rowCount({});
    if (count == 0)
        return -1;
    const QModelIndex top = indexAt(QPoint(4, 4));
    const int first = top.isValid() ? top.row() : 0;
    const QModelIndex bottom = indexAt(QPoint(4, viewport()->height() - 4));
    const int last = bottom.isValid() ? bottom.row() : std::min(count - 1, first + 8);
    for (int row = first; row <= last; ++row)
        if (!m_model->painted(row))
            return row;
    if (m_model->full())
        return -1;
    for (int row = last + 1; row < count; ++row)
        if (!m_model->painted(row))
            return row;
    for (int row = 0; row < first; ++row)
        if (!m_model->painted(row))
            return row;
    return -1;
}

bool TRLThumbnailPanel::PaintNext()
{
    const int row = nextDue();
    if (row < 0)
        return false;
    m_model->paint(row);
    return true;
}

}  // namespace rl

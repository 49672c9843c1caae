#include "preview/RLThumbnailPanel.h"

#include "pages/RLGraphicStorage.h"
#include "pages/RLMetaVCL.h"

#include <QAbstractListModel>
#include <QPainter>
#include <QScrollBar>
#include <QThread>

#include <algorithm>
#include <mutex>

#include <sys/resource.h>
#include <unistd.h>

namespace rl {

namespace {

// Enough for a few thousand pictures at RGB16.
constexpr int kCacheKiB = 48 * 1024;

}  // namespace

// What the painting thread paints from. The store may go while a picture is
// painted: it is forgotten under the lock, which waits for that picture. A
// picture is painted from a copy of its page, so the window's own pages
// neither wait for the store's lock nor leave its cache meanwhile.
struct TRLThumbnailJobs {
    std::mutex use;
    TRLGraphicStorage* store = nullptr;
    quint64 generation = 0;  // changes with the store shown

    // The picture of a page of the store of this generation; null when the
    // store changed or went meanwhile, or the page cannot be read.
    QImage paint(int row, QSize size, quint64 wanted)
    {
        const std::lock_guard lock(use);
        if (!store || generation != wanted)
            return {};
        const std::unique_ptr<TRLGraphicSurface> page = store->CopyPage(row);
        if (!page)
            return {};
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            platform::Canvas canvas(painter);
            PaintTo(*page, canvas, QRect(QPoint(0, 0), size));
        }
        return image.convertToFormat(QImage::Format_RGB16);
    }
};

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
    QSize pictureSize() const { return m_size; }

    void setPicture(int row, const QImage& picture)
    {
        m_images.insert(row, new QImage(picture), cost());
        emit dataChanged(index(row), index(row), {Qt::DecorationRole});
    }

private:
    int cost() const { return std::max(1, m_size.width() * m_size.height() * 2 / 1024); }

    QPointer<TRLGraphicStorage> m_store;
    int m_count = 0;
    QSize m_size;
    QCache<int, QImage> m_images;
};

TRLThumbnailPanel::TRLThumbnailPanel(QWidget* parent)
    : QListView(parent), m_jobs(std::make_shared<TRLThumbnailJobs>())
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
    m_thread = new QThread(this);
    m_painter = new QObject;
    m_painter->moveToThread(m_thread);
    m_thread->start();
    // The window's thread goes first for the processor: on Linux the nice
    // value is the thread's own (Qt's thread priorities do not reach it).
    QMetaObject::invokeMethod(m_painter, [] { setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10); });
    // Scrolling brings other pages into view: they are due first.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { paintNext(); });
    connect(this, &QListView::clicked, this, [this](const QModelIndex& index) { emit pageChosen(index.row()); });
    connect(this, &QListView::activated, this, [this](const QModelIndex& index) { emit pageChosen(index.row()); });
}

// The thread ends after the picture it paints, whose result is then
// discarded with the panel.
TRLThumbnailPanel::~TRLThumbnailPanel()
{
    m_thread->quit();
    m_thread->wait();
    delete m_painter;
}

void TRLThumbnailPanel::ShowStore(TRLGraphicStorage* store)
{
    {
        const std::lock_guard lock(m_jobs->use);
        if (m_jobs->store)
            disconnect(m_jobs->store, &TRLGraphicStorage::destroying, this, nullptr);
        m_jobs->store = store;
        ++m_jobs->generation;
    }
    if (store) {
        // Direct: the store goes on the thread that deletes it, and waits
        // there for the picture being painted from it.
        connect(
            store, &TRLGraphicStorage::destroying, this,
            [jobs = m_jobs, store] {
                const std::lock_guard lock(jobs->use);
                if (jobs->store == store)
                    jobs->store = nullptr;
            },
            Qt::DirectConnection);
    }
    m_model->setStore(store);
    paintNext();
}

void TRLThumbnailPanel::showEvent(QShowEvent* event)
{
    QListView::showEvent(event);
    paintNext();
}

// Pictures are painted only while the panel shows: a hidden panel would
// take the store's lock from under a print or save for nothing.
void TRLThumbnailPanel::paintNext()
{
    const QSize size = m_model->pictureSize();
    if (m_inFlight || !isVisible() || !size.isValid())
        return;
    {
        const std::lock_guard lock(m_jobs->use);  // free: no picture is painted now
        if (!m_jobs->store)
            return;  // gone meanwhile
    }
    const int row = nextDue();
    if (row < 0)
        return;
    m_inFlight = true;
    const quint64 generation = m_jobs->generation;  // written on this thread only
    QMetaObject::invokeMethod(
        m_painter,
        [jobs = m_jobs, row, size, generation, panel = this] {
            const QImage picture = jobs->paint(row, size, generation);
            // The panel waits for this thread before it goes: it is there.
            QMetaObject::invokeMethod(
                panel, [panel, row, picture, generation] { panel->takePicture(row, picture, generation); },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void TRLThumbnailPanel::takePicture(int row, const QImage& picture, quint64 generation)
{
    m_inFlight = false;
    if (generation == m_jobs->generation && row < m_model->rowCount({})) {
        // A page that cannot be read keeps its blank sheet, and is not asked for again.
        QImage shown = picture;
        if (shown.isNull()) {
            shown = QImage(m_model->pictureSize(), QImage::Format_RGB16);
            shown.fill(Qt::white);
        }
        m_model->setPicture(row, shown);
    }
    paintNext();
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
    if (m_inFlight)
        return true;
    {
        const std::lock_guard lock(m_jobs->use);
        if (!m_jobs->store)
            return false;
    }
    return isVisible() && m_model->pictureSize().isValid() && nextDue() >= 0;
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

}  // namespace rl

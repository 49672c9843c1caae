#pragma once

#include <QWidget>

namespace rl {

class TRLGraphicSurface;
class TRLPreview;

namespace platform {
class Canvas;
}

// One page image of a preview: a white sheet with a border and a grey drop
// shadow, or a grey sheet with its diagonals when its page is missing. It
// keeps no image of the page: every paint fetches the page from the store.
class TRLPreviewBox : public QWidget {
    Q_OBJECT
public:
    // position: 0, 1 or 2, the box's place in the view's row.
    TRLPreviewBox(TRLPreview& view, int position);

    int position() const { return m_position; }
    // The store index of the page this box shows (it may be beyond the store).
    int pageIndex() const;
    // Ties the box to one store index instead of its place in the row; -1
    // unties it.
    void ShowPage(int index);

    // The object selected in pointing mode, as its index in the page it was
    // picked on; -1 when none. Kept as indexes, since the page itself may
    // leave the store's cache at any time.
    int selectedObject() const { return m_selectedObject; }
    void ForgetSelection();

    // Puts a picture of the page at scale 1 on the clipboard; nothing when
    // the box has no page.
    void CopyPageToClipboard();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void paintSheet(platform::Canvas& canvas, TRLGraphicSurface* page, QSize image, const QRect& exposed);
    void paintShadow(platform::Canvas& canvas, QSize image);
    void paintSelection(platform::Canvas& canvas, const TRLGraphicSurface& page);
    void paintMatch(platform::Canvas& canvas, const TRLGraphicSurface& page);
    QRect toScreen(const QRect& pageRect) const;
    void selectAt(QPoint position);

    TRLPreview& m_view;
    int m_position;
    int m_fixedPage = -1;
    int m_selectedPage = -1;
    int m_selectedObject = -1;
};

}  // namespace rl

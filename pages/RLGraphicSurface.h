#pragma once

#include "pages/RLGraphicObject.h"
#include "pages/RLMacroList.h"
#include "pages/RLMetaAttributes.h"
#include "pages/RLShapeObjects.h"
#include "pages/RLTextObject.h"
#include "platform/RLPicture.h"

#include <QByteArray>
#include <QFont>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class QIODevice;

namespace rl {

class TRLByteWriter;
class TRLGraphicStorage;

// The surface's current font: the recorded attributes with the face name
// (meta.nameIndex is not used here; recording interns the name).
struct TRLSurfaceFont {
    QString name = QStringLiteral("MS Sans Serif");
    TRLMetaFont meta{96, 1, TRLMetaColor{}, -11, 0, mfpDefault, 8, 0};
};

// One page (or one band) as a recording: every drawing operation appends a
// graphic object to an ordered list instead of producing pixels. Everything
// is in page pixels of 1/96 inch. Used from one thread at a time.
class TRLGraphicSurface {
public:
    TRLGraphicSurface();
    ~TRLGraphicSurface();
    TRLGraphicSurface(const TRLGraphicSurface&) = delete;
    TRLGraphicSurface& operator=(const TRLGraphicSurface&) = delete;

    int width() const { return m_width; }
    void setWidth(int width) { m_width = width; }
    int height() const { return m_height; }
    void setHeight(int height) { m_height = height; }
    // Where the recording site places its children (its client area). Kept
    // while recording only: pages are stored without it.
    const TRect& margins() const { return m_margins; }
    void setMargins(const TRect& margins) { m_margins = margins; }

    // The objects in drawing order (later ones are drawn over earlier ones).
    int objectCount() const { return static_cast<int>(m_objects.size()); }
    TRLGraphicObject& object(int index) const { return *m_objects.at(static_cast<std::size_t>(index)); }

    // A new object of kind T at the end of the list, with the current group.
    template <class T>
    T& createObject()
    {
        return static_cast<T&>(appendObject(std::make_unique<T>(*this)));
    }

    const QStringList& fontNames() const { return m_fontNames; }
    // The index of name in FontNames (ignoring case), appended when absent.
    int internFontName(const QString& name);

    TRLMacroList& macros() { return m_macros; }
    const TRLMacroList& macros() const { return m_macros; }

    // Current drawing attributes, copied into every object recorded.
    const TRLMetaPen& pen() const { return m_pen; }
    void setPen(const TRLMetaPen& pen) { m_pen = pen; }
    const TRLMetaBrush& brush() const { return m_brush; }
    void setBrush(const TRLMetaBrush& brush) { m_brush = brush; }
    const TRLSurfaceFont& font() const { return m_font; }
    void setFont(const TRLSurfaceFont& font);

    // The clip state that recording and painting keep: the current rectangle
    // and the stack saved by each SetClipRect.
    const TRect& clipRect() const { return m_clipRect; }
    void setClipRectState(const TRect& clip) { m_clipRect = clip; }
    void pushClipRect(const TRect& clip);
    // Restores the last saved rectangle; false when none is saved.
    bool popClipRect();
    int savedClipCount() const { return static_cast<int>(m_savedClips.size()); }
    void clearSavedClips() { m_savedClips.clear(); }

    bool isOpen() const { return m_open; }
    void Open();
    void Close() { m_open = false; }
    // Removes every object, FontNames and Macros.
    void Clear();

    bool isModified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }
    // The page's place in its store; -1 until stored.
    int storeIndex() const { return m_storeIndex; }
    void setStoreIndex(int index) { m_storeIndex = index; }
    // The store whose cache holds this surface, or null.
    TRLGraphicStorage* storage() const { return m_storage; }
    void setStorage(TRLGraphicStorage* storage) { m_storage = storage; }

    // Text measured in the current font, in page pixels.
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;

    // Recording operations. Each opens the surface, marks it modified and
    // appends one object carrying copies of the current attributes.
    void FillRect(const TRect& rect);
    void Rectangle(int x1, int y1, int x2, int y2);
    // Bounds are the points' bounding box grown by one pixel on every side.
    void Polygon(const TRLMetaPointArray& points);
    void TextRect(const TRect& rect, int x, int y, const QString& text,
                  TRLMetaTextAlignment alignment, TRLMetaTextLayout layout, std::uint16_t flags);
    void SetClipRect(const TRect& rect);
    void ResetClipRect();

    // Pictures are recorded encoded (see TRLImageObject).
    void Draw(int x, int y, const platform::Picture& picture, bool snapToWidth);
    void StretchDraw(const TRect& rect, const platform::Picture& picture, bool snapToWidth);
    // The largest rectangle of the picture's proportions inside rect, at its
    // top-left corner or centred.
    void DrawScaled(const TRect& rect, const platform::Picture& picture, bool centre);
    // The picture at its own size at rect's top-left corner (or centred), cut
    // to rect and recorded as a bitmap of the visible part; nothing when no
    // part is visible.
    void DrawClipped(const TRect& rect, const platform::Picture& picture, bool centre);

    // Copies of source's objects, moved by (x, y).
    void AppendSurface(int x, int y, const TRLGraphicSurface& source);
    // The same for a source that is not needed afterwards: its objects leave
    // it instead of being copied, which is much cheaper.
    void TakeSurface(int x, int y, TRLGraphicSurface& source);
    // Copies of the objects of source that meet sourceRect, scaled from
    // sourceRect onto target and clipped to target. sourceRect must not be
    // empty.
    void AppendSurfaceRect(const TRect& target, const TRLGraphicSurface& source, const TRect& sourceRect);
    // The same, the objects that meet sourceRect leaving source.
    void TakeSurfaceRect(const TRect& target, TRLGraphicSurface& source, const TRect& sourceRect);
    // The row, at or above row, where a page break cuts no keep-whole text;
    // none when that row would be 0 or above.
    std::optional<int> FindBreakRow(int row) const;

    // Page macros: "1" portrait, "2" landscape; paper sizes in millimetres.
    int Orientation() const;
    void setOrientation(int orientation);
    double PaperWidth() const;
    void setPaperWidth(double millimetres);
    double PaperHeight() const;
    void setPaperHeight(double millimetres);

    // The stream form ("RLGraphicSurface3" + 0x1A, little-endian). Loading
    // clears the surface first and raises "File is corrupted!" for a wrong
    // signature or damaged content; a complete load leaves it unmodified.
    QByteArray SaveToBytes() const;
    void SaveToWriter(TRLByteWriter& out) const;
    void LoadFromBytes(QByteArrayView bytes);
    void SaveToStream(QIODevice& stream) const;
    void LoadFromStream(QIODevice& stream);

private:
    friend class TRLGraphicObject;  // CopyTo appends through appendObject
    TRLGraphicObject& appendObject(std::unique_ptr<TRLGraphicObject> object);
    // Moves source's object at index to the end of this surface, leaving a
    // null in its place.
    TRLGraphicObject& takeObject(TRLGraphicSurface& source, std::size_t index);
    template <class Place>
    void appendRect(const TRect& target, const TRLGraphicSurface& source, const TRect& sourceRect, Place place);
    void beginRecording();
    // Reads a stream from the start of bytes; returns the bytes it took.
    qsizetype loadFrom(QByteArrayView bytes);
    const QFont& measuringFont() const;

    int m_width = 0;
    int m_height = 0;
    TRect m_margins;
    std::vector<std::unique_ptr<TRLGraphicObject>> m_objects;
    QStringList m_fontNames;
    TRLMacroList m_macros;
    TRLMetaPen m_pen{TRLMetaColor{}, mpmCopy, mpsSolid, 1};
    TRLMetaBrush m_brush{TRLMetaColor{255, 255, 255}, mbsSolid};
    TRLSurfaceFont m_font;
    TRect m_clipRect;
    std::vector<TRect> m_savedClips;
    bool m_open = false;
    bool m_modified = false;
    int m_storeIndex = -1;
    TRLGraphicStorage* m_storage = nullptr;  // not owned: the store owns its cached pages
    mutable std::optional<QFont> m_measuringFont;
};

}  // namespace rl

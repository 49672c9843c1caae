#pragma once

#include "common/RLGeometry.h"
#include "engine/RLTypes.h"
#include "platform/RLPicture.h"

#include <QObject>

#include <optional>

namespace rl {

class TRLGraphicSurface;

// A picture behind a site's controls: one copy placed by Align or centred, or
// tiles side by side or in a brick pattern. Width and Height are the size of
// one placed picture.
class TRLBackground : public QObject {
    Q_OBJECT
public:
    explicit TRLBackground(QObject* owner = nullptr) : QObject(owner) {}

    const std::optional<platform::Picture>& Picture() const { return m_picture; }
    // With AutoSize a picture that is not empty gives Width and Height.
    void SetPicture(std::optional<platform::Picture> value);
    TRLImageArrange Arrange() const { return m_arrange; }
    void SetArrange(TRLImageArrange value) { m_arrange = value; }
    TRLControlAlign Align() const { return m_align; }
    void SetAlign(TRLControlAlign value) { m_align = value; }
    int Width() const { return m_width; }
    void SetWidth(int value) { m_width = value; }
    int Height() const { return m_height; }
    void SetHeight(int value) { m_height = value; }
    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool value) { m_autoSize = value; }
    bool Stretch() const { return m_stretch; }
    void SetStretch(bool value) { m_stretch = value; }

    // Records the arrangement inside rect; nothing without a picture.
    void Render(TRLGraphicSurface& surface, const TRect& rect) const;

private:
    TRect alignedBox(const TRect& rect) const;
    void renderAligned(TRLGraphicSurface& surface, const TRect& rect) const;
    void renderCentred(TRLGraphicSurface& surface, const TRect& rect) const;
    void renderTiled(TRLGraphicSurface& surface, const TRect& rect) const;

    std::optional<platform::Picture> m_picture;
    TRLImageArrange m_arrange = baAligned;
    TRLControlAlign m_align = faClient;
    int m_width = 40;
    int m_height = 40;
    bool m_autoSize = true;
    bool m_stretch = false;
};

}  // namespace rl

#include "pages/RLGraphicSurface.h"

#include "pages/RLImageObject.h"

#include <algorithm>

namespace rl {

void TRLGraphicSurface::Draw(int x, int y, const platform::Picture& picture, bool snapToWidth)
{
    StretchDraw({x, y, x + picture.image.width(), y + picture.image.height()}, picture, snapToWidth);
}

void TRLGraphicSurface::StretchDraw(const TRect& rect, const platform::Picture& picture, bool snapToWidth)
{
    beginRecording();
    auto& object = createObject<TRLImageObject>();
    object.setBounds(rect);
    object.setData(platform::encodePicture(picture));
    object.setSnapToWidth(snapToWidth);
}

void TRLGraphicSurface::DrawScaled(const TRect& rect, const platform::Picture& picture, bool centre)
{
    const TRect placed = aspectFit(picture.image.width(), picture.image.height(), rect,
                                   centre ? AspectPlacement::Centered : AspectPlacement::TopLeft);
    StretchDraw(placed, picture, false);
}

void TRLGraphicSurface::DrawClipped(const TRect& rect, const platform::Picture& picture, bool centre)
{
    const QImage& image = picture.image;
    int left = rect.left;
    int top = rect.top;
    if (centre) {
        left += (rectWidth(rect) - image.width()) / 2;
        top += (rectHeight(rect) - image.height()) / 2;
    }
    const TRect cut{std::max(left, rect.left), std::max(top, rect.top),
                    std::min(left + image.width(), rect.right), std::min(top + image.height(), rect.bottom)};
    if (cut.right <= cut.left || cut.bottom <= cut.top)
        return;
    platform::Picture visible;
    visible.image = image.copy(cut.left - left, cut.top - top, rectWidth(cut), rectHeight(cut))
                        .convertToFormat(QImage::Format_ARGB32);
    StretchDraw(cut, visible, false);
}

}  // namespace rl

#pragma once

#include "engine/RLCustomControl.h"
#include "engine/RLDataBinding.h"
#include "platform/RLPicture.h"

#include <optional>

namespace rl {

// A picture in a box: at its own size (cut to the box, optionally centred),
// stretched to the box, or scaled into it with its proportions.
class TRLCustomImage : public TRLCustomControl {
    Q_OBJECT
public:
    explicit TRLCustomImage(QObject* owner = nullptr);

    const std::optional<platform::Picture>& Picture() const { return m_picture; }
    // With AutoSize a new picture sets the control's size.
    void SetPicture(std::optional<platform::Picture> value);
    bool Stretch() const { return m_stretch; }
    // Stretch and Scaled exclude each other.
    void SetStretch(bool value);
    bool Scaled() const { return m_scaled; }
    void SetScaled(bool value);
    bool Center() const { return m_center; }
    void SetCenter(bool value) { m_center = value; }

    TRLAutoSizeDims AutoSizeDims() const override { return adWidth | adHeight; }
    QSize MeasureSize() override;
    void Render() override;

private:
    std::optional<platform::Picture> m_picture;
    bool m_stretch = false;
    bool m_scaled = false;
    bool m_center = false;
};

// A picture read from a graphic field each time the control prints.
class TRLCustomDBImage : public TRLCustomImage {
    Q_OBJECT
public:
    explicit TRLCustomDBImage(QObject* owner = nullptr) : TRLCustomImage(owner) {}

    platform::TDataSource* DataSource() const { return m_data.DataSource(); }
    void SetDataSource(platform::TDataSource* value) { m_data.SetDataSource(value); }
    QString DataField() const { return m_data.DataField(); }
    void SetDataField(const QString& value) { m_data.SetDataField(value); }

    void Render() override;

private:
    std::optional<platform::Picture> fieldPicture() const;

    TRLDataBinding m_data;
};

class TRLDBImage : public TRLCustomDBImage {
    Q_OBJECT
public:
    explicit TRLDBImage(QObject* owner = nullptr) : TRLCustomDBImage(owner) {}
};

}  // namespace rl

#pragma once

#include "engine/controls/RLLabel.h"

namespace rl {

// Information about the report run: dates, page numbers, counts, title, and
// the continuation texts of pages (itJunction, itMend). Text places the
// value: each "#" before the first "|" takes the next tab-separated piece of
// it; pieces left over are appended.
class TRLCustomSystemInfo : public TRLCustomLabel {
    Q_OBJECT
public:
    explicit TRLCustomSystemInfo(QObject* owner = nullptr);

    TRLInfoType Info() const { return m_info; }
    void SetInfo(TRLInfoType value);
    QString Text() const { return m_text; }
    void SetText(const QString& value);

protected:
    QString OwnText() const override;

private:
    QString infoValue() const;
    // The two texts after the first "|" of Text, split at ";", each with its
    // default when empty.
    std::pair<QString, QString> alternatives(const QString& first, const QString& second) const;
    QString placeholder() const;

    TRLInfoType m_info = itDate;
    QString m_text;
};

class TRLSystemInfo : public TRLCustomSystemInfo {
    Q_OBJECT
public:
    explicit TRLSystemInfo(QObject* owner = nullptr) : TRLCustomSystemInfo(owner) {}
};

}  // namespace rl

#pragma once

#include <QElapsedTimer>
#include <QString>

#include <cstdio>

namespace rl::import {

// One line on a terminal per table: its name, a bar, the rows done and the
// rows per second, redrawn a few times a second. Silent when the stream is
// not a terminal, so scripts and logs get nothing.
class ProgressBar {
public:
    explicit ProgressBar(std::FILE* stream);

    void start(const QString& label, qint64 total);
    void step(qint64 done)
    {
        if (m_shown && (done == m_total || (done & 1023) == 0))
            draw(done, false);
    }
    void finish();

private:
    void draw(qint64 done, bool last);

    std::FILE* m_stream;
    bool m_shown;
    QString m_label;
    qint64 m_total = 0;
    qint64 m_done = 0;
    qint64 m_lastDraw = -1;
    QElapsedTimer m_clock;
};

}  // namespace rl::import

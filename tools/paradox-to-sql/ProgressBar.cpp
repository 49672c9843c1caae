/*
 * Draws a one-line progress bar only when the stream is a terminal. start resets the label, the
 * total and the clock; step, in the header, calls draw on every 1024th row and on the last one;
 * draw then skips any redraw less than 100 ms after the previous one unless it is the final one
 * from finish.
 */
#include "ProgressBar.h"

#include "ImportTexts.h"

#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace rl::import {

ProgressBar::ProgressBar(std::FILE* stream) : m_stream(stream), m_shown(isatty(fileno(stream)) == 1) {}

void ProgressBar::start(const QString& label, qint64 total)
{
    m_label = label;
    m_total = total;
    m_done = 0;
    m_lastDraw = -1;
    m_clock.start();
    if (m_shown)
        draw(0, false);
}

void ProgressBar::finish()
{
    if (m_shown)
        draw(m_total, true);
}

void ProgressBar::draw(qint64 done, bool last)
{
    const qint64 now = m_clock.elapsed();
    if (!last && m_lastDraw >= 0 && now - m_lastDraw < 100)
        return;
    m_lastDraw = now;
    constexpr int width = 30;
    // Example: 500 of 2000 rows fills 500*30/2000 = 7 of the 30 cells; a total of 0 shows a full
    // bar.
    const int filled = m_total > 0 ? static_cast<int>(done * width / m_total) : width;
    const qint64 perSecond = now > 0 ? done * 1000 / now : 0;
    // \r returns to the start of the line and \x1b[K clears whatever a longer earlier line left
    // behind.
    const QString line = u"\r%1 [%2%3] %4/%5  %6 %7\x1b[K"_s.arg(m_label.leftJustified(12))
                             .arg(QString(filled, u'#'), QString(width - filled, u'.'))
                             .arg(done)
                             .arg(m_total)
                             .arg(perSecond)
                             .arg(importTexts().chosen().RowsPerSecond);
    std::fputs(line.toLocal8Bit().constData(), m_stream);
    if (last)
        std::fputc('\n', m_stream);
    std::fflush(m_stream);
}

}  // namespace rl::import

/*
 * A fixed-size progress dialog for long runs. It stacks the requested number of progress bars
 * under a step label, grows the window for each extra bar, and places Cancel below them. Step
 * advances the current bar and runs pending events, so a Cancel click can arrive. Once the
 * application-wide event filter has seen a Quit event, Step throws RLAbort. Escape and the close
 * button both go through Cancel, which sets Cancelled and calls OnCancel. The window stays open
 * until its owner frees it.
 */
#include "engine/RLFeedBack.h"

#include "common/RLConsts.h"
#include "common/RLError.h"
#include "platform/RLTextFit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

using namespace Qt::Literals::StringLiterals;

namespace rl {

namespace {

// Sizes in pixels at 96 dots per inch.
constexpr int kWindowWidth = 393;
constexpr int kWindowHeight = 129;
constexpr QRect kLabelRect(14, 12, 355, 13);
constexpr QRect kFirstBarRect(14, 28, 355, 17);
// The vertical gap between stacked bars.
constexpr int kBarGap = 2;
constexpr QRect kCancelRect(151, 65, 85, 25);
// Each bar has the range 0 to 100 until SetMaximum.
constexpr int kBarMaximum = 100;

QFont dialogFont()
{
    QFont font(u"MS Sans Serif"_s);
    font.setPixelSize(11);
    return font;
}

}  // namespace

TfrmRLFeedBack::TfrmRLFeedBack(const QString& title, int barCount, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint)
{
    setWindowTitle(title);
    setFont(dialogFont());

    m_label = new QLabel(msg().MsgWait, this);
    m_label->setObjectName(u"LabelStepName"_s);
    m_label->setGeometry(kLabelRect);

    // A bar count below 1 still builds one bar.
    const int bars = std::max(1, barCount);
    for (int i = 0; i < bars; ++i)
        addBar(kFirstBarRect.top() + i * (kFirstBarRect.height() + kBarGap));
    // With 3 bars, each extra bar takes 17 + 2 = 19 pixels, so Cancel and the window move down by
    // 38.
    const int growth = (bars - 1) * (kFirstBarRect.height() + kBarGap);

    m_cancelButton = new QPushButton(msg().MsgCancel, this);
    m_cancelButton->setObjectName(u"BitBtnCancel"_s);
    m_cancelButton->setGeometry(kCancelRect.translated(0, growth));
    // Not auto-default, so the button does not become the default button when it has focus.
    m_cancelButton->setAutoDefault(false);
    connect(m_cancelButton, &QPushButton::clicked, this, &TfrmRLFeedBack::cancelClicked);

    setFixedSize(kWindowWidth, kWindowHeight + growth);
    platform::fitTextsToFont(*this);
    // The filter on the application lets the dialog see the Quit event; the destructor removes it
    // again.
    qApp->installEventFilter(this);
}

TfrmRLFeedBack::~TfrmRLFeedBack()
{
    qApp->removeEventFilter(this);
}

void TfrmRLFeedBack::addBar(int top)
{
    auto* bar = new QProgressBar(this);
    const qsizetype number = m_bars.size() + 1;
    // The bars are named ProgressBar, ProgressBar2, ProgressBar3 and so on.
    bar->setObjectName(number == 1 ? u"ProgressBar"_s : u"ProgressBar"_s + QString::number(number));
    bar->setGeometry(kFirstBarRect.left(), top, kFirstBarRect.width(), kFirstBarRect.height());
    bar->setRange(0, kBarMaximum);
    bar->setValue(0);
    bar->setTextVisible(false);
    m_bars.append(bar);
    m_maximums.append(kBarMaximum);
}

qsizetype TfrmRLFeedBack::currentIndex() const
{
    // Clamps to the last bar: m_current 5 with 3 bars uses index 2.
    return std::min(m_current, m_bars.size() - 1);
}

QProgressBar* TfrmRLFeedBack::currentBar() const
{
    return m_bars.at(currentIndex());
}

void TfrmRLFeedBack::SetMaximum(int maximum)
{
    if (maximum < 0)
        throw RLError(msg().MsgMaxOutOfRange);
    QProgressBar* bar = currentBar();
    // Qt shows a bar with no range as a busy animation; nothing to do is an
    // empty bar that Step cannot fill.
    bar->setRange(0, std::max(maximum, 1));
    bar->setValue(0);
    // The real maximum caps Step. For a maximum of 0 the bar's range is 0 to 1, but Step computes
    // min(1, 0) = 0, so the bar stays empty.
    m_maximums[currentIndex()] = maximum;
}

void TfrmRLFeedBack::SetText(const QString& text)
{
    m_label->setText(text);
    // repaint draws the new text at once, even while the caller keeps the event loop busy.
    m_label->repaint();
}

void TfrmRLFeedBack::Step()
{
    QProgressBar* bar = currentBar();
    bar->setValue(std::min(bar->value() + 1, m_maximums.at(currentIndex())));
    // Pending events run here, and this is where a Cancel click or a Quit arrives.
    QCoreApplication::processEvents();
    if (m_endRequested)
        throw RLAbort();
}

void TfrmRLFeedBack::NextBar()
{
    // The chain has one bar per report; a surplus step keeps the last bar.
    if (m_current + 1 < m_bars.size())
        ++m_current;
}

void TfrmRLFeedBack::cancelClicked()
{
    m_cancelled = true;
    if (OnCancel)
        OnCancel(this);
}

void TfrmRLFeedBack::reject()
{
    // Escape neither hides nor rejects the dialog.
    m_cancelButton->click();
}

bool TfrmRLFeedBack::eventFilter(QObject* watched, QEvent* event)
{
    // The application's end request reaches it as a Quit event.
    if (watched == qApp && event->type() == QEvent::Quit)
        m_endRequested = true;
    // The filter never consumes the event, so the application still handles Quit.
    return false;
}

void TfrmRLFeedBack::closeEvent(QCloseEvent* event)
{
    // Closing the window by hand cancels; only an ending application closes it.
    if (m_endRequested) {
        event->accept();
        return;
    }
    event->ignore();
    m_cancelButton->click();
}

void TfrmRLFeedBack::showEvent(QShowEvent* event)
{
    // Over the window that started the work: its parent's, else the active one.
    const QWidget* over = parentWidget() ? parentWidget()->window() : QApplication::activeWindow();
    const QRect area = over ? over->frameGeometry()
                            : (screen() ? screen()->availableGeometry() : QRect());
    // An invalid area, with neither a window nor a screen, leaves the position to the system.
    if (area.isValid()) {
        QRect frame = frameGeometry();
        frame.moveCenter(area.center());
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
    activateWindow();
}

}  // namespace rl

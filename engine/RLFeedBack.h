#pragma once

#include <QDialog>
#include <QList>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace rl {

// The progress window of a preparation or an output run: one bar per report
// of a chain, a step text, and a Cancel button. The owner creates it, shows
// it, steps it and frees it; cancelling does not close it.
class TfrmRLFeedBack : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRLFeedBack(const QString& title, int barCount = 1, QWidget* parent = nullptr);
    ~TfrmRLFeedBack() override;

    // The current bar's maximum, its position back to 0. A negative maximum
    // is refused with an error and the bar keeps its range. A maximum of 0
    // shows an empty bar.
    void SetMaximum(int maximum);
    void SetText(const QString& text);
    // Advances the current bar and lets pending window events run, so that
    // the Cancel button works. Throws RLAbort when the application was asked
    // to end meanwhile.
    void Step();
    // A chained report moves on to its own bar.
    void NextBar();
    // Makes the bar at index (from 0) the current one: a batch steps its
    // orders on one bar and lets each note's preparation use the next.
    void SelectBar(qsizetype index);

    bool Cancelled() const { return m_cancelled; }
    // Called with this window each time Cancel is pressed.
    std::function<void(TfrmRLFeedBack*)> OnCancel;

    QLabel* LabelStepName() const { return m_label; }
    QPushButton* BitBtnCancel() const { return m_cancelButton; }
    const QList<QProgressBar*>& ProgressBars() const { return m_bars; }
    qsizetype CurrentBarIndex() const { return m_current; }

    // Escape presses Cancel rather than closing the window.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void addBar(int top);
    void cancelClicked();
    qsizetype currentIndex() const;
    QProgressBar* currentBar() const;

    QLabel* m_label = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QList<QProgressBar*> m_bars;
    QList<int> m_maximums;  // per bar: a bar for 0 steps has a range of 1
    qsizetype m_current = 0;
    bool m_cancelled = false;
    bool m_endRequested = false;
};

}  // namespace rl

#pragma once

#include <QDialog>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace rl {

// The "Procurar" dialog of the preview window. It hands the text and the
// option bits to its owner's search callback and stays open between
// searches; it hides itself when it loses activation.
class TfrmRLFindDialog : public QDialog {
    Q_OBJECT
public:
    // Option bits passed to the callback.
    static constexpr int kWholeWords = 1;
    static constexpr int kMatchCase = 2;
    static constexpr int kBackward = 4;

    using TRLFindEvent = std::function<bool(TfrmRLFindDialog* sender, const QString& text, int options)>;

    explicit TfrmRLFindDialog(QWidget* parent = nullptr);

    // The search callback: answers whether a match was found.
    TRLFindEvent OnFind;

    QString SearchTextValue() const;
    int SearchOptions() const;

    void BitBtnFindNextClick();

    QLabel* LabelTextToFind = nullptr;
    QLineEdit* EditTextToFind = nullptr;
    QPushButton* BitBtnFindNext = nullptr;
    QPushButton* BitBtnCancel = nullptr;
    QCheckBox* CheckBoxWholeWords = nullptr;
    QCheckBox* CheckBoxMatchCase = nullptr;
    QGroupBox* RadioGroupDirection = nullptr;
    QRadioButton* RadioButtonUp = nullptr;
    QRadioButton* RadioButtonDown = nullptr;

protected:
    void changeEvent(QEvent* event) override;

private:
    void createControls();
    void createDirection();
    bool runCallback();
};

}  // namespace rl

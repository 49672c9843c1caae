/*
 * Builds a fixed-size find dialog with hand-placed controls. A Find Next click calls the owner's
 * OnFind callback with the typed text and the option bits, and shows a not-found message when the
 * callback answers false or is unset. Cancel only hides the dialog, so the text and options
 * survive between searches. The dialog also hides itself when another window becomes active. A
 * scoped guard keeps the wait cursor up only while the callback runs.
 */
#include "preview/RLFindDialog.h"

#include "common/RLConsts.h"
#include "platform/RLTextFit.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::Literals::StringLiterals;

namespace rl {

namespace {

// The wait cursor for as long as the search runs, whatever way it ends.
class WaitCursor {
public:
    // Qt stacks override cursors, so each set here is matched by exactly one restore in the
    // destructor, even when the callback leaves by an exception.
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

TfrmRLFindDialog::TfrmRLFindDialog(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint)
{
    setWindowTitle(msg().MsgFind);
    setFixedSize(367, 94);
    createControls();
    createDirection();
    // Runs after both builders, so every child widget exists by then.
    platform::fitTextsToFont(*this);
    connect(BitBtnFindNext, &QPushButton::clicked, this, [this] { BitBtnFindNextClick(); });
    connect(BitBtnCancel, &QPushButton::clicked, this, [this] { hide(); });
}

void TfrmRLFindDialog::createControls()
{
    const RLMessages& m = msg();
    EditTextToFind = new QLineEdit(this);
    EditTextToFind->setGeometry(48, 12, 229, 21);
    LabelTextToFind = new QLabel(m.MsgFindText + u":"_s, this);
    LabelTextToFind->setGeometry(8, 16, 30, 13);
    // Through the buddy, a mnemonic in the label's caption moves the focus to the edit.
    LabelTextToFind->setBuddy(EditTextToFind);
    BitBtnFindNext = new QPushButton(m.MsgFindNext, this);
    BitBtnFindNext->setGeometry(284, 12, 75, 21);
    // As the default button it is pressed by Enter while the dialog has focus.
    BitBtnFindNext->setDefault(true);
    BitBtnCancel = new QPushButton(m.MsgCancel, this);
    BitBtnCancel->setGeometry(284, 36, 75, 21);
    CheckBoxWholeWords = new QCheckBox(m.MsgWholeWords, this);
    CheckBoxWholeWords->setGeometry(8, 44, 133, 17);
    CheckBoxMatchCase = new QCheckBox(m.MsgMatchCase, this);
    CheckBoxMatchCase->setGeometry(8, 64, 193, 17);
}

void TfrmRLFindDialog::createDirection()
{
    RadioGroupDirection = new QGroupBox(u" "_s + msg().MsgDirection + u" "_s, this);
    RadioGroupDirection->setGeometry(204, 36, 73, 49);
    RadioButtonUp = new QRadioButton(msg().MsgUp, RadioGroupDirection);
    RadioButtonUp->setGeometry(6, 14, 64, 16);
    RadioButtonDown = new QRadioButton(msg().MsgDown, RadioGroupDirection);
    RadioButtonDown->setGeometry(6, 30, 64, 16);
    // Down starts checked, so SearchOptions gives no kBackward bit until Up is chosen.
    RadioButtonDown->setChecked(true);
    // Sets the tab order apart from creation order: edit, Find Next, Cancel, the two check boxes,
    // then the direction.
    setTabOrder(EditTextToFind, BitBtnFindNext);
    setTabOrder(BitBtnFindNext, BitBtnCancel);
    setTabOrder(BitBtnCancel, CheckBoxWholeWords);
    setTabOrder(CheckBoxWholeWords, CheckBoxMatchCase);
    setTabOrder(CheckBoxMatchCase, RadioButtonUp);
}

QString TfrmRLFindDialog::SearchTextValue() const
{
    return EditTextToFind->text();
}

int TfrmRLFindDialog::SearchOptions() const
{
    // Ors independent bits; e.g. whole words checked with Up gives 1 | 4 = 5.
    return (CheckBoxWholeWords->isChecked() ? kWholeWords : 0) | (CheckBoxMatchCase->isChecked() ? kMatchCase : 0)
         | (RadioButtonUp->isChecked() ? kBackward : 0);
}

bool TfrmRLFindDialog::runCallback()
{
    // With no callback nothing is searched, and the click handler reports that as not found.
    if (!OnFind)
        return false;
    const WaitCursor wait;
    return OnFind(this, SearchTextValue(), SearchOptions());
}

void TfrmRLFindDialog::BitBtnFindNextClick()
{
    if (!runCallback())
        QMessageBox::information(this, windowTitle(), msg().MsgNotFound);
}

void TfrmRLFindDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Hides only on an activation change while the dialog is shown and another window took
    // activation, so activating the dialog itself keeps it open.
    if (event->type() == QEvent::ActivationChange && isVisible() && QApplication::activeWindow() != this)
        hide();
}

}  // namespace rl

/*
 * Builds the print dialog with fixed pixel geometry and moves settings between it and the shared
 * print parameters and printer. RunDialog refuses while a print runs. It then fills the printer
 * list, the filter list and the page, copy and option values, in that order, shows the dialog
 * modally and, only on OK, writes every field back. Changing the filter shows or hides that
 * filter's option list, and typing a page number selects the page-number range.
 */
#include "output/RLPrintDialog.h"

#include "common/RLConsts.h"
#include "output/RLFilters.h"
#include "output/RLPrintParams.h"
#include "output/print/RLPrinters.h"
#include "platform/RLTextFit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::Literals::StringLiterals;

namespace rl {

namespace {

const QColor kFaceColor(0xF0, 0xF0, 0xF0);

QString boxCaption(const QString& text)
{
    return u" "_s + text + u" "_s;
}

// Disabled boxes take the dialog's face colour, enabled ones the window's.
void enableBox(QWidget* box, bool enabled)
{
    box->setEnabled(enabled);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Disabled, QPalette::Base, kFaceColor);
    palette.setColor(QPalette::Disabled, QPalette::Button, kFaceColor);
    box->setPalette(palette);
}

QString numberText(int value)
{
    // Zero shows as an empty box, and numberIn reads an empty box back as zero.
    return value == 0 ? QString() : QString::number(value);
}

int numberIn(const QLineEdit* edit)
{
    bool ok = false;
    // Surrounding spaces are ignored: ' 12 ' gives 12, while an empty box or 'abc' gives 0.
    const int value = edit->text().trimmed().toInt(&ok);
    return ok ? value : 0;
}

QLabel* label(const QString& text, QWidget* parent, const QRect& geometry)
{
    auto* created = new QLabel(text, parent);
    created->setGeometry(geometry);
    return created;
}

QComboBox* dropDownList(QWidget* parent, const QRect& geometry)
{
    auto* combo = new QComboBox(parent);
    combo->setEditable(false);
    combo->setGeometry(geometry);
    return combo;
}

}  // namespace

TRLPrintDialog::TRLPrintDialog(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint)
{
    setWindowTitle(msg().MsgPrint);
    setFixedSize(430, 267);
    QFont dialogFont(u"MS Sans Serif"_s);
    dialogFont.setPixelSize(11);
    setFont(dialogFont);
    createPrinterBox();
    createPagesBox();
    createCopiesBox();
    createButtons();
    // Runs last, once every box, label and button exists.
    platform::fitTextsToFont(*this);
}

void TRLPrintDialog::createPrinterBox()
{
    const RLMessages& m = msg();
    GroupBoxPrinter = new QGroupBox(boxCaption(m.MsgPrinter), this);
    GroupBoxPrinter->setGeometry(8, 4, 413, 113);
    LabelPrinterName = label(m.MsgName + u":"_s, GroupBoxPrinter, {12, 24, 31, 13});
    ComboBoxPrinterNames = dropDownList(GroupBoxPrinter, {68, 20, 329, 21});
    LabelFilterName = label(m.MsgUseFilter + u":"_s, GroupBoxPrinter, {12, 48, 47, 13});
    ComboBoxFilters = dropDownList(GroupBoxPrinter, {68, 44, 177, 21});
    // Any change of filter, whether by the user or by the final call in fillFilters, refreshes the
    // options row.
    connect(ComboBoxFilters, &QComboBox::currentIndexChanged, this, [this] { ComboBoxFiltersChange(); });
    LabelOptions = label(u"Opções:"_s, GroupBoxPrinter, {264, 48, 40, 13});
    LabelOptions->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The options label and list stay hidden until a filter with an option list is chosen.
    LabelOptions->hide();
    ComboBoxOptions = dropDownList(GroupBoxPrinter, {308, 44, 89, 21});
    ComboBoxOptions->hide();
    CheckBoxPrintToFile = new QCheckBox(m.MsgPrintToFile, GroupBoxPrinter);
    CheckBoxPrintToFile->setGeometry(12, 68, 325, 17);
    CheckBoxPrintInBackground = new QCheckBox(m.MsgPrintInBackground, GroupBoxPrinter);
    CheckBoxPrintInBackground->setGeometry(12, 88, 325, 17);
    LabelPrinterName->setBuddy(ComboBoxPrinterNames);
    LabelFilterName->setBuddy(ComboBoxFilters);
}

void TRLPrintDialog::createPagesBox()
{
    const RLMessages& m = msg();
    GroupBoxPages = new QGroupBox(boxCaption(m.MsgPageRange), this);
    GroupBoxPages->setGeometry(8, 120, 217, 101);
    LabelFromPage = label(m.MsgRangeFrom + u":"_s, GroupBoxPages, {72, 49, 15, 13});
    LabelToPage = label(m.MsgRangeTo + u":"_s, GroupBoxPages, {140, 49, 18, 13});
    RadioButtonPagesAll = new QRadioButton(m.MsgAll, GroupBoxPages);
    RadioButtonPagesAll->setGeometry(12, 24, 113, 17);
    // All pages is checked at the start; fillValues then sets the stored range.
    RadioButtonPagesAll->setChecked(true);
    RadioButtonPagesInterval = new QRadioButton(m.MsgPages, GroupBoxPages);
    RadioButtonPagesInterval->setGeometry(12, 48, 61, 17);
    RadioButtonPagesSelect = new QRadioButton(m.MsgSelection, GroupBoxPages);
    RadioButtonPagesSelect->setGeometry(12, 72, 73, 17);
    EditFromPage = new QLineEdit(u"1"_s, GroupBoxPages);
    EditFromPage->setGeometry(92, 44, 41, 21);
    // Click focus only: the page edits are not in the tab chain built in createButtons.
    EditFromPage->setFocusPolicy(Qt::ClickFocus);
    EditToPage = new QLineEdit(GroupBoxPages);
    EditToPage->setGeometry(164, 44, 41, 21);
    EditToPage->setFocusPolicy(Qt::ClickFocus);
    // Typing into either edit selects the page-number range through EditFromPageChange.
    for (QLineEdit* edit : {EditFromPage, EditToPage})
        connect(edit, &QLineEdit::textChanged, this, [this] { EditFromPageChange(); });
}

void TRLPrintDialog::createCopiesBox()
{
    const RLMessages& m = msg();
    GroupBoxCopies = new QGroupBox(boxCaption(m.MsgCopies), this);
    GroupBoxCopies->setGeometry(236, 120, 185, 101);
    LabelCopies = label(m.MsgNumberOfCopies + u":"_s, GroupBoxCopies, {12, 24, 89, 13});
    EditCopies = new QLineEdit(GroupBoxCopies);
    EditCopies->setGeometry(108, 20, 49, 21);
    LabelCopies->setBuddy(EditCopies);
}

void TRLPrintDialog::createButtons()
{
    ButtonOk = new QPushButton(msg().MsgOk, this);
    ButtonOk->setGeometry(260, 232, 75, 25);
    // As the default button, it accepts the dialog when Enter is pressed.
    ButtonOk->setDefault(true);
    connect(ButtonOk, &QPushButton::clicked, this, &QDialog::accept);
    ButtonCancel = new QPushButton(msg().MsgCancel, this);
    ButtonCancel->setGeometry(344, 232, 75, 25);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    const QList<QWidget*> tabOrder{ComboBoxPrinterNames, ComboBoxFilters,          ComboBoxOptions,
                                   CheckBoxPrintToFile,  CheckBoxPrintInBackground, RadioButtonPagesAll,
                                   EditCopies,           ButtonOk,                  ButtonCancel};
    // Each widget is chained to the next, so Tab runs through the list in order.
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder.at(i - 1), tabOrder.at(i));
}

bool TRLPrintDialog::RunDialog()
{
    // Filling the printer list would replace the printer a print runs on.
    RefuseWhilePrinting();
    fillPrinters();
    fillFilters();
    fillValues();
    ComboBoxPrinterNames->setFocus();
    // A cancelled dialog returns false and writes nothing back.
    if (exec() != QDialog::Accepted)
        return false;
    writeBack();
    return true;
}

void TRLPrintDialog::fillPrinters()
{
    TRLPrinterWrapper& printer = SharedPrinter();
    ComboBoxPrinterNames->clear();
    // The list is refreshed after the combo is cleared and before any names are read, so the
    // combo's rows follow PrinterList's order, which writeBack passes to SelectPrinter.
    printer.RefreshPrinters();
    const QString current = printer.CurrentPrinterName();
    int selected = 0;
    for (int i = 0; i < printer.PrinterList().size(); ++i) {
        const QString name = printer.PrinterNameAt(i);
        const QString port = printer.PrinterPortAt(i);
        // A printer shows as name, the at-word and port only when the port is non-empty and
        // differs from the name.
        ComboBoxPrinterNames->addItem(port.isEmpty() || port == name
                                          ? name
                                          : name + u" "_s + msg().MsgPrinterAt + u" "_s + port);
        if (name == current)
            selected = i;
    }
    // Selects the current printer's row, or row 0 when its name is not found, or -1 when the list
    // is empty.
    ComboBoxPrinterNames->setCurrentIndex(ComboBoxPrinterNames->count() > 0 ? selected : -1);
}

void TRLPrintDialog::fillFilters()
{
    // Blocked so that clearing and adding items do not call ComboBoxFiltersChange for each one; it
    // is called once at the end instead.
    const QSignalBlocker blocker(ComboBoxFilters);
    ComboBoxFilters->clear();
    // The default entry carries a null object, which selectedFilter turns into no filter.
    ComboBoxFilters->addItem(msg().MsgDefault, QVariant::fromValue<QObject*>(nullptr));
    TRLCustomPrintFilter* chosen = SharedPrintParams().Filter();
    for (TRLCustomFilter* filter : RegisteredFilters()) {
        auto* printFilter = qobject_cast<TRLCustomPrintFilter*>(filter);
        // Print filters with no display name are not offered.
        if (!printFilter || printFilter->DisplayName().isEmpty())
            continue;
        ComboBoxFilters->addItem(printFilter->DisplayName(), QVariant::fromValue<QObject*>(printFilter));
        // If the chosen filter is not listed, the default entry stays current.
        if (printFilter == chosen)
            ComboBoxFilters->setCurrentIndex(ComboBoxFilters->count() - 1);
    }
    // Disabled when only the default entry is there.
    enableBox(ComboBoxFilters, ComboBoxFilters->count() > 1);
    ComboBoxFiltersChange();
}

void TRLPrintDialog::fillValues()
{
    const TRLPrintParams& params = SharedPrintParams();
    const TRLPrintDialogOptions options = params.Options();
    // Set while the texts are filled, so that textChanged does not switch the range to page
    // numbers.
    m_filling = true;
    RadioButtonPagesAll->setChecked(params.PrintRange() == rprAllPages);
    RadioButtonPagesSelect->setChecked(params.PrintRange() == rprSelection);
    RadioButtonPagesInterval->setChecked(params.PrintRange() == rprPageNums);
    EditFromPage->setText(numberText(params.FromPage()));
    EditToPage->setText(numberText(params.ToPage()));
    EditCopies->setText(numberText(params.Copies()));
    m_filling = false;
    enableBox(EditCopies, !options.testFlag(rpoDisableCopies));
    // Print to file is shown only when the options ask for it, and is enabled unless they disable
    // it.
    CheckBoxPrintToFile->setVisible(options.testFlag(rpoPrintToFile));
    CheckBoxPrintToFile->setEnabled(!options.testFlag(rpoDisablePrintToFile));
    CheckBoxPrintToFile->setChecked(params.PrintToFile());
    CheckBoxPrintInBackground->setEnabled(!options.testFlag(rpoDisablePrintInBackground));
    CheckBoxPrintInBackground->setChecked(params.PrintInBackground());
    RadioButtonPagesInterval->setEnabled(options.testFlag(rpoPageNums));
    enableBox(EditFromPage, options.testFlag(rpoPageNums));
    enableBox(EditToPage, options.testFlag(rpoPageNums));
    RadioButtonPagesSelect->setEnabled(options.testFlag(rpoSelection));
    setWindowFlag(Qt::WindowContextHelpButtonHint, options.testFlag(rpoHelp));
}

TRLCustomPrintFilter* TRLPrintDialog::selectedFilter() const
{
    // qobject_cast gives null for the default entry and for any object that is not a print filter.
    return qobject_cast<TRLCustomPrintFilter*>(ComboBoxFilters->currentData().value<QObject*>());
}

void TRLPrintDialog::ComboBoxFiltersChange()
{
    TRLCustomPrintFilter* filter = selectedFilter();
    // The default entry, and filters with no option list, hide the options row.
    const std::optional<QStringList> optionList = filter ? filter->OptionList() : std::nullopt;
    LabelOptions->setVisible(optionList.has_value());
    ComboBoxOptions->setVisible(optionList.has_value());
    if (!optionList)
        return;
    // The filter adapts to the page orientation before its caption and options are read.
    filter->AdaptToOrientation(SharedPrintParams().Orientation());
    LabelOptions->setText(filter->OptionsCaption() + u":"_s);
    ComboBoxOptions->clear();
    ComboBoxOptions->addItems(*optionList);
    // A ChosenOption of -1, the default, leaves no option selected.
    ComboBoxOptions->setCurrentIndex(filter->ChosenOption());
}

void TRLPrintDialog::EditFromPageChange()
{
    // A change made by fillValues keeps the range it loaded; a change by the user selects page
    // numbers unless they are already selected.
    if (!m_filling && !RadioButtonPagesInterval->isChecked())
        RadioButtonPagesInterval->setChecked(true);
}

void TRLPrintDialog::writeBack()
{
    TRLPrintParams& params = SharedPrintParams();
    // Neither All nor Selection checked means page numbers.
    const TRLPrintRange range = RadioButtonPagesAll->isChecked()      ? rprAllPages
                                : RadioButtonPagesSelect->isChecked() ? rprSelection
                                                                      : rprPageNums;
    params.setPrintRange(range);
    params.setFromPage(range == rprAllPages ? params.MinPage() : numberIn(EditFromPage));
    // Selection takes both ends from the first edit, so '3' gives pages 3 to 3; All uses the
    // range's limits.
    params.setToPage(range == rprAllPages    ? params.MaxPage()
                     : range == rprSelection ? numberIn(EditFromPage)
                                             : numberIn(EditToPage));
    // An empty or unreadable copy count is stored as 0.
    params.setCopies(numberIn(EditCopies));
    params.setPrintToFile(CheckBoxPrintToFile->isChecked());
    params.setPrintInBackground(CheckBoxPrintInBackground->isChecked());
    // No printer is selected when the list was empty.
    if (ComboBoxPrinterNames->currentIndex() >= 0)
        SharedPrinter().SelectPrinter(ComboBoxPrinterNames->currentIndex());
    TRLCustomPrintFilter* filter = selectedFilter();
    params.setFilter(filter);
    // Only a chosen filter receives the option index; the default entry has no options.
    if (filter)
        filter->ChooseOption(ComboBoxOptions->currentIndex());
    // Applied last, after every parameter is stored.
    params.ApplyCopies();
}

}  // namespace rl

/*
 * Builds the save dialog at fixed pixel positions and moves its values to and from
 * SharedSaveParams(). RunDialog calls loadEditors, runs the dialog modally and, only when it is
 * accepted, calls saveEditors. loadEditors sets m_filling while it writes the page boxes, so its
 * own text changes do not switch the range. saveEditors turns the radio buttons and page boxes
 * into a range, then makes the file name's extension agree with the chosen filter. The "..."
 * button opens a single QFileDialog, which PrepareSaveDialog sets up for the selected format.
 */
#include "output/RLSaveDialog.h"

#include "common/RLConsts.h"
#include "common/RLTextUtils.h"
#include "output/RLFilters.h"
#include "platform/RLTextFit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace rl {

namespace {

constexpr int kClientWidth = 391;
constexpr int kClientHeight = 244;
const QString kNativeName = u"ZodazuZevoze"_s;
const QString kNativeExtension = u".rpf"_s;

// Whether a file name's extension is the filter's own, compared as the
// filters are looked up by extension.
bool writesExtensionOf(const TRLCustomSaveFilter* filter, const QString& fileName)
{
    // A null filter stands for the native format and never claims an extension, so any typed
    // extension then chooses the filter by lookup.
    if (!filter)
        return false;
    // Both extensions pass through normalizeExtension and the system locale's lowercasing, so a
    // difference in case alone still counts as a match.
    const QLocale locale = QLocale::system();
    return locale.toLower(normalizeExtension(filter->DefaultExt()))
           == locale.toLower(normalizeExtension(FileNameExtension(fileName)));
}

QFont dialogFont()
{
    QFont font(u"MS Sans Serif"_s);
    // A pixel size keeps the text in proportion to the fixed pixel geometry used for every widget.
    font.setPixelSize(11);
    return font;
}

template <class Widget>
Widget* place(Widget* widget, const QString& name, const QRect& geometry)
{
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}

QString pageText(int page)
{
    // Page 0 stands for no page and shows as an empty box.
    return page == 0 ? QString() : QString::number(page);
}

int pageNumber(const QLineEdit* edit)
{
    bool ok = false;
    // Text that is not a whole number, empty text included, gives 0; for example " 12 " gives 12
    // and "a" gives 0.
    const int page = edit->text().trimmed().toInt(&ok);
    return ok ? page : 0;
}

}  // namespace

TRLSaveDialog::TRLSaveDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"RLSaveDialog"_s);
    setWindowTitle(msg().MsgSave);
    setFont(dialogFont());
    // The fixed size matches the hard-coded rectangles in buildControls, so the dialog cannot be
    // resized.
    setFixedSize(kClientWidth, kClientHeight);
    buildControls();
    platform::fitTextsToFont(*this);
    // Centres the dialog on its screen's available area; without a screen, Qt's default placement
    // stands.
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void TRLSaveDialog::buildControls()
{
    const RLMessages& m = msg();
    LabelFileName = place(new QLabel(m.MsgFileName + u":"_s, this), u"LabelFileName"_s, {12, 16, 84, 13});
    LabelUseFilter = place(new QLabel(m.MsgUseFilter + u":"_s, this), u"LabelUseFilter"_s, {12, 44, 86, 13});
    EditFileName = place(new QLineEdit(this), u"EditFileName"_s, {108, 12, 249, 21});
    SpeedButtonLookup = place(new QToolButton(this), u"SpeedButtonLookup"_s, {356, 12, 21, 21});
    SpeedButtonLookup->setText(u"..."_s);
    connect(SpeedButtonLookup, &QToolButton::clicked, this, &TRLSaveDialog::SpeedButtonLookupClick);
    ComboBoxFilters = place(new QComboBox(this), u"ComboBoxFilters"_s, {108, 40, 177, 21});
    ComboBoxFilters->setEditable(false);
    buildPageGroup();
    CheckBoxSaveInBackground = place(new QCheckBox(m.MsgSaveInBackground, this),
                                     u"CheckBoxSaveInBackground"_s, {12, 172, 365, 17});
    ButtonSave = place(new QPushButton(m.MsgSave, this), u"ButtonSave"_s, {220, 204, 75, 25});
    ButtonSave->setDefault(true);
    connect(ButtonSave, &QPushButton::clicked, this, &QDialog::accept);
    ButtonCancel = place(new QPushButton(m.MsgCancel, this), u"ButtonCancel"_s, {304, 204, 75, 25});
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Tab moves through this list in order; the page boxes stay out of it because they take focus
    // only by click.
    QWidget* const order[] = {EditFileName, ComboBoxFilters, RadioButtonPagesAll,
                              CheckBoxSaveInBackground, ButtonSave, ButtonCancel};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    // Made once, with this dialog as parent, and reused on every "..." click.
    SaveDialog = new QFileDialog(this);
    SaveDialog->setObjectName(u"SaveDialog"_s);
    SaveDialog->setAcceptMode(QFileDialog::AcceptSave);
    SaveDialog->setOption(QFileDialog::DontConfirmOverwrite);
}

void TRLSaveDialog::buildPageGroup()
{
    const RLMessages& m = msg();
    GroupBoxPages = place(new QGroupBox(u" "_s + m.MsgPageRange + u" "_s, this), u"GroupBoxPages"_s,
                          {12, 68, 365, 101});
    LabelFromPage = place(new QLabel(m.MsgRangeFrom + u":"_s, GroupBoxPages), u"LabelFromPage"_s, {68, 45, 15, 13});
    LabelToPage = place(new QLabel(m.MsgRangeTo + u":"_s, GroupBoxPages), u"LabelToPage"_s, {136, 45, 18, 13});
    RadioButtonPagesAll = place(new QRadioButton(m.MsgAll, GroupBoxPages), u"RadioButtonPagesAll"_s, {8, 20, 113, 17});
    RadioButtonPagesAll->setChecked(true);
    RadioButtonPagesInterval = place(new QRadioButton(m.MsgPages, GroupBoxPages),
                                     u"RadioButtonPagesInterval"_s, {8, 44, 61, 17});
    RadioButtonPagesSelect = place(new QRadioButton(m.MsgSelection, GroupBoxPages),
                                   u"RadioButtonPagesSelect"_s, {8, 68, 73, 17});
    // A selection of pages cannot be made in the preview.
    RadioButtonPagesSelect->setEnabled(false);
    // From shows "1" and To is empty until loadEditors overwrites both.
    EditFromPage = place(new QLineEdit(u"1"_s, GroupBoxPages), u"EditFromPage"_s, {88, 44, 41, 21});
    EditToPage = place(new QLineEdit(GroupBoxPages), u"EditToPage"_s, {160, 44, 41, 21});
    // Both boxes share one handler, so typing in either one selects the Pages range.
    for (QLineEdit* edit : {EditFromPage, EditToPage}) {
        edit->setFocusPolicy(Qt::ClickFocus);
        connect(edit, &QLineEdit::textChanged, this, &TRLSaveDialog::EditFromPageChange);
    }
}

bool TRLSaveDialog::RunDialog()
{
    // The widgets must show the shared parameters before exec; because saveEditors runs only on
    // accept, Cancel leaves the parameters untouched.
    loadEditors();
    EditFileName->setFocus();
    if (exec() != QDialog::Accepted)
        return false;
    saveEditors();
    return true;
}

void TRLSaveDialog::loadEditors()
{
    const TRLSaveParams& params = SharedSaveParams();
    // While m_filling is set, setting the page texts does not switch the range to Pages.
    m_filling = true;
    ComboBoxFilters->clear();
    // Index 0 is the native format and carries no data; it stays current when params.Filter() is
    // null or is not a registered save filter.
    ComboBoxFilters->addItem(msg().MsgDefault);
    for (TRLCustomFilter* filter : RegisteredFilters()) {
        // Only registered filters that are save filters are offered.
        if (auto* saveFilter = qobject_cast<TRLCustomSaveFilter*>(filter)) {
            ComboBoxFilters->addItem(saveFilter->DisplayName(), QVariant::fromValue<QObject*>(saveFilter));
            if (saveFilter == params.Filter())
                ComboBoxFilters->setCurrentIndex(ComboBoxFilters->count() - 1);
        }
    }
    switch (params.SaveRange()) {
    case rsrAllPages: RadioButtonPagesAll->setChecked(true); break;
    case rsrSelection: RadioButtonPagesSelect->setChecked(true); break;
    case rsrPageNums: RadioButtonPagesInterval->setChecked(true); break;
    }
    EditFileName->setText(params.FileName());
    EditFromPage->setText(pageText(params.FromPage()));
    EditToPage->setText(pageText(params.ToPage()));
    CheckBoxSaveInBackground->setChecked(params.SaveInBackground());
    // The option greys the box out, but its check still shows the stored value.
    CheckBoxSaveInBackground->setEnabled(!(params.Options() & rsoDisableSaveInBackground));
    m_filling = false;
}

void TRLSaveDialog::saveEditors()
{
    TRLSaveParams& params = SharedSaveParams();
    params.setFileName(EditFileName->text());
    // When neither All nor Selection is checked, the result is rsrPageNums.
    const TRLSaveRange range = RadioButtonPagesAll->isChecked()      ? rsrAllPages
                               : RadioButtonPagesSelect->isChecked() ? rsrSelection
                                                                     : rsrPageNums;
    params.setSaveRange(range);
    if (range == rsrAllPages) {
        // All pages takes the range's own limits, not the box texts.
        params.setFromPage(params.MinPage());
        params.setToPage(params.MaxPage());
    } else if (range == rsrSelection) {
        // Selection reads the From box for both ends, which gives a single page.
        params.setFromPage(pageNumber(EditFromPage));
        params.setToPage(pageNumber(EditFromPage));
    } else {
        // A box that cannot be parsed gives page 0 here.
        params.setFromPage(pageNumber(EditFromPage));
        params.setToPage(pageNumber(EditToPage));
    }
    params.setSaveInBackground(CheckBoxSaveInBackground->isChecked());
    params.setFilter(selectedFilter());
    // A typed extension picks the format, unless the chosen one writes it
    // (two PDF forms share ".pdf"); without one the format picks it.
    if (!FileNameExtension(params.FileName()).isEmpty()) {
        // When the chosen filter's default extension differs from the typed one, the filter is
        // replaced by whatever SaveFilterForFileName returns for that name.
        if (!writesExtensionOf(params.Filter(), params.FileName()))
            params.setFilter(SaveFilterForFileName(params.FileName()));
    }
    else if (TRLCustomSaveFilter* filter = params.Filter())
        params.setFileName(params.FileName() + normalizeExtension(filter->DefaultExt()));
    else
        params.setFileName(params.FileName() + kNativeExtension);
}

TRLCustomSaveFilter* TRLSaveDialog::selectedFilter() const
{
    // Each filter item stores its filter as a QObject*; the native item stores nothing, so the
    // cast gives null.
    return qobject_cast<TRLCustomSaveFilter*>(ComboBoxFilters->currentData().value<QObject*>());
}

void TRLSaveDialog::PrepareSaveDialog()
{
    const TRLCustomSaveFilter* filter = selectedFilter();
    // With no filter, the native name and extension describe the file type.
    const QString name = filter ? filter->DisplayName() : kNativeName;
    const QString extension = filter ? normalizeExtension(filter->DefaultExt()) : kNativeExtension;
    // The pattern is the display name, followed by a wildcard on the normalized extension in
    // parentheses.
    SaveDialog->setNameFilter(name + u" (*"_s + extension + u")"_s);
    SaveDialog->setDefaultSuffix(filter ? filter->DefaultExt() : kNativeExtension);
    // The platform dialog opens on whatever name is currently typed.
    SaveDialog->selectFile(EditFileName->text());
}

void TRLSaveDialog::SpeedButtonLookupClick()
{
    PrepareSaveDialog();
    // Only an accepted choice that names at least one file replaces the typed name.
    if (SaveDialog->exec() == QDialog::Accepted && !SaveDialog->selectedFiles().isEmpty())
        EditFileName->setText(SaveDialog->selectedFiles().constFirst());
}

void TRLSaveDialog::EditFromPageChange()
{
    // Ignored while loadEditors fills the boxes; at any other time, an edit to either page box
    // selects the Pages range.
    if (!m_filling && !RadioButtonPagesInterval->isChecked())
        RadioButtonPagesInterval->setChecked(true);
}

}  // namespace rl

#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace rl {

class TRLCustomPrintFilter;

// The "Imprimir" dialog: printer, print filter, pages, copies and background
// printing, read from and written back to SharedPrintParams().
class TRLPrintDialog : public QDialog {
    Q_OBJECT
public:
    explicit TRLPrintDialog(QWidget* parent = nullptr);

    // Fills the dialog from SharedPrintParams(), shows it modally and, on Ok,
    // writes it back and selects the chosen printer. True when confirmed.
    // Refused with the busy error while a print runs.
    bool RunDialog();

    void ComboBoxFiltersChange();
    void EditFromPageChange();

    QGroupBox* GroupBoxPrinter = nullptr;
    QLabel* LabelPrinterName = nullptr;
    QComboBox* ComboBoxPrinterNames = nullptr;
    QLabel* LabelFilterName = nullptr;
    QComboBox* ComboBoxFilters = nullptr;
    QLabel* LabelOptions = nullptr;
    QComboBox* ComboBoxOptions = nullptr;
    QCheckBox* CheckBoxPrintToFile = nullptr;
    QCheckBox* CheckBoxPrintInBackground = nullptr;
    QGroupBox* GroupBoxPages = nullptr;
    QLabel* LabelFromPage = nullptr;
    QLabel* LabelToPage = nullptr;
    QRadioButton* RadioButtonPagesAll = nullptr;
    QRadioButton* RadioButtonPagesInterval = nullptr;
    QRadioButton* RadioButtonPagesSelect = nullptr;
    QLineEdit* EditFromPage = nullptr;
    QLineEdit* EditToPage = nullptr;
    QGroupBox* GroupBoxCopies = nullptr;
    QLabel* LabelCopies = nullptr;
    QLineEdit* EditCopies = nullptr;
    QPushButton* ButtonOk = nullptr;
    QPushButton* ButtonCancel = nullptr;

private:
    void createPrinterBox();
    void createPagesBox();
    void createCopiesBox();
    void createButtons();
    void fillPrinters();
    void fillFilters();
    void fillValues();
    void writeBack();
    TRLCustomPrintFilter* selectedFilter() const;

    // Filling the page boxes is not the user typing in them.
    bool m_filling = false;
};

}  // namespace rl

#pragma once

#include "output/RLSaveParams.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFileDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace rl {

// Asks for a file name, a format (the native report file or any registered
// save filter), a page range and whether to save in the background, over
// SharedSaveParams().
class TRLSaveDialog : public QDialog {
    Q_OBJECT
public:
    explicit TRLSaveDialog(QWidget* parent = nullptr);

    // Fills the dialog from the shared parameters, shows it modally and, when
    // Salvar confirms it, writes it back; true when confirmed.
    bool RunDialog();

    QLabel* LabelFileName = nullptr;
    QLabel* LabelUseFilter = nullptr;
    QToolButton* SpeedButtonLookup = nullptr;
    QGroupBox* GroupBoxPages = nullptr;
    QLabel* LabelFromPage = nullptr;
    QLabel* LabelToPage = nullptr;
    QRadioButton* RadioButtonPagesAll = nullptr;
    QRadioButton* RadioButtonPagesInterval = nullptr;
    QRadioButton* RadioButtonPagesSelect = nullptr;
    QLineEdit* EditFromPage = nullptr;
    QLineEdit* EditToPage = nullptr;
    QCheckBox* CheckBoxSaveInBackground = nullptr;
    QPushButton* ButtonSave = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QLineEdit* EditFileName = nullptr;
    QComboBox* ComboBoxFilters = nullptr;
    // The platform's save-file dialog that "..." opens.
    QFileDialog* SaveDialog = nullptr;

    // Sets up SaveDialog for the selected format and the typed name.
    void PrepareSaveDialog();

private:
    void buildControls();
    void buildPageGroup();
    void loadEditors();
    void saveEditors();
    void SpeedButtonLookupClick();
    void EditFromPageChange();
    TRLCustomSaveFilter* selectedFilter() const;

    bool m_filling = false;
};

}  // namespace rl

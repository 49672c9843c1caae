#pragma once

#include "app/ShopTables.h"
#include "app/StartUpActions.h"

#include <QWidget>

namespace rl {
class TRLLabel;
class TRLPDFFilter;
class TRLPreviewSetup;
class TRLReport;
class TRLXLSFilter;
}  // namespace rl

namespace rl::app {

// The main form: it owns everything one run needs (the shop tables with
// their data sources and persistent fields, the consignment note) and does
// the whole job in FormCreate. It is a container only and is never shown.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    // Creates the tables over the Paradox files in databaseFolder and opens
    // them all. Raises RLError, naming the table and field, when one cannot
    // be opened.
    explicit TForm1(const QString& databaseFolder, StartUpActions actions = platformStartUpActions(),
                    QWidget* parent = nullptr);

    // The run: take the order number (first argument, else a prompt), locate
    // the order, preview its note or say it was not found, then ask the
    // application to end, whatever happened.
    void FormCreate();

    // Positions Pedidos on the order with this number, taken exactly as given
    // (whole value, case-sensitive); false when there is none.
    bool LocateOrder(const QString& orderNumber);

    // The order number of this run, exactly as given.
    const QString& orderNumber() const { return m_orderNumber; }

    // The persistent field with this component name ("PedidosCODIGO");
    // nullptr when the form declares none.
    platform::TTableField* persistentField(const QString& componentName) const;

    platform::TTable* Pedidos = nullptr;
    platform::TTable* Itens = nullptr;
    platform::TTable* Parametros = nullptr;
    platform::TTable* Clientes = nullptr;
    platform::TTable* Produtos = nullptr;
    platform::TTable* Formas = nullptr;
    platform::TTable* Vendedores = nullptr;
    platform::TTable* Parcelas = nullptr;

    platform::TDataSource* DSPedidos = nullptr;
    platform::TDataSource* DSItens = nullptr;
    platform::TDataSource* DSParametros = nullptr;
    platform::TDataSource* DSClientes = nullptr;
    platform::TDataSource* DSProdutos = nullptr;
    platform::TDataSource* DSFormas = nullptr;
    platform::TDataSource* DSVendedores = nullptr;

    // The customer's document numbers, which the note's header chooses between.
    platform::TTableField* ClientesCGC = nullptr;
    platform::TTableField* ClientesCPF = nullptr;

    // The consignment note, and the label its header handler fills.
    TRLReport* RLReport1 = nullptr;
    TRLLabel* RLLabel12 = nullptr;
    // The save formats the preview offers besides the report file, and the
    // preview window's defaults.
    TRLPDFFilter* RLPDFFilter1 = nullptr;
    // The same note with its fonts embedded, for devices that lack them.
    TRLPDFFilter* RLPDFFilter2 = nullptr;
    TRLXLSFilter* RLXLSFilter1 = nullptr;
    TRLPreviewSetup* RLPreviewSetup1 = nullptr;

    // The note's handlers: the customer's document number, and quantities
    // and values in the user's regional format.
    void RLBand1BeforePrint(QObject* sender, bool& printIt);
    void RLDBText20BeforePrint(QObject* sender, QString& text, bool& printIt);
    void RLDBText21BeforePrint(QObject* sender, QString& text, bool& printIt);
    void RLDBText22BeforePrint(QObject* sender, QString& text, bool& printIt);

private:
    void createOutputComponents();
    void connectNoteHandlers();
    void findComponents();
    void lookUpOrder();
    void previewOrder();

    StartUpActions m_actions;
    PersistentFields m_fields;
    QString m_orderNumber;
};

}  // namespace rl::app

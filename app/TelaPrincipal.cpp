/*
 * Builds the main form and runs its one job. The constructor creates the tables, the note and the
 * output components, then looks up by name the pointers the public members expose. It wires the
 * note's handlers and only then opens the tables, so nothing is opened before its links and
 * handlers exist. FormCreate takes the order number, locates it in Pedidos, previews the note,
 * reports errors through the start-up actions, and then requests the end.
 */
#include "app/TelaPrincipal.h"

#include "app/ConsignmentNote.h"
#include "common/RLConsts.h"
#include "common/RLError.h"
#include "engine/RLReport.h"
#include "engine/controls/RLLabel.h"
#include "output/RLPDFFilter.h"
#include "output/RLXLSFilter.h"
#include "preview/RLPreviewSetup.h"

using namespace Qt::Literals::StringLiterals;

namespace rl::app {

using platform::TDataSource;
using platform::TTable;

TForm1::TForm1(const QString& databaseFolder, StartUpActions actions, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint), m_actions(std::move(actions))
{
    setObjectName(u"Form1"_s);
    setWindowTitle(u"Form1"_s);
    setGeometry(-4, -4, 1280, 964);
    m_fields = createShopTables(*this, databaseFolder);
    RLReport1 = &createConsignmentNote(*this);
    createOutputComponents();
    // Must follow the creators above, since it only finds what they made; a member stays nullptr
    // when its name is absent.
    findComponents();
    connectNoteHandlers();
    openShopTables(*this);
}

void TForm1::findComponents()
{
    const auto table = [this](const QString& name) { return findChild<TTable*>(name, Qt::FindDirectChildrenOnly); };
    const auto source = [this](const QString& name) {
        return findChild<TDataSource*>(name, Qt::FindDirectChildrenOnly);
    };
    Pedidos = table(u"Pedidos"_s);
    Itens = table(u"Itens"_s);
    Parametros = table(u"Parametros"_s);
    Clientes = table(u"Clientes"_s);
    Produtos = table(u"Produtos"_s);
    Formas = table(u"Formas"_s);
    Vendedores = table(u"Vendedores"_s);
    Parcelas = table(u"Parcelas"_s);
    DSPedidos = source(u"DSPedidos"_s);
    DSItens = source(u"DSItens"_s);
    DSParametros = source(u"DSParametros"_s);
    DSClientes = source(u"DSClientes"_s);
    DSProdutos = source(u"DSProdutos"_s);
    DSFormas = source(u"DSFormas"_s);
    DSVendedores = source(u"DSVendedores"_s);
    ClientesCGC = persistentField(u"ClientesCGC"_s);
    ClientesCPF = persistentField(u"ClientesCPF"_s);
    RLLabel12 = findChild<TRLLabel*>(u"RLLabel12"_s, Qt::FindDirectChildrenOnly);
}

// The output components register themselves for the whole process; the
// PDF filters first, then the Excel filter, the order the dialogs list them in.
void TForm1::createOutputComponents()
{
    RLPDFFilter1 = new TRLPDFFilter(this);
    RLPDFFilter1->setObjectName(u"RLPDFFilter1"_s);
    RLPDFFilter1->setDisplayName(u"Documento PDF"_s);
    RLPDFFilter1->DocumentInfo().Creator =
        u"ZodazuZevoze Report Library 3.2 - free for use in the shop's own programs"_s;
    RLPDFFilter1->ViewerOptions = 0;
    RLPDFFilter1->FontEncoding = feNoEncoding;

    // Listed right after the first, as its embedded-font variant.
    RLPDFFilter2 = new TRLPDFFilter(this);
    RLPDFFilter2->setObjectName(u"RLPDFFilter2"_s);
    RLPDFFilter2->setDisplayName(msg().MsgPdfEmbeddedFonts);
    // Copies the first filter's creator text, so this must run after that text is set.
    RLPDFFilter2->DocumentInfo().Creator = RLPDFFilter1->DocumentInfo().Creator;
    RLPDFFilter2->setEmbedFonts(true);

    RLXLSFilter1 = new TRLXLSFilter(this);
    RLXLSFilter1->setObjectName(u"RLXLSFilter1"_s);
    RLXLSFilter1->setDisplayName(u"Planilha Excel"_s);

    RLPreviewSetup1 = new TRLPreviewSetup(this);
    RLPreviewSetup1->setObjectName(u"RLPreviewSetup1"_s);
    TRLPreviewSettings& settings = RLPreviewSetup1->Settings();
    settings.Position = poDesigned;
    settings.BorderIcons = biSystemMenu;
}

platform::TTableField* TForm1::persistentField(const QString& componentName) const
{
    // QHash::value gives nullptr for an unknown name and inserts nothing.
    return m_fields.value(componentName);
}

void TForm1::FormCreate()
{
    try {
        lookUpOrder();
    } catch (const RLAbort&) {
        // cancelled by the user: nothing to report
    } catch (const RLError& error) {
        m_actions.showError(error.message());
    } catch (const std::exception& error) {
        // The text of a standard exception is taken in the local 8-bit encoding.
        m_actions.showError(QString::fromLocal8Bit(error.what()));
    }
    // Reached after every caught case; a throw of any other type leaves before the end is
    // requested.
    m_actions.requestEnd();
}

void TForm1::lookUpOrder()
{
    m_orderNumber = m_actions.orderArgument();
    if (m_orderNumber.isEmpty())
        m_orderNumber = m_actions.inputBox(u"Consignação"_s, u"Informe o Numero:"_s, QString());
    if (m_orderNumber.isEmpty())
        return;
    if (LocateOrder(m_orderNumber))
        previewOrder();
    else
        m_actions.showMessage(u"Pedido Não Encontrado!"_s);
}

bool TForm1::LocateOrder(const QString& orderNumber)
{
    // A whole-value, case-sensitive match on CODIGO. On success Pedidos stays on that record, and
    // the detail tables linked to DSPedidos follow it.
    return Pedidos->locate(u"CODIGO"_s, orderNumber);
}

// Prepares the note with the progress window and shows it modally; a failed
// or cancelled preparation has already been reported by the report.
void TForm1::previewOrder()
{
    RLReport1->Preview();
}

}  // namespace rl::app

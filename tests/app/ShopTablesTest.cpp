/*
 * Opens TForm1 over the demo database and checks the tables it declares, their master–detail
 * links, and the records that particular demo orders bring. The fixture writes the demo folder
 * once per suite and builds a fresh form per test. Its locate helper moves Pedidos, and the detail
 * tables are expected to follow. Separate tests write variant folders (several or no shop records,
 * very large orders) and build their own forms.
 */
#include "DemoFolder.h"
#include "FakeStartUp.h"

#include "app/OrderTables.h"
#include "app/TelaPrincipal.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using rl::app::TForm1;
using rl::platform::TDataSet;

namespace {

// Dereferences the looked-up field without a check, so the field must exist. With no current
// record, the tests expect an empty QString.
QString text(const TDataSet* table, const QString& field)
{
    return table->findField(field)->asString();
}

// The main form over the demonstration database, written once.
class ShopTables : public ::testing::Test {
protected:
    // Writing the folder is shared by all tests of the suite; only the form is rebuilt per test.
    static void SetUpTestSuite() { s_demo = std::make_unique<rl::test::DemoFolder>(); }
    static void TearDownTestSuite() { s_demo.reset(); }

    // fake is declared before form, so it is built first and destroyed after the form that holds
    // its actions.
    void SetUp() override { form = std::make_unique<TForm1>(s_demo->path(), fake.actions()); }

    // Moves Pedidos to the order with this CODIGO. On failure the message names the order.
    void locate(const QString& order) { ASSERT_TRUE(form->Pedidos->locate(u"CODIGO"_s, order)) << order.toStdString(); }

    // Static because SetUpTestSuite and TearDownTestSuite are static.
    static std::unique_ptr<rl::test::DemoFolder> s_demo;
    rl::test::FakeStartUp fake;
    std::unique_ptr<TForm1> form;
};

std::unique_ptr<rl::test::DemoFolder> ShopTables::s_demo;

}  // namespace

TEST_F(ShopTables, FormDeclaresTheEightTablesWithTheirSourcesAndFields)
{
    // Listed in the same order as orderTables(), so index i pairs each component with its declared
    // entry.
    const std::vector<rl::platform::TDBDataSet*> tables = {form->Pedidos, form->Itens, form->Parametros,
                                                       form->Clientes, form->Produtos, form->Formas,
                                                       form->Vendedores, form->Parcelas};
    const auto& declared = rl::app::orderTables();
    ASSERT_EQ(declared.size(), tables.size());
    for (std::size_t i = 0; i < tables.size(); ++i) {
        ASSERT_NE(tables[i], nullptr);
        EXPECT_EQ(tables[i]->objectName(), declared[i].component);
        EXPECT_TRUE(tables[i]->active()) << declared[i].component.toStdString();
        // The field count must equal the declared count, so a column present in the file but not
        // declared is not exposed.
        EXPECT_EQ(std::size_t(tables[i]->fieldCount()), declared[i].fields.size()) << "only declared fields are visible";
        for (const auto& field : declared[i].fields)
            EXPECT_NE(form->persistentField(declared[i].component + field.name), nullptr);
    }
    EXPECT_EQ(form->Clientes->findField(u"TIPO_PESSOA"_s), nullptr) << "an undeclared column stays invisible";
    // CODIGO is declared with size 6.
    EXPECT_EQ(form->persistentField(u"PedidosCODIGO"_s)->size(), 6);
    EXPECT_EQ(form->ClientesCGC, form->persistentField(u"ClientesCGC"_s));
    EXPECT_EQ(form->ClientesCPF, form->persistentField(u"ClientesCPF"_s));

    EXPECT_EQ(form->DSItens->dataSet(), form->Itens);
    EXPECT_EQ(form->DSParametros->dataSet(), form->Parametros);
    // Only the DSPedidos source edits automatically; DSParametros does not.
    EXPECT_FALSE(form->DSParametros->autoEdit());
    EXPECT_TRUE(form->DSPedidos->autoEdit());
    // Parcelas follows DSPedidos and Produtos follows DSItens, so moving in Itens moves Produtos.
    EXPECT_EQ(form->Parcelas->masterSource(), form->DSPedidos);
    EXPECT_EQ(form->Produtos->masterSource(), form->DSItens);
}

TEST_F(ShopTables, LocatedOrderBringsItsCustomerSellerPaymentAndInstalments)
{
    // Order 123 brings 20 items, its customer, seller and payment, and 3 instalments. The first
    // instalment's Documento is the order number with /1.
    locate(u"123"_s);
    EXPECT_EQ(form->Itens->recordCount(), 20);
    EXPECT_EQ(form->ClientesCGC->asString(), u"76.543.210/0001-55"_s);
    EXPECT_EQ(text(form->Clientes, u"CIDADE"_s), u"Maringá"_s);
    EXPECT_EQ(text(form->Vendedores, u"NOME"_s), u"Antônio Carlos Pereira"_s);
    EXPECT_EQ(text(form->Formas, u"NOME"_s), u"30/60/90 dias"_s);
    EXPECT_EQ(form->Parcelas->recordCount(), 3);
    EXPECT_EQ(text(form->Parcelas, u"Documento"_s), u"123/1"_s);
}

TEST_F(ShopTables, ProdutosFollowsEveryMoveOfItens)
{
    locate(u"151"_s);
    int walked = 0;
    // walked counts every step through Itens and must reach 51 for order 151.
    for (form->Itens->first(); !form->Itens->eof(); form->Itens->next(), ++walked) {
        // Every item position leaves exactly one product, matching the item's code and
        // description.
        ASSERT_EQ(form->Produtos->recordCount(), 1);
        EXPECT_EQ(text(form->Produtos, u"CODIGO"_s), text(form->Itens, u"COD_PRODUTO"_s));
        EXPECT_EQ(text(form->Produtos, u"NOME"_s), text(form->Itens, u"DESCRICAO"_s));
    }
    EXPECT_EQ(walked, 51);
}

TEST_F(ShopTables, OrdersHoldTheirNumberOfItems)
{
    // The counts include an order with no items (100) and a code that is not numeric (A1).
    const std::vector<std::pair<QString, int>> cases = {
        {u"100"_s, 0}, {u"101"_s, 1}, {u"123"_s, 20}, {u"144"_s, 44},
        {u"145"_s, 45}, {u"150"_s, 50}, {u"151"_s, 51}, {u"A1"_s, 3},
    };
    for (const auto& [order, items] : cases) {
        locate(order);
        EXPECT_EQ(form->Itens->recordCount(), items) << order.toStdString();
    }
    // Itens is moved first so that locating order 100 afterwards shows the detail follows the
    // master even after its own cursor moved.
    form->Itens->first();
    locate(u"100"_s);
    EXPECT_TRUE(form->Itens->eof());
    EXPECT_EQ(form->Produtos->recordCount(), 0) << "no item, no product";
}

TEST_F(ShopTables, ItemsSharingASeqComeByProductCode)
{
    // In order 205 several items share a SEQ; the expected list shows them sorted by SEQ, then by
    // COD_PRODUTO.
    locate(u"205"_s);
    QStringList order;
    for (form->Itens->first(); !form->Itens->eof(); form->Itens->next())
        order << text(form->Itens, u"SEQ"_s) + u'/' + text(form->Itens, u"COD_PRODUTO"_s);
    EXPECT_EQ(order, QStringList({u"1/001002"_s, u"1/003004"_s, u"2/002005"_s, u"2/004001"_s, u"3/001001"_s}));
}

TEST_F(ShopTables, CustomersForTheDocumentChoice)
{
    // Order 201's customer has an empty CGC and a CPF. Order 202's CGC starts with a space, so it
    // is not empty, and the customer still has a CPF.
    locate(u"201"_s);
    EXPECT_TRUE(form->ClientesCGC->asString().isEmpty());
    EXPECT_EQ(form->ClientesCPF->asString(), u"123.456.789-09"_s);
    locate(u"202"_s);
    EXPECT_TRUE(form->ClientesCGC->asString().startsWith(u' '));
    EXPECT_EQ(form->ClientesCPF->asString(), u"987.654.321-00"_s);
}

TEST_F(ShopTables, CustomerCodeWithoutARecordLeavesCustomerFieldsEmpty)
{
    // The order's customer code matches no Clientes record. Clientes is at eof, CGC is null, and
    // text fields read as empty.
    locate(u"203"_s);
    EXPECT_EQ(form->Clientes->recordCount(), 0);
    EXPECT_TRUE(form->Clientes->eof());
    EXPECT_TRUE(form->ClientesCGC->isNull());
    EXPECT_EQ(text(form->Clientes, u"ENDERECO"_s), QString());
    EXPECT_EQ(form->Itens->recordCount(), 3) << "the order itself is whole";
}

TEST_F(ShopTables, ItemWithoutUnitPriceAndLongObservations)
{
    locate(u"204"_s);
    bool nullPrice = false;
    // nullPrice becomes true once any item of order 204 has a null unit price.
    for (form->Itens->first(); !form->Itens->eof(); form->Itens->next())
        nullPrice = nullPrice || form->persistentField(u"ItensVL_UNITARIO"_s)->isNull();
    EXPECT_TRUE(nullPrice);

    locate(u"206"_s);
    const QString observations = text(form->Pedidos, u"OBS"_s);
    // The observations of order 206 hold at least four CRLF line breaks.
    EXPECT_GE(observations.count(u"\r\n"_s), 4);
    EXPECT_TRUE(observations.contains(u"consignação"_s));
}

TEST_F(ShopTables, ShopRecordWithTextAndLogo)
{
    // The demo has one shop record, whose LOGO decodes to a 160 by 124 image.
    EXPECT_EQ(form->Parametros->recordCount(), 1);
    EXPECT_EQ(text(form->Parametros, u"PATH_CARNE"_s), u"Comercial São João"_s);
    EXPECT_EQ(text(form->Parametros, u"CIDADE"_s), u"Maringá - PR"_s);
    const QImage logo = form->persistentField(u"ParametrosLOGO"_s)->asPicture();
    EXPECT_EQ(logo.size(), QSize(160, 124));
}

TEST(ShopTablesVariants, SeveralShopRecordsShowTheFirstAndNoneShowEmptyFields)
{
    auto several = rl::test::DemoFolder::smallDemo();
    // With three shop records the form shows the first record's text.
    several.parametrosRecords = 3;
    const rl::test::DemoFolder severalFolder(several);
    rl::test::FakeStartUp fake;
    {
        // One form at a time, as in the program: a form holds the process's
        // one preview setup.
        const TForm1 withSeveral(severalFolder.path(), fake.actions());
        EXPECT_EQ(withSeveral.Parametros->recordCount(), 3);
        EXPECT_EQ(text(withSeveral.Parametros, u"PATH_CARNE"_s), u"Comercial São João"_s);
    }

    // This form is built only after the inner scope above has destroyed the first one.
    auto none = rl::test::DemoFolder::smallDemo();
    none.parametrosRecords = 0;
    const rl::test::DemoFolder emptyFolder(none);
    const TForm1 withNone(emptyFolder.path(), fake.actions());
    EXPECT_EQ(withNone.Parametros->recordCount(), 0);
    // With no shop record, every text field reads as an empty QString and the logo is a null
    // image.
    for (const QString& field : {u"PATH_CARNE"_s, u"ENDERECO"_s, u"CIDADE"_s, u"FONE"_s})
        EXPECT_EQ(text(withNone.Parametros, field), QString());
    EXPECT_TRUE(withNone.persistentField(u"ParametrosLOGO"_s)->asPicture().isNull());
}

TEST(ShopTablesLarge, OrdersOfAThousandAndTenThousandItems)
{
    // The default DemoVariant, unlike smallDemo, holds orders 1000 and 10000 with that many items
    // each.
    const rl::test::DemoFolder full(rl::demo::DemoVariant{});
    rl::test::FakeStartUp fake;
    TForm1 form(full.path(), fake.actions());
    // ASSERT because the item count is meaningless if the order was not found.
    ASSERT_TRUE(form.Pedidos->locate(u"CODIGO"_s, u"1000"_s));
    EXPECT_EQ(form.Itens->recordCount(), 1000);
    ASSERT_TRUE(form.Pedidos->locate(u"CODIGO"_s, u"10000"_s));
    EXPECT_EQ(form.Itens->recordCount(), 10000);
}

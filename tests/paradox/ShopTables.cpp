/*
 * Builds the shop fixture: constructing ShopTables writes four small tables into the TableFolder
 * it owns, and folder() exposes that folder's path. Orders and products are keyed on their first
 * field, while items are written unkeyed in the order added. makeTable only sets the folder and
 * file name on a new TTable; opening it is left to the caller.
 */
#include "ShopTables.h"

using namespace Qt::Literals::StringLiterals;
using rl::paradox_writer::FieldKind;
using rl::paradox_writer::ParadoxWriter;
using rl::paradox_writer::WriterOptions;

namespace rl::test {

namespace {

WriterOptions keyedOn(int fields)
{
    // Only the key field count is set; every other option keeps its default.
    WriterOptions options;
    options.keyFieldCount = fields;
    return options;
}

void writeOrders(const TableFolder& folder)
{
    ParadoxWriter orders({{u"CODIGO"_s, FieldKind::Alpha, 6}, {u"CLIENTE"_s, FieldKind::Alpha, 6},
                          {u"CARGA"_s, FieldKind::Number, 0}, {u"DATA"_s, FieldKind::Date, 0},
                          {u"VLR_TOTAL"_s, FieldKind::Number, 0}, {u"OBS"_s, FieldKind::Memo, 11}},
                         keyedOn(1));
    // "124" is added before "123", so this keyed table is not given in key order.
    orders.addRecord({u"124"_s, u"C2"_s, 1.0, QDate(2024, 3, 2), 10.0, QVariant()});
    orders.addRecord({u"123"_s, u"C1"_s, 2.0, QDate(2024, 3, 1), 1234.5, u"Entregar à tarde"_s});
    orders.addRecord({u"abc"_s, u"C9"_s, 1.0, QDate(2024, 3, 3), 0.0, QVariant()});
    // Only the code and load are set. No item refers to "200".
    orders.addRecord({u"200"_s, QVariant(), 1.0, QVariant(), QVariant(), QVariant()});
    folder.write(u"Acadpedd.DB"_s, orders);
}

void writeItems(const TableFolder& folder)
{
    ParadoxWriter items({{u"PEDIDO"_s, FieldKind::Alpha, 6}, {u"COD_PRODUTO"_s, FieldKind::Alpha, 20},
                         {u"SEQ"_s, FieldKind::Number, 0}, {u"QUANTIDADE"_s, FieldKind::Number, 0}});
    // The three items of "123" come out of SEQ order, and two of them share SEQ 2.0.
    items.addRecord({u"123"_s, u"P3"_s, 2.0, 1.0});
    items.addRecord({u"124"_s, u"P1"_s, 1.0, 5.0});
    items.addRecord({u"123"_s, u"P2"_s, 1.0, 2.0});
    items.addRecord({u"123"_s, u"P1"_s, 2.0, 3.0});
    items.addRecord({u"abc"_s, u"P9"_s, 1.0, 4.0});
    folder.write(u"Pedditem.DB"_s, items);
}

void writeProducts(const TableFolder& folder)
{
    ParadoxWriter products({{u"CODIGO"_s, FieldKind::Alpha, 20}, {u"NOME"_s, FieldKind::Alpha, 30}}, keyedOn(1));
    for (const QString& code : {u"P1"_s, u"P2"_s, u"P3"_s})
        products.addRecord({code, u"Produto "_s + code});
    folder.write(u"Acadprod.DB"_s, products);
}

void writeInstalments(const TableFolder& folder)
{
    ParadoxWriter instalments({{u"Pedido"_s, FieldKind::Alpha, 6}, {u"Carga"_s, FieldKind::Number, 0},
                               {u"Valor"_s, FieldKind::Number, 0}},
                              keyedOn(0));
    // Two rows of "123" share load 2.0 and differ only in value.
    instalments.addRecord({u"123"_s, 1.0, 1.0});
    instalments.addRecord({u"123"_s, 2.0, 2.0});
    instalments.addRecord({u"123"_s, 2.0, 3.0});
    instalments.addRecord({u"124"_s, 1.0, 4.0});
    folder.write(u"Parcelas.DB"_s, instalments);
}

}  // namespace

ShopTables::ShopTables()
{
    writeOrders(m_folder);
    writeItems(m_folder);
    writeProducts(m_folder);
    writeInstalments(m_folder);
}

platform::TTable* makeTable(QObject* owner, const QString& folder, const QString& file)
{
    auto* table = new platform::TTable(owner);
    table->setDatabaseName(folder);
    table->setTableName(file);
    return table;
}

}  // namespace rl::test

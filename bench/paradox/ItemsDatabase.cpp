/*
 * Writes three linked Paradox tables into the object's temporary folder: orders, products and
 * order items. The constructor writes the order table (keyed on CODIGO), then the product table
 * (keyed on CODIGO), then calls writeItems for the item table keyed on its first three fields.
 * Item rows take their order key from orderCode and their product key from productCode, so each
 * item points at an existing order and product. The item data follows fixed formulas, so every
 * build produces the same tables.
 */
#include "ItemsDatabase.h"

#include "tools/paradox-writer/ParadoxWriter.h"

using namespace Qt::Literals::StringLiterals;
using rl::paradox_writer::FieldKind;
using rl::paradox_writer::ParadoxWriter;
using rl::paradox_writer::WriterField;
using rl::paradox_writer::WriterOptions;

namespace rl::bench {

namespace {

// The first `fields` columns form the primary key; every table here is written in 32 KiB blocks.
WriterOptions keyed(int fields)
{
    WriterOptions options;
    options.keyFieldCount = fields;
    options.blockSizeKiB = 32;
    return options;
}

QString productCode(int product)
{
    // Zero-pads the number to six digits, so 42 becomes "PRD000042"; this matches the CODIGO
    // values of the product table.
    return u"PRD%1"_s.arg(product, 6, 10, QChar(u'0'));
}

std::vector<WriterField> itemFields()
{
    // The order of these fields must match the order in which writeItems appends row values, 23 in
    // all.
    std::vector<WriterField> fields = {{u"PEDIDO"_s, FieldKind::Alpha, 6}, {u"SEQ"_s, FieldKind::Number, 0},
                                       {u"COD_PRODUTO"_s, FieldKind::Alpha, 20}, {u"CARGA"_s, FieldKind::Number, 0},
                                       {u"DESCRICAO"_s, FieldKind::Alpha, 60}};
    for (const QString& name : {u"QUANTIDADE"_s, u"VL_UNITARIO"_s, u"PERC_DESC"_s, u"VL_DESC"_s, u"VL_TOTAL"_s})
        fields.push_back({name, FieldKind::Number, 0});
    fields.push_back({u"TBL_PRECO"_s, FieldKind::Alpha, 2});
    for (const QString& name : {u"PERC_IPI"_s, u"VL_IPI"_s, u"VL_PRODS"_s, u"PESO_LIQ"_s, u"PESO_BRU"_s,
                                u"Per_item"_s, u"Des_item"_s})
        fields.push_back({name, FieldKind::Number, 0});
    fields.push_back({u"LOTE"_s, FieldKind::Alpha, 20});
    fields.push_back({u"REFERENCIA"_s, FieldKind::Alpha, 20});
    fields.push_back({u"CFOP"_s, FieldKind::Alpha, 10});
    fields.push_back({u"BASE_SUBST"_s, FieldKind::Number, 0});
    fields.push_back({u"VL_SUBST"_s, FieldKind::Number, 0});
    return fields;
}

void writeItems(const QString& path, int orders, int itemsPerOrder, int products, const ItemsDatabase& db)
{
    ParadoxWriter items(itemFields(), keyed(3));
    for (int order = 0; order < orders; ++order) {
        for (int seq = 1; seq <= itemsPerOrder; ++seq) {
            // The product spreads over the whole table without randomness: order 2, seq 1 gives
            // (14 + 13) % products = 27. The key stays unique because SEQ never repeats within an
            // order.
            const int product = (order * 7 + seq * 13) % products;
            QVariantList row = {db.orderCode(order), double(seq), productCode(product), 1.0,
                                u"Descrição do produto %1"_s.arg(product)};
            for (int i = 0; i < 5; ++i)
                row << double(seq) * 1.5 + i;
            row << u"A"_s;
            for (int i = 0; i < 7; ++i)
                row << double(i);
            // Fills LOTE, REFERENCIA, CFOP, BASE_SUBST and VL_SUBST, the last five fields.
            row << u"L1"_s << u"REF"_s << u"5102"_s << 0.0 << 0.0;
            items.addRecord(row);
        }
    }
    items.write(path);
}

}  // namespace

ItemsDatabase::ItemsDatabase(int orders, int itemsPerOrder, int products)
{
    ParadoxWriter orderTable({{u"CODIGO"_s, FieldKind::Alpha, 6}, {u"CLIENTE"_s, FieldKind::Alpha, 6},
                              {u"DATA"_s, FieldKind::Date, 0}, {u"VLR_TOTAL"_s, FieldKind::Number, 0}},
                             keyed(1));
    for (int order = 0; order < orders; ++order)
        orderTable.addRecord({orderCode(order), u"C1"_s, QDate(2024, 1, 1).addDays(order % 365), 100.0 + order});
    orderTable.write(m_dir.filePath(u"Acadpedd.DB"_s));

    ParadoxWriter productTable({{u"CODIGO"_s, FieldKind::Alpha, 20}, {u"NOME"_s, FieldKind::Alpha, 60}}, keyed(1));
    for (int product = 0; product < products; ++product)
        productTable.addRecord({productCode(product), u"Produto %1"_s.arg(product)});
    productTable.write(m_dir.filePath(u"Acadprod.DB"_s));

    // Passes *this so that item rows use the same orderCode as the order table.
    writeItems(m_dir.filePath(u"Pedditem.DB"_s), orders, itemsPerOrder, products, *this);
}

QString ItemsDatabase::orderCode(int order) const
{
    // Pads the order number to the six characters of CODIGO and PEDIDO: order 42 becomes "000042".
    return QString::number(order).rightJustified(6, u'0');
}

}  // namespace rl::bench

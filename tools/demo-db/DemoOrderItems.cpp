#include "tools/demo-db/DemoCatalogue.h"
#include "tools/demo-db/DemoOrders.h"

#include "common/RLRound.h"

using namespace Qt::Literals::StringLiterals;

namespace rl::demo {

double toCents(double value)
{
    return double(roundHalfEven(value * 100)) / 100;
}

namespace {

// Bulk goods are sold in halves; the rest by the piece.
double quantityOf(const Product& product, int line, int seed)
{
    const bool bulk = product.unit == u"M3"_s || product.unit == u"M2"_s;
    return bulk ? 0.5 * (1 + (line + seed) % 8) : double(1 + (line * 5 + seed) % 12);
}

ItemLine lineFor(const Product& product, double seq, double quantity)
{
    return {product.code, product.name, product.unit, seq, quantity, product.price, toCents(quantity * product.price)};
}

const Product& productNamed(const QString& code)
{
    for (const Product& product : products()) {
        if (product.code == code)
            return product;
    }
    return products().front();
}

std::vector<ItemLine> catalogueLines(const OrderPlan& order)
{
    // The gift is the catalogue's last entry and is not sold.
    const auto sold = int(products().size()) - 1;
    const int seed = order.code.toInt(nullptr, 36) % sold;
    std::vector<ItemLine> lines;
    for (int i = 0; i < order.itemCount; ++i) {
        const Product& product = products()[(seed + i * 7) % sold];
        lines.push_back(lineFor(product, i + 1, quantityOf(product, i, seed)));
    }
    return lines;
}

// Stored out of order: the items print by sequence, then product code.
std::vector<ItemLine> sharedSeqLines()
{
    return {lineFor(productNamed(u"004001"_s), 2, 2), lineFor(productNamed(u"003004"_s), 1, 10),
            lineFor(productNamed(u"001001"_s), 3, 20), lineFor(productNamed(u"001002"_s), 1, 8),
            lineFor(productNamed(u"002005"_s), 2, 3)};
}

// Line i: "Produto de teste número i com descrição longa", i x 1.5 units at
// 10 + i x 0.25, as the synthetic notes other report tools are timed with.
std::vector<ItemLine> distinctLines(int count)
{
    std::vector<ItemLine> lines;
    lines.reserve(std::size_t(count));
    for (int i = 1; i <= count; ++i) {
        const double quantity = i * 1.5;
        const double price = 10 + i * 0.25;
        lines.push_back({QString::number(i % 1000000).rightJustified(6, u'0'),
                         u"Produto de teste número %1 com descrição longa"_s.arg(i).left(60), u"UN"_s, double(i),
                         quantity, price, toCents(quantity * price)});
    }
    return lines;
}

}  // namespace

std::vector<ItemLine> itemsOf(const OrderPlan& order)
{
    if (order.style == ItemStyle::SharedSeq)
        return sharedSeqLines();
    if (order.style == ItemStyle::Distinct)
        return distinctLines(order.itemCount);
    std::vector<ItemLine> lines = catalogueLines(order);
    if (order.style == ItemStyle::WithGift) {
        ItemLine gift = lineFor(products().back(), double(lines.size()) + 1, 1);
        gift.unitPrice.reset();
        gift.total = 0;
        lines.push_back(gift);
    }
    return lines;
}

}  // namespace rl::demo

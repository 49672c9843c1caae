/*
 * Writes each demonstration table into the same folder with the same variant, in a fixed order; an
 * exception from any writer stops the rest.
 */
#include "tools/demo-db/DemoDatabase.h"

#include "tools/demo-db/DemoTables.h"

namespace rl::demo {

void writeDemoDatabase(const QString& folder, const DemoVariant& variant)
{
    writeOrders(folder, variant);
    writeShop(folder, variant);
    writeCustomers(folder, variant);
    writeProducts(folder, variant);
    writePaymentForms(folder, variant);
    writeSellers(folder, variant);
}

}  // namespace rl::demo

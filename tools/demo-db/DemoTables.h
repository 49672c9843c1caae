#pragma once

#include "tools/demo-db/DemoVariant.h"

#include <QString>

namespace rl::demo {

// Each writes its shop table(s) into folder. Raise std::runtime_error when a
// file cannot be written.
void writeCustomers(const QString& folder, const DemoVariant& variant);     // Clientes
void writeSellers(const QString& folder, const DemoVariant& variant);       // Vendedores
void writePaymentForms(const QString& folder, const DemoVariant& variant);  // Formas
void writeProducts(const QString& folder, const DemoVariant& variant);      // Produtos
void writeShop(const QString& folder, const DemoVariant& variant);          // Parametros
void writeOrders(const QString& folder, const DemoVariant& variant);        // Pedidos, Itens, Parcelas

}  // namespace rl::demo

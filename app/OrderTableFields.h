#pragma once

#include "app/OrderTables.h"

namespace rl::app::fields {

// The persistent field lists of the shop tables, in declaration order.
std::vector<FieldDeclaration> pedidos();
std::vector<FieldDeclaration> itens();
std::vector<FieldDeclaration> parametros();
std::vector<FieldDeclaration> clientes();
std::vector<FieldDeclaration> produtos();
std::vector<FieldDeclaration> formas();
std::vector<FieldDeclaration> vendedores();
std::vector<FieldDeclaration> parcelas();

}  // namespace rl::app::fields

/*
 * Holds the single declaration list of the shop tables, built on first use, and finds an entry by
 * component name. The list order is also the creation order. This matters because a detail links
 * to its master's data source by searching the form: Produtos follows DSItens, so Itens must come
 * first.
 */
#include "app/OrderTables.h"

#include "app/OrderTableFields.h"

using namespace Qt::Literals::StringLiterals;

namespace rl::app {

namespace {

std::vector<TableDeclaration> declareTables()
{
    return {
        {u"Pedidos"_s, u"Acadpedd.DB"_s, u"DSPedidos"_s, {}, {}, {}, fields::pedidos()},
        {u"Itens"_s, u"Pedditem.DB"_s, u"DSItens"_s, u"PEDIDO;SEQ;COD_PRODUTO"_s, u"DSPedidos"_s,
         u"CODIGO"_s, fields::itens()},
        {u"Parametros"_s, u"Parametr.DB"_s, u"DSParametros"_s, {}, {}, {}, fields::parametros()},
        {u"Clientes"_s, u"Acadclie.DB"_s, u"DSClientes"_s, u"CODIGO"_s, u"DSPedidos"_s, u"CLIENTE"_s,
         fields::clientes()},
        {u"Produtos"_s, u"Acadprod.DB"_s, u"DSProdutos"_s, u"CODIGO"_s, u"DSItens"_s, u"COD_PRODUTO"_s,
         fields::produtos()},
        {u"Formas"_s, u"Acadfpgt.DB"_s, u"DSFormas"_s, u"CODIGO"_s, u"DSPedidos"_s, u"FORM_PAGTO"_s,
         fields::formas()},
        {u"Vendedores"_s, u"Acadvend.DB"_s, u"DSVendedores"_s, u"CODIGO"_s, u"DSPedidos"_s, u"VENDEDOR"_s,
         fields::vendedores()},
        {u"Parcelas"_s, u"Parcelas.DB"_s, {}, u"Pedido;Carga"_s, u"DSPedidos"_s, u"CODIGO;CARGA"_s,
         fields::parcelas()},
    };
}

}  // namespace

const std::vector<TableDeclaration>& orderTables()
{
    // Built once, on the first call; the references and pointers handed out stay valid for the
    // rest of the process.
    static const std::vector<TableDeclaration> tables = declareTables();
    return tables;
}

const TableDeclaration* findOrderTable(const QString& component)
{
    // A linear, case-sensitive scan; if two entries had the same name, the first would be
    // returned.
    for (const TableDeclaration& table : orderTables()) {
        if (table.component == component)
            return &table;
    }
    return nullptr;
}

}  // namespace rl::app

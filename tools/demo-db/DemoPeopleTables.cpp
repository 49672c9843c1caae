/*
 * Writes the customer, seller, payment-form and product tables from the fixed lists, one record
 * per entry in list order. Each function builds a DemoTable keyed on one field, adds records by
 * field name and writes the file. The customer table also carries an undeclared one-character
 * column after NOME.
 */
#include "tools/demo-db/DemoCatalogue.h"
#include "tools/demo-db/DemoTable.h"
#include "tools/demo-db/DemoTables.h"

#include <QDate>

using namespace Qt::Literals::StringLiterals;

namespace rl::demo {

namespace {

// DATA_FICHA is stored as dd/MM/yyyy text: 1 March 2019 plus 97 days per serial. For example,
// serial 2 gives 194 days, 11/09/2019. Sellers are dealt in turn (serial modulo the seller count).
// Only the first customer gets OBS_GERAL, with a CR-LF line break. TIPO_PESSOA and ICM_IPI both
// follow isCompany.
QVariantHash customerRecord(const Customer& c, int serial, const QString& email)
{
    return {{u"CODIGO"_s, c.code}, {u"NOME"_s, c.name}, {u"TIPO_PESSOA"_s, isCompany(c) ? u"J"_s : u"F"_s},
            {u"ENDERECO"_s, c.address}, {u"BAIRRO"_s, c.district}, {u"CIDADE"_s, c.city}, {u"UF"_s, c.state},
            {u"CEP"_s, c.postCode}, {u"FONE"_s, c.phone}, {u"FAX"_s, c.fax}, {u"CGC"_s, c.cgc},
            {u"INSCRICAO"_s, c.stateRegistration}, {u"CPF"_s, c.cpf}, {u"CELULAR"_s, c.cellPhone},
            {u"EMAIL"_s, email}, {u"DATA_FICHA"_s, QDate(2019, 3, 1).addDays(serial * 97).toString(u"dd/MM/yyyy"_s)},
            {u"NUM_DEPEND"_s, 0}, {u"VAL_ALUGUEL"_s, 0.0}, {u"ICM_IPI"_s, isCompany(c)},
            {u"VENDEDOR"_s, sellers()[serial % sellers().size()].code}, {u"TABELA"_s, u"1"_s},
            {u"VENDA"_s, u"S"_s}, {u"TROCA"_s, u"N"_s}, {u"ATIVO"_s, u"S"_s},
            {u"OBS_GERAL"_s, serial == 0 ? u"Cliente desde 2019.\r\nEntregas somente com pedido assinado."_s : QString()}};
}

}  // namespace

void writeCustomers(const QString& folder, const DemoVariant& variant)
{
    // The shop's file holds a column this program does not declare.
    const ExtraColumn personKind{u"NOME"_s, {u"TIPO_PESSOA"_s, paradox_writer::FieldKind::Alpha, 1}};
    // EMAIL takes the variant's text for this customer's code, or the customer's own email when
    // the variant names none.
    DemoTable table(u"Clientes"_s, variant, 1, {personKind});
    for (std::size_t i = 0; i < customers().size(); ++i)
        table.add(customerRecord(customers()[i], int(i),
                                 variant.customerEmails.value(customers()[i].code, customers()[i].email)));
    table.write(folder);
}

void writeSellers(const QString& folder, const DemoVariant& variant)
{
    DemoTable table(u"Vendedores"_s, variant, 1);
    for (const Seller& s : sellers()) {
        // Every seller gets the same fixed address, and COMISSAO1 is zero.
        table.add({{u"CODIGO"_s, s.code}, {u"NOME"_s, s.name}, {u"ENDERECO"_s, u"Av. Getúlio Vargas, 1.520"_s},
                   {u"BAIRRO"_s, u"Centro"_s}, {u"CIDADE"_s, u"Maringá"_s}, {u"UF"_s, u"PR"_s},
                   {u"CEP"_s, u"87013-130"_s}, {u"FONE"_s, s.phone}, {u"COMISSAO"_s, s.commission},
                   {u"COMISSAO1"_s, 0.0}});
    }
    table.write(folder);
}

void writePaymentForms(const QString& folder, const DemoVariant& variant)
{
    DemoTable table(u"Formas"_s, variant, 1);
    for (const PaymentForm& f : paymentForms()) {
        // Only forms with more than one instalment get ARRED_SN true and an INDICE_M of 1.035.
        // Single-payment forms get 1.0.
        table.add({{u"CODIGO"_s, f.code}, {u"NOME"_s, f.name}, {u"ARREDOND"_s, u"Centavos"_s},
                   {u"ARRED_SN"_s, f.instalments > 1}, {u"INDICE_R"_s, 1.0},
                   {u"INDICE_M"_s, f.instalments > 1 ? 1.035 : 1.0}});
    }
    table.write(folder);
}

void writeProducts(const QString& folder, const DemoVariant& variant)
{
    DemoTable table(u"Produtos"_s, variant, 1);
    for (const Product& p : products()) {
        // GRUPO is the code's first three characters ("001001" gives "001"). Cost is 62% of the
        // sale price (36.90 gives 22.878), and every product gets the same stock, minimum, margin
        // and last-purchase date.
        table.add({{u"CODIGO"_s, p.code}, {u"GRUPO"_s, p.code.left(3)}, {u"NOME"_s, p.name},
                   {u"UNIDADE"_s, p.unit}, {u"MARCA"_s, p.brand}, {u"PRECO_VEND"_s, p.price},
                   {u"PRECO_CUST"_s, p.price * 0.62}, {u"SALDO_ATU"_s, 120.0}, {u"EST_MINIMO"_s, 10.0},
                   {u"PESO_BRUTO"_s, p.weight}, {u"PESO_LIQUI"_s, p.weight}, {u"ATIVO"_s, u"SIM"_s},
                   {u"ULTM_COMPRA"_s, QDate(2024, 10, 14)}, {u"MARGEM_LUCRO"_s, 38.0}});
    }
    table.write(folder);
}

}  // namespace rl::demo

/*
 * Writes the Parametros table with no key, as parametrosRecords asks. Zero leaves the table empty,
 * 1 writes the demonstration shop's full record, and larger counts add branch records after it.
 */
#include "tools/demo-db/DemoTable.h"
#include "tools/demo-db/DemoTables.h"
#include "tools/demo-db/ShopLogo.h"

using namespace Qt::Literals::StringLiterals;

namespace rl::demo {

namespace {

QVariantHash demoShop()
{
    // LOGO holds the bitmap bytes from shopLogoBitmap, so building this record draws the logo.
    return {{u"RAZAO_SOCIAL"_s, u"Comercial São João Materiais Ltda."_s},
            {u"ENDERECO"_s, u"Av. Getúlio Vargas, 1.520 - Centro"_s}, {u"BAIRRO"_s, u"Centro"_s},
            {u"CIDADE"_s, u"Maringá - PR"_s}, {u"UF"_s, u"PR"_s}, {u"CEP"_s, u"87013-130"_s},
            {u"CGC"_s, u"01.234.567/0001-89"_s}, {u"INSCRICAO"_s, u"901.12345-00"_s},
            {u"FONE"_s, u"(44) 3226-4411"_s}, {u"FAX"_s, u"(44) 3226-4412"_s}, {u"LOGO"_s, shopLogoBitmap()},
            {u"ALIQ_ISS"_s, 2.0}, {u"SERIE1"_s, u"1"_s}, {u"PROX_S1"_s, 1532}, {u"QT_ITENSNF"_s, 20},
            {u"ESTQ_NEGAT"_s, u"NÃO"_s}, {u"MENS_PROM"_s, u"Obrigado pela preferência!"_s},
            {u"CX_CTAPAGAR"_s, true}, {u"CX_CTARECEB"_s, true}, {u"CX_BALCAO"_s, false},
            {u"OBSER_PADRAO"_s, u"Mercadoria em consignação: a devolução das sobras é feita em até 30 dias."_s},
            {u"PATH_CARNE"_s, u"Comercial São João"_s}, {u"JURODIA"_s, 0.33}, {u"ZERO"_s, false},
            {u"DESC_MAXIMO"_s, 10.0}, {u"Dias"_s, 30.0}, {u"INTERNET"_s, u"comercialsj.com.br"_s},
            {u"LIC_SANITARIA"_s, u"Não se aplica"_s}, {u"REGISTRO"_s, true}};
}

// Further records, as left by a copy of the table from a branch.
QVariantHash branchShop(int number)
{
    // Only five fields are filled, and the rest stay null. The number shapes them: branch 2 gives
    // "Rua Marechal Deodoro, 200" and "(44) 3264-1002".
    return {{u"RAZAO_SOCIAL"_s, u"Comercial São João Filial %1"_s.arg(number)},
            {u"ENDERECO"_s, u"Rua Marechal Deodoro, %1"_s.arg(100 * number)}, {u"CIDADE"_s, u"Sarandi - PR"_s},
            {u"FONE"_s, u"(44) 3264-%1"_s.arg(1000 + number)}, {u"PATH_CARNE"_s, u"São João Filial %1"_s.arg(number)}};
}

}  // namespace

void writeShop(const QString& folder, const DemoVariant& variant)
{
    DemoTable table(u"Parametros"_s, variant, 0);
    // Record 0 is the demonstration shop, and record i from 1 on is branch i. A count of 3 gives
    // the shop, Filial 1 and Filial 2.
    for (int i = 0; i < variant.parametrosRecords; ++i)
        table.add(i == 0 ? demoShop() : branchShop(i));
    table.write(folder);
}

}  // namespace rl::demo

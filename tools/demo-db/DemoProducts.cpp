/*
 * Holds the fixed product catalogue that the product table and the order lines draw on. The list
 * lives in a function-local static vector, built on the first call and returned by reference for
 * the rest of the run. Codes are six digits whose first three digits group the products: 001 to
 * 006 for goods and 009 for the zero-priced gift. The product table writes the first three digits
 * as GRUPO.
 */
#include "tools/demo-db/DemoCatalogue.h"

using namespace Qt::Literals::StringLiterals;

namespace rl::demo {

// A building-materials shop's catalogue.
const std::vector<Product>& products()
{
    // The language builds a function-local static once, on first use, even when several threads
    // call at the same time. Entries stay in code order, which is the order writeProducts writes
    // them. An empty brace ({}) leaves the brand empty for goods sold without one. The gift is the
    // only entry priced 0.00, so its cost price is also 0.
    static const std::vector<Product> list = {
        {u"001001"_s, u"Cimento CP II-E-32 saco 50 kg"_s, u"SC"_s, u"Votoran"_s, 36.90, 50},
        {u"001002"_s, u"Argamassa colante AC-I 20 kg"_s, u"SC"_s, u"Quartzolit"_s, 18.50, 20},
        {u"001003"_s, u"Cal hidratada CH-III 20 kg"_s, u"SC"_s, u"Itaú"_s, 14.90, 20},
        {u"001004"_s, u"Areia média lavada (m³)"_s, u"M3"_s, {}, 145.00, 1500},
        {u"001005"_s, u"Brita nº 1 (m³)"_s, u"M3"_s, {}, 160.00, 1600},
        {u"001006"_s, u"Tijolo cerâmico 6 furos 9x14x19 cm (milheiro)"_s, u"MIL"_s, u"Cerâmica Paraná"_s, 890.00, 2200},
        {u"001007"_s, u"Bloco de concreto 14x19x39 cm"_s, u"UN"_s, {}, 4.35, 11},
        {u"001008"_s, u"Vergalhão CA-50 10 mm barra 12 m"_s, u"BR"_s, u"Gerdau"_s, 52.80, 7.4},
        {u"001009"_s, u"Telha cerâmica portuguesa"_s, u"UN"_s, u"Cerâmica Paraná"_s, 2.95, 2.6},
        {u"001010"_s, u"Caixa d'água de polietileno 1.000 L"_s, u"UN"_s, u"Fortlev"_s, 489.90, 21},
        {u"002001"_s, u"Tubo PVC soldável 25 mm barra 6 m"_s, u"BR"_s, u"Tigre"_s, 24.90, 1.9},
        {u"002002"_s, u"Joelho PVC 90° soldável 25 mm"_s, u"UN"_s, u"Tigre"_s, 1.15, 0.02},
        {u"002003"_s, u"Registro de gaveta bruto 3/4\""_s, u"UN"_s, u"Docol"_s, 38.70, 0.4},
        {u"002004"_s, u"Torneira de jardim metal cromado 1/2\""_s, u"UN"_s, u"Docol"_s, 27.50, 0.3},
        {u"002005"_s, u"Adesivo para PVC 175 g"_s, u"UN"_s, u"Tigre"_s, 12.40, 0.2},
        {u"002006"_s, u"Chuveiro elétrico 5.500 W 220 V"_s, u"UN"_s, u"Lorenzetti"_s, 94.90, 0.8},
        {u"003001"_s, u"Fio flexível 2,5 mm² rolo 100 m"_s, u"RL"_s, u"Sil"_s, 219.00, 3.2},
        {u"003002"_s, u"Disjuntor monopolar 20 A"_s, u"UN"_s, u"Steck"_s, 16.90, 0.1},
        {u"003003"_s, u"Tomada 2P+T 10 A branca"_s, u"UN"_s, u"Tramontina"_s, 9.80, 0.1},
        {u"003004"_s, u"Lâmpada LED bulbo 9 W luz branca"_s, u"UN"_s, u"Elgin"_s, 8.99, 0.05},
        {u"003005"_s, u"Fita isolante 19 mm x 20 m"_s, u"UN"_s, u"3M"_s, 6.50, 0.05},
        {u"004001"_s, u"Tinta acrílica fosca branco neve 18 L"_s, u"LT"_s, u"Suvinil"_s, 329.00, 25},
        {u"004002"_s, u"Massa corrida PVA 25 kg"_s, u"BD"_s, u"Coral"_s, 72.90, 25},
        {u"004003"_s, u"Rolo de lã 23 cm com cabo"_s, u"UN"_s, u"Atlas"_s, 24.90, 0.4},
        {u"004004"_s, u"Pincel trincha 2\""_s, u"UN"_s, u"Atlas"_s, 7.90, 0.1},
        {u"004005"_s, u"Selador acrílico 18 L"_s, u"LT"_s, u"Coral"_s, 169.00, 20},
        {u"005001"_s, u"Martelo unha 27 mm cabo de madeira"_s, u"UN"_s, u"Tramontina"_s, 39.90, 0.7},
        {u"005002"_s, u"Trena de aço 5 m"_s, u"UN"_s, u"Starrett"_s, 22.50, 0.2},
        {u"005003"_s, u"Colher de pedreiro nº 8"_s, u"UN"_s, u"Tramontina"_s, 19.90, 0.3},
        {u"005004"_s, u"Carrinho de mão caçamba 60 L"_s, u"UN"_s, u"Metasul"_s, 299.00, 14},
        {u"005005"_s, u"Parafuso chipboard 4,0 x 40 mm (cento)"_s, u"CT"_s, u"Ciser"_s, 11.90, 0.4},
        {u"005006"_s, u"Bucha de náilon nº 6 (cento)"_s, u"CT"_s, u"Fischer"_s, 5.90, 0.1},
        {u"006001"_s, u"Porta de madeira angelim 80x210 cm"_s, u"UN"_s, {}, 389.00, 28},
        {u"006002"_s, u"Fechadura externa cromada"_s, u"UN"_s, u"Pado"_s, 89.90, 0.9},
        {u"006003"_s, u"Dobradiça 3\" zincada (par)"_s, u"PR"_s, u"Pado"_s, 14.70, 0.3},
        {u"006004"_s, u"Piso cerâmico 45x45 cm PEI 4 (m²)"_s, u"M2"_s, u"Cecrisa"_s, 34.90, 16},
        {u"006005"_s, u"Rejunte flexível cinza platina 1 kg"_s, u"UN"_s, u"Quartzolit"_s, 8.40, 1},
        {u"009001"_s, u"Brinde: chaveiro Comercial São João"_s, u"UN"_s, {}, 0.00, 0.01},
    };
    // Callers may keep the reference and index into it, because the vector is never changed after
    // it is built.
    return list;
}

}  // namespace rl::demo

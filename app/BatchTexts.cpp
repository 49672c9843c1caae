/*
 * Supplies the batch messages of BatchTexts in the four languages, as one table built on the first
 * call and shared afterwards.
 */
#include "app/BatchTexts.h"

using namespace Qt::Literals::StringLiterals;

namespace rl::app {

const RLLanguageTable<BatchTexts>& batchTexts()
{
    // Each language's braces fill the six fields by position, in declaration order: not found,
    // empty load, empty day, empty span (%1 from, %2 to), bad load, bad days. A field added to
    // BatchTexts needs its entry in the same place here.
    static const RLLanguageTable<BatchTexts> table{
        .portuguese = {u"Pedidos Não Encontrados: %1"_s, u"Nenhum pedido na carga %1"_s, u"Nenhum pedido em %1"_s,
                       u"Nenhum pedido de %1 a %2"_s,
                       u"Carga inválida: %1"_s, u"Data inválida: %1 (use AAAA-MM-DD ou DE..ATÉ)"_s},
        .english = {u"Orders not found: %1"_s, u"No order in load %1"_s, u"No order on %1"_s,
                    u"No order from %1 to %2"_s, u"Not a load number: %1"_s,
                    u"Not a day: %1 (use YYYY-MM-DD or FROM..TO)"_s},
        .french = {u"Commandes introuvables : %1"_s, u"Aucune commande dans le chargement %1"_s,
                   u"Aucune commande le %1"_s, u"Aucune commande du %1 au %2"_s,
                   u"Numéro de chargement invalide : %1"_s, u"Date invalide : %1 (AAAA-MM-JJ ou DU..AU)"_s},
        .spanish = {u"Pedidos no encontrados: %1"_s, u"Ningún pedido en la carga %1"_s, u"Ningún pedido el %1"_s,
                    u"Ningún pedido del %1 al %2"_s, u"Carga no válida: %1"_s,
                    u"Fecha no válida: %1 (use AAAA-MM-DD o DESDE..HASTA)"_s},
    };
    return table;
}

}  // namespace rl::app

/*
 * Declares the controls of the item cell and of the summary band as constant tables. The item cell
 * holds product code, description, quantity, unit price and total from DSItens; the last three are
 * right-justified so their digits align by column. The summary holds the total, seller,
 * observations memo and signature line. Handlers connected elsewhere reformat RLDBText20, 21, 22
 * and 24 as they print.
 */
#include "app/NoteFonts.h"
#include "app/NoteLayout.h"

namespace rl::app {

namespace {

using namespace fonts;
using enum NoteControlKind;

// One cell per item.
constexpr NoteControl kItemCell[] = {
    {u"RLDBText17", DataText, 128, 2, 367, 14, u"DSItens", u"DESCRICAO", verdana9, taLeftJustify, false},
    {u"RLDBText16", DataText, 1, 2, 125, 14, u"DSItens", u"COD_PRODUTO", verdana9, taLeftJustify, false},
    {u"RLDBText20", DataText, 501, 2, 64, 14, u"DSItens", u"QUANTIDADE", verdana9, taRightJustify, false},
    {u"RLDBText21", DataText, 568, 2, 64, 14, u"DSItens", u"VL_UNITARIO", verdana9, taRightJustify, false},
    {u"RLDBText22", DataText, 636, 2, 74, 14, u"DSItens", u"VL_TOTAL", verdana9, taRightJustify, false},
};

// Total, seller, observations and the customer's signature line, once at the end.
constexpr NoteControl kSummary[] = {
    {u"RLDraw6", Rectangle, 0, 0, 713, 105},
    {u"RLLabel23", Label, 530, 4, 69, 13, nullptr, u"TOTAL R$:", verdana11Bold},
    {u"RLDBText24", DataText, 619, 5, 90, 14, u"DSPedidos", u"VLR_TOTAL", verdana11Bold, taRightJustify, false},
    {u"RLLabel26", Label, 4, 5, 70, 13, nullptr, u"Vendedor:", verdana11Bold},
    {u"RLDBText25", DataText, 9, 18, 48, 14, u"DSPedidos", u"VENDEDOR", verdana9, taLeftJustify, false},
    {u"RLDBText27", DataText, 59, 18, 221, 14, u"DSVendedores", u"NOME", verdana9, taLeftJustify, false},
    {u"RLDraw4", Rectangle, 448, 70, 250, 1},
    {u"RLLabel29", Label, 449, 76, 248, 14, nullptr, u"Assinatura Cliente", verdana12Bold, taCenter, false},
    {u"RLLabel33", Label, 4, 34, 92, 13, nullptr, u"Observações:", verdana11Bold},
    {u"RLDBMemo1", DataMemo, 5, 46, 433, 54, u"DSPedidos", u"OBS", verdana11, taLeftJustify, false},
};

}  // namespace

// Views the item table for the program's whole run.
std::span<const NoteControl> itemGridControls()
{
    return kItemCell;
}

// Views the summary table for the program's whole run.
std::span<const NoteControl> summaryBandControls()
{
    return kSummary;
}

}  // namespace rl::app

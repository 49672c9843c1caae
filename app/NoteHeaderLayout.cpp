/*
 * Declares the header band's controls, which are printed on every page: the letterhead with the
 * logo, company address and phone, the date, the hour and the order code; the customer block with
 * labels and fields from DSPedidos and DSClientes; and the item column captions. Bounds are in
 * pixels relative to the band and give each control's position as designed. Controls flagged with
 * autoSize false, such as the address and the neighbourhood, keep their given width. RLLabel12's
 * "DOCUMENTO" caption is a placeholder that RLBand1BeforePrint replaces with the customer's CGC or
 * CPF. RLDBText30 prefixes its phone field with "Telefone: ".
 */
#include "app/NoteFonts.h"
#include "app/NoteLayout.h"

namespace rl::app {

namespace {

using namespace fonts;
using enum NoteControlKind;

// Letterhead, customer block and column captions, printed on every page.
constexpr NoteControl kHeader[] = {
    {u"RLDraw1", Rectangle, 0, 13, 713, 100},
    {u"RLDBText1", DataText, 149, 27, 117, 18, u"DSParametros", u"PATH_CARNE", arial16BoldItalic, taJustify},
    {u"RLSystemInfo1", SystemInfo, 584, 16, 35, 12, nullptr, nullptr, verdana9, taLeftJustify, true, itDate},
    {u"RLSystemInfo2", SystemInfo, 656, 16, 35, 12, nullptr, nullptr, verdana9, taLeftJustify, true, itHour},
    {u"RLDraw2", Rectangle, 0, 115, 713, 96},
    {u"RLLabel4", Label, 8, 123, 55, 14, nullptr, u"Cliente:", verdana12Bold},
    {u"RLLabel5", Label, 8, 140, 70, 14, nullptr, u"Endereço:", verdana12Bold},
    {u"RLLabel6", Label, 8, 157, 54, 14, nullptr, u"Cidade:", verdana12Bold},
    {u"RLDBText5", DataText, 99, 123, 58, 13, u"DSPedidos", u"CLIENTE", verdana11Bold},
    {u"RLDBText6", DataText, 163, 123, 61, 13, u"DSPedidos", u"NOM_CLI", verdana11Bold},
    {u"RLDBText8", DataText, 99, 140, 422, 13, u"DSClientes", u"ENDERECO", verdana11Bold, taLeftJustify, false},
    {u"RLDBText9", DataText, 99, 157, 53, 13, u"DSClientes", u"CIDADE", verdana11Bold},
    {u"RLLabel7", Label, 384, 157, 27, 14, nullptr, u"UF:", verdana12Bold},
    {u"RLDBText10", DataText, 415, 157, 21, 13, u"DSClientes", u"UF", verdana11Bold},
    {u"RLLabel8", Label, 544, 157, 35, 14, nullptr, u"CEP:", verdana12Bold},
    {u"RLDBText11", DataText, 583, 157, 28, 13, u"DSClientes", u"CEP", verdana11Bold},
    {u"RLLabel9", Label, 529, 140, 50, 14, nullptr, u"Bairro:", verdana12Bold},
    {u"RLDBText12", DataText, 583, 140, 122, 13, u"DSClientes", u"BAIRRO", verdana11Bold, taLeftJustify, false},
    {u"RLLabel10", Label, 8, 174, 78, 14, nullptr, u"CPF/CNPJ:", verdana12Bold},
    {u"RLLabel11", Label, 381, 174, 31, 14, nullptr, u"I.E.:", verdana12Bold},
    {u"RLDBText13", DataText, 415, 174, 75, 13, u"DSClientes", u"INSCRICAO", verdana11Bold},
    {u"RLLabel12", Label, 99, 174, 83, 13, nullptr, u"DOCUMENTO", verdana11Bold},
    {u"RLLabel13", Label, 8, 191, 66, 14, nullptr, u"Telefone:", verdana12Bold},
    {u"RLLabel14", Label, 379, 191, 33, 14, nullptr, u"Fax:", verdana12Bold},
    {u"RLDBText14", DataText, 415, 191, 29, 13, u"DSClientes", u"FAX", verdana11Bold},
    {u"RLDBText15", DataText, 99, 191, 38, 13, u"DSClientes", u"FONE", verdana11Bold},
    {u"RLDraw3", Rectangle, 0, 214, 713, 20},
    {u"RLLabel15", Label, 2, 217, 43, 12, nullptr, u"Produto", verdana9Bold},
    {u"RLLabel16", Label, 129, 217, 50, 12, nullptr, u"Descrição", verdana9Bold},
    {u"RLLabel19", Label, 527, 217, 37, 12, nullptr, u"Quant.", verdana9Bold},
    {u"RLLabel20", Label, 587, 217, 44, 12, nullptr, u"Vlr.Unit.", verdana9Bold},
    {u"RLLabel21", Label, 664, 217, 46, 12, nullptr, u"Vlr.Total", verdana9Bold},
    {u"RLLabel2", Label, 523, 191, 56, 14, nullptr, u"Celular:", verdana12Bold},
    {u"RLDBText2", DataText, 583, 191, 60, 13, u"DSClientes", u"CELULAR", verdana11Bold},
    {u"RLLabel3", Label, 539, 123, 40, 14, nullptr, u"Data:", verdana12Bold},
    {u"RLDBText4", DataText, 583, 123, 40, 14, u"DSPedidos", u"DATA", verdana12Bold},
    {u"RLDBText18", DataText, 156, 49, 65, 15, u"DSParametros", u"ENDERECO", arial12Bold, taJustify},
    {u"RLDBText23", DataText, 156, 67, 45, 15, u"DSParametros", u"CIDADE", arial12Bold, taJustify},
    {u"RLDBText30", DataText, 156, 85, 88, 15, u"DSParametros", u"FONE", arial12Bold, taJustify, true, itDate,
     u"Telefone: "},
    {u"RLDBText3", DataText, 579, 68, 94, 23, u"DSPedidos", u"CODIGO", verdana19Bold, taCenter, false},
    {u"RLLabel1", Label, 565, 51, 122, 14, nullptr, u"Consignação Nro:", verdana12Bold, taCenter, false},
    {u"RLDBImage1", DataImage, 4, 16, 119, 93, u"DSParametros", u"LOGO", {}, taLeftJustify, false},
    {u"RLDBText7", DataText, 5, 0, 708, 13, u"DSPedidos", u"NOM_CLI", verdana11Bold, taCenter, false},
};

}  // namespace

// The span views a static constexpr array, so it stays valid for the program's whole run.
// createNoteControls creates the controls in this array's order.
std::span<const NoteControl> headerBandControls()
{
    // Converts the array to a span that keeps its length.
    return kHeader;
}

}  // namespace rl::app

/*
 * Declares the field lists of the shop's parameter record and of its customers, built afresh on
 * each call and added to each table in list order. Unlike the order lists, they use Integer fields
 * and, for the logo, a Graphic field.
 */
#include "app/OrderTableFields.h"

using namespace Qt::Literals::StringLiterals;

// The shop's own record and its customers: the two longest field lists.

namespace rl::app::fields {

namespace {

// Aliases of the field types. There is no Date alias here, so dated values in these lists are
// declared as text or numbers.
constexpr auto Text = platform::TFieldType::ftString;
constexpr auto Float = platform::TFieldType::ftFloat;
constexpr auto Integer = platform::TFieldType::ftInteger;
constexpr auto Boolean = platform::TFieldType::ftBoolean;
constexpr auto Memo = platform::TFieldType::ftMemo;
constexpr auto Graphic = platform::TFieldType::ftGraphic;

}  // namespace

// Returns a new vector on each call; the caller owns the copy and may change it.
std::vector<FieldDeclaration> parametros()
{
    // This record is reached through DSParametros, the only source built without auto-edit. LOGO
    // is a Graphic field with no size, and PROX_S1, PROX_S2 and the item counts are Integer rather
    // than Float. Dias keeps its mixed case, so its persistent field is ParametrosDias.
    return {
        {u"RAZAO_SOCIAL"_s, Text, 40}, {u"ENDERECO"_s, Text, 40}, {u"BAIRRO"_s, Text, 20},
        {u"CIDADE"_s, Text, 35}, {u"UF"_s, Text, 2}, {u"CEP"_s, Text, 9}, {u"CX_POSTAL"_s, Text, 5},
        {u"CGC"_s, Text, 18}, {u"INSCRICAO"_s, Text, 15}, {u"FONE"_s, Text, 30}, {u"FAX"_s, Text, 30},
        {u"LOGO"_s, Graphic}, {u"INSC_MUNICIPAL"_s, Text, 10}, {u"ALIQ_ISS"_s, Float},
        {u"OPER_DEBI"_s, Text, 7}, {u"OPER_CRED"_s, Text, 7}, {u"SERIE1"_s, Text, 3},
        {u"PROX_S1"_s, Integer}, {u"SERIE2"_s, Text, 3}, {u"PROX_S2"_s, Integer},
        {u"QT_ITENSNF"_s, Integer}, {u"PARC_IPI"_s, Text, 8}, {u"LOCL_PRECO"_s, Text, 8},
        {u"LOCL_COMIS"_s, Text, 8}, {u"ESTQ_NEGAT"_s, Text, 3}, {u"QT_ITENSNF1"_s, Integer},
        {u"CODF_PROD"_s, Text, 7}, {u"MENS_PROM"_s, Text, 48}, {u"CX_CTAPAGAR"_s, Boolean},
        {u"CX_CTARECEB"_s, Boolean}, {u"CX_BALCAO"_s, Boolean}, {u"IF_PORTA"_s, Integer},
        {u"CAIX_DEBI"_s, Text, 7}, {u"CAIX_CRED"_s, Text, 7}, {u"CTAS_DEBI"_s, Text, 7},
        {u"CTAS_CRED"_s, Text, 7}, {u"CX_MVTOBANC"_s, Boolean}, {u"CONTROLE"_s, Integer},
        {u"CONTROL1"_s, Integer}, {u"PATHNTCONS"_s, Text, 50}, {u"PATHNTA1"_s, Text, 50},
        {u"OBSER_PADRAO"_s, Text, 160}, {u"ALIQ_FUNR"_s, Float}, {u"PATH_CARNE"_s, Text, 50},
        {u"FLOAT_LIVRE"_s, Float}, {u"REPRES_1"_s, Text, 50}, {u"REPRES_2"_s, Text, 50},
        {u"REPRES_3"_s, Text, 50}, {u"REPRES_4"_s, Text, 50}, {u"CTACX_VB"_s, Text, 8},
        {u"HISCX_VB"_s, Text, 6}, {u"IMPF_CFOP"_s, Text, 6}, {u"CX_VENDAS"_s, Boolean},
        {u"CTACX_VENDAS"_s, Text, 8}, {u"REGISTRO"_s, Boolean}, {u"IMPRESSORA"_s, Text, 20},
        {u"IMPRES_PADRAO"_s, Text, 20}, {u"SAIDA_PADRAO"_s, Text, 10}, {u"JURODIA"_s, Float},
        {u"ZERO"_s, Boolean}, {u"BALANCA"_s, Text, 20}, {u"ART"_s, Float}, {u"CONT"_s, Float},
        {u"RECEITA"_s, Float}, {u"RECIBO"_s, Float}, {u"IF_PORTA1"_s, Text, 5}, {u"Dias"_s, Float},
        {u"DESC_MAXIMO"_s, Float}, {u"INTERNET"_s, Text, 20}, {u"LIC_SANITARIA"_s, Text, 30},
    };
}

// Ends with a one-character ATIVO, while the ATIVO of Produtos takes 10; keys carry the table
// prefix, so the two never clash.
std::vector<FieldDeclaration> clientes()
{
    // CODIGO is 6 characters, the width of Pedidos.CLIENTE, which is matched against it as the
    // table's index. CGC and CPF, 18 and 14 characters, are the two the form takes as ClientesCGC
    // and ClientesCPF. DATA_FICHA, DATA_NASC, NASC_CONJ and ADMISSAO are Text of 10, so they come
    // back as stored strings with no date conversion.
    return {
        {u"CODIGO"_s, Text, 6}, {u"NOME"_s, Text, 50}, {u"ENDERECO"_s, Text, 40},
        {u"BAIRRO"_s, Text, 20}, {u"CIDADE"_s, Text, 35}, {u"UF"_s, Text, 2}, {u"CEP"_s, Text, 9},
        {u"CX_POSTAL"_s, Text, 5}, {u"FONE"_s, Text, 30}, {u"FAX"_s, Text, 30},
        {u"CONTATO"_s, Text, 30}, {u"CGC"_s, Text, 18}, {u"INSCRICAO"_s, Text, 15},
        {u"PRACA"_s, Text, 6}, {u"DATA_FICHA"_s, Text, 10}, {u"CI"_s, Text, 10}, {u"CPF"_s, Text, 14},
        {u"TIT_ELEITOR"_s, Text, 12}, {u"DATA_NASC"_s, Text, 10}, {u"SEXO"_s, Text, 10},
        {u"EST_CIVIL"_s, Text, 10}, {u"NATURAL"_s, Text, 20}, {u"FILIACAO"_s, Text, 60},
        {u"NUM_DEPEND"_s, Integer}, {u"CONJUGE"_s, Text, 40}, {u"NASC_CONJ"_s, Text, 10},
        {u"ALUGUEL"_s, Text, 3}, {u"VAL_ALUGUEL"_s, Float}, {u"TEMP_RESID"_s, Text, 20},
        {u"EMPRESA"_s, Text, 50}, {u"FONE_EMPR"_s, Text, 30}, {u"ADMISSAO"_s, Text, 10},
        {u"CEP_EMPR"_s, Text, 9}, {u"CIDA_EMPR"_s, Text, 35}, {u"UF_EMPR"_s, Text, 2},
        {u"FUNCAO"_s, Text, 20}, {u"EMPR_ANT"_s, Text, 40}, {u"TEMP_SERV"_s, Text, 15},
        {u"REF_COML"_s, Text, 50}, {u"REF_BANC"_s, Text, 50}, {u"CONS_SPC"_s, Text, 10},
        {u"OBS_SPC"_s, Text, 40}, {u"TIPO_ATIV"_s, Text, 6}, {u"OBS_GERAL"_s, Memo},
        {u"VENDEDOR"_s, Text, 6}, {u"COBR_ENDER"_s, Text, 40}, {u"COBR_BAIRR"_s, Text, 20},
        {u"COBR_CIDAD"_s, Text, 35}, {u"COBR_UF"_s, Text, 2}, {u"COBR_CEP"_s, Text, 9},
        {u"ICM_IPI"_s, Boolean}, {u"COMPLEMENTO"_s, Text, 30}, {u"AVALISTA"_s, Text, 6},
        {u"CELULAR"_s, Text, 20}, {u"EMAIL"_s, Text, 60}, {u"AVALISTA1"_s, Text, 6},
        {u"FANTASIA"_s, Text, 30}, {u"COBR_FONE"_s, Text, 20}, {u"TPAGTO"_s, Text, 6},
        {u"INDTPAGTO"_s, Text, 1}, {u"TABELA"_s, Text, 2}, {u"VENDA"_s, Text, 1}, {u"TROCA"_s, Text, 1},
        {u"AVALISTA2"_s, Text, 6}, {u"RESPONSAVEL"_s, Text, 40}, {u"CPF_RESP"_s, Text, 20},
        {u"CI_RESP"_s, Text, 20}, {u"ATIVO"_s, Text, 1},
    };
}

}  // namespace rl::app::fields

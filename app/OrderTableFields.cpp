/*
 * Declares the persistent fields of six shop tables as fresh vectors, built anew on each call; the
 * lists for parametros and clientes are defined in ShopTableFields.cpp. Each entry gives a name, a
 * type and, for text, a width. createTable adds the fields to the table in list order and files
 * each one under the table name plus the field name. A field name may therefore repeat across
 * tables with different types: LOTE is Float in Pedidos and text in Itens.
 */
#include "app/OrderTableFields.h"

using namespace Qt::Literals::StringLiterals;

namespace rl::app::fields {

namespace {

// Short aliases for the field types, so each declaration fits on a line. Memo, float, date and
// boolean entries leave size at 0, which only text fields use.
constexpr auto Text = platform::TFieldType::ftString;
constexpr auto Float = platform::TFieldType::ftFloat;
constexpr auto Boolean = platform::TFieldType::ftBoolean;
constexpr auto Date = platform::TFieldType::ftDate;
constexpr auto Memo = platform::TFieldType::ftMemo;

}  // namespace

std::vector<FieldDeclaration> pedidos()
{
    // CODIGO and CARGA are the pair Parcelas links on. CLIENTE, VENDEDOR and FORM_PAGTO have the
    // 6-character width of the CODIGO of Clientes, Vendedores and Formas, which are matched
    // against them.
    return {
        {u"CODIGO"_s, Text, 6}, {u"CARGA"_s, Float}, {u"TIPO"_s, Text, 16}, {u"DATA"_s, Date},
        {u"CLIENTE"_s, Text, 6}, {u"NOM_CLI"_s, Text, 40}, {u"ENDERECO"_s, Text, 40},
        {u"CIDADE"_s, Text, 30}, {u"UF"_s, Text, 2}, {u"CEP"_s, Text, 9}, {u"CGC"_s, Text, 20},
        {u"IE"_s, Text, 15}, {u"TELEFONE"_s, Text, 20}, {u"VENDEDOR"_s, Text, 6},
        {u"FORM_PAGTO"_s, Text, 6}, {u"PER_DESC"_s, Float}, {u"VL_DESC"_s, Float},
        {u"PER_ACRE"_s, Float}, {u"VL_ACRE"_s, Float}, {u"SERV_SOL"_s, Memo}, {u"SERV_EXE"_s, Memo},
        {u"VLR_SERV"_s, Float}, {u"GERADO"_s, Text, 3}, {u"NRO_NOTA"_s, Text, 6},
        {u"SER_NOTA"_s, Text, 3}, {u"VLR_TOTAL"_s, Float}, {u"EMITIDO"_s, Text, 1},
        {u"TPAGTO"_s, Text, 30}, {u"LOTE"_s, Float}, {u"CFOP"_s, Text, 10}, {u"OBS"_s, Memo},
        {u"FRETE"_s, Float}, {u"PLACA"_s, Text, 10}, {u"MODELO"_s, Text, 40}, {u"BASE_SUBST"_s, Float},
        {u"VL_SUBST"_s, Float},
    };
}

std::vector<FieldDeclaration> itens()
{
    // PEDIDO has the 6-character width of Pedidos.CODIGO, its master field, and COD_PRODUTO has
    // the 20 of Produtos.CODIGO. Names keep their case as written, so the key is ItensPer_item,
    // not ItensPER_ITEM.
    return {
        {u"PEDIDO"_s, Text, 6}, {u"COD_PRODUTO"_s, Text, 20}, {u"SEQ"_s, Float}, {u"CARGA"_s, Float},
        {u"DESCRICAO"_s, Text, 60}, {u"QUANTIDADE"_s, Float}, {u"VL_UNITARIO"_s, Float},
        {u"PERC_DESC"_s, Float}, {u"VL_DESC"_s, Float}, {u"VL_TOTAL"_s, Float},
        {u"TBL_PRECO"_s, Text, 2}, {u"PERC_IPI"_s, Float}, {u"VL_IPI"_s, Float}, {u"VL_PRODS"_s, Float},
        {u"PESO_LIQ"_s, Float}, {u"PESO_BRU"_s, Float}, {u"Per_item"_s, Float}, {u"Des_item"_s, Float},
        {u"LOTE"_s, Text, 20}, {u"REFERENCIA"_s, Text, 20}, {u"CFOP"_s, Text, 10},
        {u"BASE_SUBST"_s, Float}, {u"VL_SUBST"_s, Float},
    };
}

std::vector<FieldDeclaration> produtos()
{
    // CODIGO, 20 characters, is the index field matched against Itens.COD_PRODUTO. ULTM_COMPRA,
    // ULTM_VENDA and the two promotion bounds are Date fields, so they are read as dates rather
    // than text.
    return {
        {u"CODIGO"_s, Text, 20}, {u"GRUPO"_s, Text, 6}, {u"FORNECEDOR"_s, Text, 6},
        {u"NOME"_s, Text, 60}, {u"REFERENCIA"_s, Text, 15}, {u"UNIDADE"_s, Text, 3},
        {u"REF_TECNICA"_s, Memo}, {u"SALDO_INI"_s, Float}, {u"SALDO_ATU"_s, Float},
        {u"EST_MINIMO"_s, Float}, {u"ULTM_COMPRA"_s, Date}, {u"ULTM_VENDA"_s, Date},
        {u"PRECO_CUST"_s, Float}, {u"CUSTO_MINI"_s, Float}, {u"PRECO_VEND"_s, Float},
        {u"PRECO_VEND2"_s, Float}, {u"PRECO_VEND3"_s, Float}, {u"MESES_GRNT"_s, Text, 10},
        {u"PERC_COMIS"_s, Float}, {u"LOCALIZACAO"_s, Text, 50}, {u"PESO_BRUTO"_s, Float},
        {u"PESO_LIQUI"_s, Float}, {u"MARGEM_LUCRO"_s, Float}, {u"COD_FORN"_s, Text, 20},
        {u"PRODUTO"_s, Text, 20}, {u"CAIXAO"_s, Float}, {u"ATIVO"_s, Text, 10},
        {u"DESC_MAXIMO"_s, Float}, {u"PRECO_VEND4"_s, Float}, {u"CUSTO_MEDIO"_s, Float},
        {u"CUSTO_REAL"_s, Float}, {u"INSIDE"_s, Text, 10}, {u"NCM"_s, Text, 20}, {u"MARCA"_s, Text, 40},
        {u"TIPO_PROD"_s, Float}, {u"QT_PADRAO"_s, Float}, {u"LISTA"_s, Text, 10}, {u"PMC"_s, Float},
        {u"MVA"_s, Float}, {u"TIPO_MED"_s, Text, 20}, {u"COMPOSICAO"_s, Text, 40},
        {u"NOME_COMERCIAL"_s, Text, 40}, {u"LABORATORIO"_s, Text, 40}, {u"MVA_RS"_s, Float},
        {u"PROMOCAO_INICIO"_s, Date}, {u"PROMOCAO_FINAL"_s, Date}, {u"QUAL_PRECO"_s, Float},
        {u"FC"_s, Float},
    };
}

std::vector<FieldDeclaration> formas()
{
    return {
        {u"CODIGO"_s, Text, 6}, {u"NOME"_s, Text, 30}, {u"ARREDOND"_s, Text, 16},
        {u"ARRED_SN"_s, Boolean}, {u"INDICE_R"_s, Float}, {u"INDICE_M"_s, Float},
    };
}

std::vector<FieldDeclaration> vendedores()
{
    return {
        {u"CODIGO"_s, Text, 6}, {u"NOME"_s, Text, 30}, {u"ENDERECO"_s, Text, 40},
        {u"BAIRRO"_s, Text, 30}, {u"CIDADE"_s, Text, 35}, {u"UF"_s, Text, 2}, {u"CEP"_s, Text, 9},
        {u"CPF"_s, Text, 14}, {u"CGC"_s, Text, 18}, {u"FONE"_s, Text, 30}, {u"FAX"_s, Text, 30},
        {u"COMISSAO"_s, Float}, {u"COMISSAO1"_s, Float},
    };
}

std::vector<FieldDeclaration> parcelas()
{
    // These names are mixed case, and the table's index Pedido;Carga names them exactly so. Data
    // is a Date and Valor a Float.
    return {
        {u"Pedido"_s, Text, 6}, {u"Carga"_s, Float}, {u"Documento"_s, Text, 8}, {u"Data"_s, Date},
        {u"Valor"_s, Float},
    };
}

}  // namespace rl::app::fields

#include "parser/RLParser.h"
#include "parser/RLParserText.h"

#include <cstddef>
#include <cstdint>

using namespace Qt::Literals::StringLiterals;

// Input: formula text (UTF-8), one statement per line, evaluated in turn by
// one parser owned by a small component tree, so that variables, the
// component scan and assignments to properties are reached. The only
// acceptable failure is the parser's own error.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QObject form;
    form.setObjectName(u"Form1"_s);
    auto* box = new QObject(&form);
    box->setObjectName(u"Box"_s);
    auto* parser = new rl::TRLExpressionParser(&form);
    parser->setObjectName(u"Parser"_s);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const QString& line : text.split(u'\n')) {
        try {
            (void)rl::formulaValueText(parser->Evaluate(line));
        } catch (const rl::RLError&) {
        }
    }
    return 0;
}
